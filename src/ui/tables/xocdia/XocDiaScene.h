#pragma once

#include "games/protocol/XocDiaProtocol.h"
#include "games/rules/XocDiaRules.h"
#include "ui/framework/seat/Z708Player.h"
#include "ui/tables/housebet/ChipPiles.h"
#include "ui/tables/housebet/HouseBetTableScene.h"
#include "ui/tables/xocdia/XocDiaProgressTimer.h"

class UserRoom;

/// The Xoc Dia table: the whole room bets on six spots while the bank shakes four coins under a bowl, then the bowl is
/// lifted and the bank collects and pays. The bank is the house's dealer unless a player has taken it; six display
/// seats show other players of the room.
class XocDiaScene final : public HouseBetTableScene, public IXocDiaMessageListener, public IPlayerClickListener {
public:
    using HouseBetTableScene::frameStyle;

    explicit XocDiaScene(int sceneId);

    void onStart(const RefPtr<XocDiaStartModel>& start) override;
    void onBet(const RefPtr<XocDiaSetBetModel>& bets) override;
    void onCleanBet(const RefPtr<XocDiaSetBetModel>& bets) override;
    void onResult(const RefPtr<XocDiaResultModel>& result) override;
    void onBecomeOwner(const RefPtr<XocDiaBecomeOwnerModel>& change) override;
    void onGetListBet(const RefPtr<XocDiaListUserBetsModel>& board) override;
    void onError(const std::string& text) override;
    void onEndMatch(const std::vector<RefPtr<ItemEndMatch>>& rows) override;
    void onUpdateTime(double timeLeft, long long matchId) override;
    void onDispatchSystemEvent(ISystemDataModel* event) override;
    void onResume() override;
    /// An empty seat offers to invite somebody; another player's opens the profile.
    void onPlayerClicked(Z708Player* seat) override;

    /// The stake that the chip buttons have put together.
    long long pendingStake() const { return pendingStake_; }
    int countdown() const { return countdown_; }
    const ChipPiles& chips() const { return *chips_; }
    Layout& layout() const { return *layout_; }
    /// From 0; six of them.
    Z708Player& displaySeat(int index) const { return *seats_.at(index); }
    /// The seat of the player who holds the bank; null while the house holds it.
    const Z708Player* bankSeat() const { return bankSeat_; }

private:
    static constexpr int kSeats = 6;

    void setUpTable() override;
    void useSpareHeight();
    void addButtons();
    void addSpots();
    void addBowl();
    void addSeats();
    void addDealer();

    // The match
    void finishShake();
    void tick();
    void runClock(int seconds);
    void showStatus(const std::string& picture, std::optional<bool> dots = {});
    void placeDots(bool shown);
    void takeBankSeat(int ownerId, bool fromStart);
    void setUIOwner(bool canBet);

    // Bets and chips
    void addToStake(long long units);
    void placeBet(int betId);
    void handButtonBet();
    void disableAllButton();
    long long totalOn(int betId, bool mineOnly) const;
    void showTotals(int betId);
    void highlight(int betId);
    void throwPhinh(int userId, int spot, long long coin);
    void layRestoredChips(int userId, int betId, long long coin);
    void resetXocDia();

    // The reveal
    void liftBowl(const RefPtr<XocDiaResultModel>& result);
    void showCoins(int spotCode);
    void showKQ(const XocDiaResultModel& result);
    void markSpot(const char* name, int betId, const char* clip);
    void showStripSlot(int slot, bool clears, bool odd, bool fromSnapshot);
    void payGold1(int spotCode);
    void payGold2(int spotCode);
    void payGold3(int spotCode);
    void effectGoldwin();
    /// A display seat's win or loss, rising beside it.
    void floatSeatAmount(const Z708Player& seat, bool leftColumn, long long amount, const FloatingAmount& style);

    // The display seats
    void getSitPlayer();
    void emptySeatsOf(int userId);
    Z708Player* seatOf(int userId) const;
    Vec2 seatCentre(const Z708Player& seat) const;
    void refreshOwnGold();

    Node& spot(int betId) const;
    Label& spotText(int betId, std::string_view name) const;
    Vec2 worldOf(const std::string& path);
    Sprite& status() const { return *statusSprite_; }
    bool isBank(int userId) const;

    Layout* layout_ = nullptr;
    Node* board_ = nullptr;
    Node* bidPanel_ = nullptr;
    Label* stakeText_ = nullptr;
    Label* timeText_ = nullptr;
    Label* myGoldText_ = nullptr;
    XocDiaProgressTimer* matchClock_ = nullptr;
    SkeletalAnimation* bowl_ = nullptr;
    Sprite* statusSprite_ = nullptr;
    std::array<Sprite*, 3> dots_{};
    Sprite* dealerSprite_ = nullptr;
    Button* cancelButton_ = nullptr;
    Button* rebetButton_ = nullptr;
    Button* doubleButton_ = nullptr;
    Button* becomeOwnerButton_ = nullptr;
    Button* leaveOwnerButton_ = nullptr;
    std::array<Vec2, 4> chipButtonPositions_{};
    std::optional<ChipPiles> chips_;

    std::array<Z708Player*, kSeats> seats_{};
    std::array<int, kSeats> seatUserIds_{};
    std::vector<int> seatedUserIds_;
    Z708Player* bankSeat_ = nullptr;
    /// How much taller than drawn the spots stand, on a screen squarer than the board's.
    float spotGrowth_ = 0;
    UserRoom* inviteDialog_ = nullptr;
    int bankUserId_ = 0;

    XocDiaRules::ResultStrip strip_;
    long long pendingStake_ = 0;
    int countdown_ = 0;
    bool bettingClosed_ = false;
    bool resumedInBetting_ = false;
    bool bowlOpened_ = false;
    long long myWin_ = 0;
    std::array<long long, kSeats> seatWins_{};
    long long bankWin_ = 0;
};
