#pragma once

#include "games/protocol/BinhProtocol.h"
#include "ui/tables/common/SeatedTableScene.h"
#include "ui/tables/maubinh/BinhShow.h"

class BinhHandlerDialog;

/// The table of Mau Binh: four seats, thirteen cards each, arranged at once by everyone into three chi in the
/// arrangement dialog, then compared chi by chi on the table in a timed show.
class BinhScene final : public SeatedTableScene, public IBinhMessageListener {
public:
    explicit BinhScene(int sceneId);

    void onChiaBai(const RefPtr<ChiaBaiModel>& deal) override;
    void onBinhFinish(int playerNo) override;
    void onChangeCardFinish(int playerNo) override;
    void onViewAll(const RefPtr<BinhViewAllModel>& comparison) override;
    void onEndMatch(const RefPtr<BinhEndMatchModel>& result) override;
    void onReconnect(const RefPtr<BinhReconnect>& snapshot) override;
    void onUpdateUserInfo(const std::vector<RefPtr<UserInfoModel>>& seats) override;
    void onDealerUser(long long userId) override;

private:
    /// What lies beside one screen seat: the small grid of cards and the amount labels.
    struct Board {
        Node* node = nullptr;
        Node* panel = nullptr;
        Label* number = nullptr;
        Label* total = nullptr;
        Label* aces = nullptr;
        /// Of the bottom seat only: beside each row of its grid.
        std::array<Label*, 3> rows{};
    };

    void layOutTable() override;
    void addControls() override;
    void placeSeat(Z708Player& seat) override;
    /// The bottom seat stands in the middle for a watcher, and left of its cards for the own player.
    void onSeatsFilled() override;
    void onPlayersNumbered() override { resetCardAfterPlay(); }
    /// The button stays until the deal: the dealer may press it again if the server does not start.
    void onStartRequested() override {}
    void onSeatVacated(Z708Player& seat) override;
    /// On the bottom board, its middle over the left edge of the cards.
    void placeJackpotWin(SkeletalAnimation& effect) override;
    void onUserCame(const Z708User& user) override;
    void onUserWent(const Z708User& user) override;

    Board& boardOf(const Z708Player& seat) { return boards_[static_cast<std::size_t>(seat.seatIndex)]; }
    Z708Player* seatOfNo(int playerNo) const;
    Z708Player* seatOfName(const std::string& name) const;
    static bool holdsPlayer(const Z708Player& seat);
    static std::string nameOf(const Z708User& user) { return user.getNickName(); }
    std::string ownName() const;

    // Cards on the boards
    void addGridCard(Node& panel, int position, int id, bool faceUp);
    void clearCards(Board& board);
    /// The seat widget's corner and size in its node, from which the piles and the flying cards are placed.
    Rect seatRect(const Z708Player& seat);
    static bool isSideSeat(const Z708Player& seat) { return seat.seatIndex % 2 != 0; }
    /// Beside the seat across the table, over it at the sides, where the piles start.
    Vec2 pileReference(const Z708Player& seat);
    /// Pile (or flown card) `step` of a seat, `spread` of a small card apart: along the table across it, down it at the
    /// sides.
    Vec2 pilePlace(const Z708Player& seat, float spread, float step);
    void drawPiles(const Z708Player& seat);
    void resetCardAfterPlay();
    void resetCardAfterPlay(int playerNo);
    void showAllMyCardAfterBinh();
    void showEffectMauBinh();
    void addSpecialBanner(Node& panel, int type);
    void resetAll();
    void dealAnimation(const std::vector<RefPtr<UserInfoModel>>& players);

    // The result show
    void startShow(const RefPtr<BinhViewAllModel>& result);
    /// Null for an entry whose player has no panel.
    Node* panelOf(const BinhItemViewAllModel& entry, bool seatOnly = false) const;
    Board* boardOfPanel(const Node* panel);
    void runStep(ShowStep step);
    void showCardEndMatch(const BinhItemViewAllModel& entry);
    void showNotBinh();
    void showAllMyCard();
    void showAllCard();
    void showChiMauBinh();
    void compareCard(int chi);
    void revealChi(const BinhItemViewAllModel& entry, Node& panel, int chi);
    /// The name of a chi's hand, under the chi whose middle card stands there in the panel.
    void showEffectChi(Node& panel, int handType, Vec2 middleCard);
    void showChiLabels(const BinhItemViewAllModel& entry, Node& panel, int chi);
    void showSapHam();
    void showTong();
    void showHideImageChi(int n);
    void turnFaceUp(Node& panel, int id);
    void redrawForOwnUser(bool entering);
    void updateGoldEndMatch(const RefPtr<BinhEndMatchModel>& result);
    void flyGold(const BinhItemEndMatchModel& row);
    /// Now for the first (order 0), and a frame later for each further one.
    void staggered(int order, int tag, std::function<void()> act);

    Layout* layout_ = nullptr;
    BinhHandlerDialog* dialog_ = nullptr;
    std::array<Board, 4> boards_;
    std::array<Sprite*, 5> chiImages_{};
    /// Users who left during the match, by "nn", and the screen seat whose panel keeps their cards.
    std::map<std::string, int> departedPanels_;
    std::vector<int> finishedPlayers_;
    RefPtr<BinhViewAllModel> lastViewAll_;
    ShowPlan plan_;
    int revealedChi_ = 0;
    int autoWinType_ = 0;
    long long dealerId_ = 0;
    /// Each seated user's gold as the result came, by id: gold told after it is newer than the result's.
    std::map<int, long long> goldAtResult_;
    bool dealDone_ = true;
};
