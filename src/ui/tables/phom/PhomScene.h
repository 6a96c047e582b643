#pragma once

#include "games/protocol/PhomProtocol.h"
#include "ui/tables/common/SeatedTableScene.h"
#include "ui/tables/phom/ControlME.h"
#include "ui/tables/phom/HaPhomDialog.h"
#include "ui/tables/phom/PhomEffect.h"

/// The table of Phom: draw from the deck or eat the last discard, discard, lay the melds down in the last lap, send
/// loose cards to the melds of others, or declare U. The areas of the seats and the own hand draw the cards; this
/// scene follows the server's events and turns the buttons into requests.
class PhomScene final : public SeatedTableScene,
                        public IPhomMessageListener,
                        public IGetActionBTN,
                        public IGetListSelectedCard,
                        public IGetPhomSelected {
public:
    /// What the user last did in this turn.
    enum Action { kNothing = -1, kDiscardSent = 2, kLayDownSent = 4, kDrawAsked = 90, kSent = 200, kDrawn = 900 };

    explicit PhomScene(int sceneId);

    void onChiaBai(const RefPtr<PhomChiaBaiModel>& deal) override;
    void onAutoWin(const RefPtr<PhomUserUModel>& win) override;
    void onDownCard(const RefPtr<PhomDownCardModel>& discard) override;
    void onAnPhom(const RefPtr<AnPhomModel>& eat) override;
    void onDoiPhom(const RefPtr<PhomDoiPhomModel>& change) override;
    void onGetCard(const RefPtr<PhomGetCardModel>& draw) override;
    void onSendCard(const RefPtr<PhomSendCardModel>& send) override;
    void onSkipSendCard(const RefPtr<PhomSkipSendCardModel>& skip) override;
    void onRemainCard(const RefPtr<PhomRemainCardModel>& hands) override;
    void onListPhom(const RefPtr<PhomDownPhomModel>& laid) override;
    void onListCardDownPhom(const RefPtr<PhomListCardDownPhomdModel>& choices) override;
    void onUserHaveU(const RefPtr<PhomUserHaveUModel>& chance) override;
    void onUserU(const RefPtr<PhomUserUModel>& win) override;
    void onUserLeave(const RefPtr<PhomUserLeaveModel>& leave) override;
    void onReturnCard(const RefPtr<PhomReturnCardModel>& returned) override;
    void onNextPlayer(int playerNo, int nextAction) override;
    void onVongHaPhom() override;
    void onChotHa(int playerNo) override;
    void onMoveCard(int fromPlayerNo, int toPlayerNo, int card) override;
    void onEndMath(const RefPtr<EndMathPhomModel>& result) override;
    void onReconnect(const RefPtr<ReconnectPhomModel>& snapshot) override;
    void onUpdateUserInfo(const RefPtr<UpdateInfoPhomModel>& update) override;
    /// The own user may start the next match; another host changes nothing here.
    void onDealerUser(long long userId) override;

    void onActionBTN(int code) override;
    void onSelectedCard(const CardIds& selected) override;
    void onPhomSelected(const CardIds& cards) override;

    // What the player sees, for those who look from outside.
    ControlME& ownHand() const { return *me_; }
    ControlUI& areaAt(int position) const { return *areas_[position]; }
    int deckCount() const { return deckCount_; }
    const CardIds& myHand() const { return myHand_; }
    const std::vector<ResultEndGameItemModel>& results() const { return resultRows; }

    /// The lay-down chooser, over two melds that share a card, and the swap chooser of an eaten meld.
    static constexpr int kLayDownChooserTag = 3001;
    static constexpr int kSwapChooserTag = 3002;

private:
    /// The discard request that follows the thrown card.
    static constexpr int kDiscardAction = 4001;
    /// Above the areas, where coins fly between the seats.
    static constexpr int kCoinsZ = 9999;

    void layOutTable() override;
    void addControls() override;

    // Seats and areas
    Z708Player* seatOf(int playerNo) const;
    static bool isUser(const Z708Player* seat);
    /// The own hand for the user, else the area of the seat's client position.
    ControlUI* areaOf(const Z708Player& seat) const;
    void showStarMarker(Z708Player& seat, bool visible) override;
    int positionOf(int playerNo) const;
    /// Where the coins of a seat fly from and to.
    static Vec2 purseOf(const Z708Player& seat);

    // The deck
    void updatenumcard(int count);
    void setCanGetCard(bool on);
    void onDeckTapped();

    void addMyCard(int card);
    void removeMyCard(int card);
    void removeMyCards(const CardIds& cards);
    void check();

    void resetAllCard();
    void checkAnPhom();
    /// Whether the main button may throw the selection: one card, not already on its way, and not one that the
    /// open offer to send raised, which goes with the send button.
    bool mayThrow(const CardIds& selected) const;
    /// Closes the offer to send: its button goes, since the server takes no send once the turn has moved on.
    void closeSendOffer();
    void checkDoiPhom();
    void actionChange(int card, int row, int replaced);
    void effectAnPhom(const AnPhomModel& eat);
    void actionAnPhom(const AnPhomModel& eat);
    void showLaidMelds(const Z708Player& owner, const std::vector<InfoPhomModel>& melds);
    void showUpdateGoldAfterMoveGold(const RefPtr<EndMathPhomModel>& result);
    void effectAddSubGold(const std::array<double, 4>& amounts);
    void send(MessagePtr message, std::string_view what);
    void removeChooser(int tag);

    ControlUI* areas_[5] = {};
    ControlME* me_ = nullptr;
    PhomEffect* effect_ = nullptr;
    Layout* mid_ = nullptr;
    Node* deck_ = nullptr;

    int turnCode_ = -1;
    int action_ = kNothing;
    int currentPlayer_ = -1;
    int deckCount_ = 0;
    int lastCard_ = -1;
    int lastDiscarder_ = -1;
    int lastDiscarderPosition_ = -1;
    int eatSource_ = -1;
    std::vector<InfoPhomModel> myMelds_;
    CardIds myEatenCards_;
    CardIds myHand_;
    std::vector<PhomListCardSendCardModel> sendList_;
    /// The send button offers the send list; neither a send nor a skip has gone yet.
    bool sendOffered_ = false;
    CardIds layDownCandidates_;
    int selectedDiscard_ = -1;
    bool laidDown_ = false;
    /// A lay-down chooser waits for the lay-down button.
    bool chooserPending_ = false;
    bool bannerShown_ = false;
    bool layDownPhase_ = false;
    bool layDownButtonTaken_ = false;
    bool mayDeclareU_ = false;
    bool uDeclared_ = false;
    bool clearMeldsAfterEat_ = false;
    std::string startTime_;
};
