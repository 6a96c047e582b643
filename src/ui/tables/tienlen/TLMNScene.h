#pragma once

#include "games/protocol/TLMNProtocol.h"
#include "ui/tables/tienlen/SheddingTableScene.h"

/// The table of Tien Len, plain or with the cards counted. It adds the smart choice, the card that must open a match,
/// the inherited lead and the finishing places.
class TLMNScene final : public SheddingTableScene, public ITLMNMessageListener {
public:
    explicit TLMNScene(int sceneId);

    void onConfirmStart(const RefPtr<ConfirmStartModel>& settings) override;
    void onChiaBai(const RefPtr<ChiaBaiModel>& deal) override;
    void onDownCards(const RefPtr<DownCardModel>& play) override;
    void onNextPlayer(const RefPtr<NextPlayerModel>& turn) override;
    void onLayLuot(int playerNo) override;
    void onUserFinish(const RefPtr<UserFinishModel>& finish) override;
    void onListUserFinish(const RefPtr<ListUserFinishModel>& order) override;
    void onAutoWin(const RefPtr<AutoWinModel>& win) override;
    void onEndMatch(const RefPtr<EndMatchModel>& result) override;
    void onReconnect(const RefPtr<ReconnectModel>& snapshot) override;

private:
    /// How the match ended for a player: a place, a special hand or a penalty.
    struct Finish {
        bool operator==(const Finish&) const = default;

        int playerNo;
        int rank;
        int type;
    };

    void layOutTable() override;
    void addControls() override;
    bool offersPlay() const override { return true; }
    bool offersSkip() const override { return !mustLead(); }
    void onBtnFightCardClicked() override;
    void forgetMatch() override;
    void redrawEffects() override;
    void onTurnGiven(bool own) override;
    void onOwnPass() override { removeHint(); }
    void onRemainsShown(const Z708Player& seat, int count) override;

    bool countsCards() const { return room() && room()->checkRule(kCountCardsRule); }
    const char* titlePicture() const;
    void onCardTapped(int id);
    void showTextInFirstGame(CardSprite& card);
    void showRefusalHint();
    void showHint(const char* textKey, Vec2 rightEnd);
    void removeHint();

    void noteFinish(const Finish& finish);
    void showEffect(const Finish& finish, bool announced);
    void highlightInstantWins();
    void flyWinnings(const std::vector<RefPtr<ItemEndMatchModel>>& rows);
    void giveUpOwnSeat();

    /// The card that the own opening play must hold; `kEmptySlot` when there is no such duty.
    int firstCard_ = kEmptySlot;
    /// The smart choice helps once a turn.
    bool smartArmed_ = true;
    /// The lead was inherited, and the server alone judges it.
    bool freePlay_ = false;
    bool badgesAllowed_ = true;
    WeakPtr<Node> firstCardFrame_;

    // Kept until the next deal, to draw the match again when the seats change.
    std::vector<Finish> finishes_;
    /// The players to whom the finishing order gave a negative type.
    std::vector<int> penalised_;
    RefPtr<EndMatchModel> result_;
};
