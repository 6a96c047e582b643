#pragma once

#include "games/protocol/TaiXiuProtocol.h"
#include "games/rules/InfoTaiXiu.h"
#include "ui/tables/housebet/ChipPiles.h"
#include "ui/tables/housebet/HouseBetTableScene.h"

class UserInRoom;

/// What a touched spot shows in the bet dialog.
struct TaiXiuSpot {
    InfoTaiXiu::DialogKind kind = InfoTaiXiu::DialogKind::Text;
    int betId = 0;
    /// The faces that picture the spot, for a spot shown by dice.
    std::vector<int> dice;
    std::string name;
    int rate = 0;

    static TaiXiuSpot at(int position);
};

/// Tai Xiu: the whole room bets on a board of 52 spots while the clock runs, the house throws three dice, lights the
/// winners and pays them.
class TaiXiuScene : public HouseBetTableScene, public ITaiXiuMessageListener {
public:
    static constexpr int kBetDialog = 2100;
    static constexpr int kHistoryDialog = 2101;

    explicit TaiXiuScene(int sceneId);

    void onStart(const RefPtr<TaiXiuStartModel>& start) override;
    void onBet(const RefPtr<TaiXiuSetBetModel>& bet) override;
    void onResult(const RefPtr<TaiXiuResultModel>& result) override;
    void onGetListBet(const RefPtr<TaiXiuListUserBetsModel>& board) override;
    void onEndMatch(const std::vector<RefPtr<ItemEndMatch>>& rows) override;
    void onUpdateTime(double timeLeft, long long matchId) override;
    void onDispatchSystemEvent(ISystemDataModel* event) override;

    /// Where the chips of a spot land, from its "throw" point.
    Vec2 landingBase(int position) const;

    bool isBettingOpen() const { return bettingOpen(); }
    int secondsLeft() const { return countdown_; }
    const ChipPiles& chipPiles() const { return *chips_; }

protected:
    void setUpTable() override;
    bool closeOnBack(BackStep step) override;

private:
    static constexpr int kShowTag = 1111;

    void addBoard();
    void addPanels();
    void onSpotTapped(int position);
    void openHistory();

    void startCountdown(int seconds);
    void tick();
    void showGold();
    void showOwnStake();
    void closeCovers();

    /// Chips of one bet, thrown by their owner (or, for a joined round, laid from below).
    void throwPhinh(int position, bool mine, long long amount, bool laid = false);
    void markOwn(int position);
    void reset();

    void showEffect(int d1, int d2, int d3);
    void showEffect2(int d1, int d2, int d3);
    void showXN(int d1, int d2, int d3);
    void showKQ(int d1, int d2, int d3);
    void payGold1(const std::vector<int>& winIds);
    void payGold2(const std::vector<int>& winIds);
    void payGold3(const std::vector<int>& winIds);
    void effectGoldwin();

    Node* spot(int position) const;
    Vec2 othersPoint() const;
    Vec2 housePoint() const;

    Layout* layout_ = nullptr;
    Label* time_ = nullptr;
    Label* goldText_ = nullptr;
    Label* myBetText_ = nullptr;
    Label* matchIdText_ = nullptr;
    UserInRoom* players_ = nullptr;
    std::unique_ptr<ChipPiles> chips_;
    std::vector<Node*> spots_;
    std::array<Sprite*, 3> dice_{};
    std::array<Vec2, 3> diceHome_{};
    int countdown_ = 0;
    /// The own net of the last round, from its end rows.
    long long myResult_ = 0;
};
