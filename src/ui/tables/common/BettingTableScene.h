#pragma once

#include "games/models/BettingModels.h"
#include "ui/tables/common/BettingSeat.h"
#include "ui/tables/common/SeatedTableScene.h"

inline MatchSeat matchSeatOf(const XTUserInfoModel& model)
{
    MatchSeat player = matchSeatOf(static_cast<const SeatModel&>(model));
    player.tableGold = model.getDtCoin();
    return player;
}

/// The seats of Xi To, Lieng and Poker. They hang on the anchors of a layout, and show the gold brought to the table.
/// What each player has on the table is also kept by player number, because the own user's sitting down or standing
/// up turns the table, and all of it must then be drawn again.
class BettingTableScene : public SeatedTableScene {
public:
    void onDealerUser(long long userId) override;
    void onTimerTurnCompleted() override;

protected:
    using DealtPlayers = std::vector<RefPtr<XTUserInfoModel>>;

    struct PlayerRecord {
        /// Since the pots were last gathered.
        double tableBet = 0;
        std::vector<RefPtr<Node>> chips;
        std::vector<int> cards;
        bool folded = false;
    };
    /// What each player has on the table, by player number 1 to the seat count. A number from the server that no
    /// player of this table can have finds nothing.
    class PlayerRecords {
    public:
        explicit PlayerRecords(int players) : records_(static_cast<std::size_t>(players)) {}

        PlayerRecord* find(int playerNo)
        {
            return playerNo >= 1 && playerNo <= std::ssize(records_) ? &records_[playerNo - 1] : nullptr;
        }
        const PlayerRecord* find(int playerNo) const { return const_cast<PlayerRecords*>(this)->find(playerNo); }
        /// For a number known to be in range; throws otherwise.
        PlayerRecord& operator[](int playerNo) { return records_.at(static_cast<std::size_t>(playerNo - 1)); }
        int size() const { return static_cast<int>(records_.size()); }
        auto begin() { return records_.begin(); }
        auto end() { return records_.end(); }
        void clear() { std::ranges::fill(records_, PlayerRecord{}); }

    private:
        std::vector<PlayerRecord> records_;
    };
    /// A player who left in this match, and whose chips the next pot still sweeps up.
    struct Departure {
        int screenSeat;
        int playerNo;
    };

    BettingTableScene(int sceneId, SeatedTableStyle style, BettingSeatStyle seatStyle);

    /// For `layOutTable`. The layout has the anchors "Node_Player_1" and so on, each with a "Panel_Card", and the
    /// buttons "Button_DealCard", "Button_ChangeGold" and "Button_FlipCard".
    void useLayout(Layout* layout);
    /// `listenToGame`, for a manager that keeps the players of the deal.
    template <class Manager, class Listener>
    void listenToBettingGame(Manager* manager, Listener* table)
    {
        listenToGame(manager, table);
        dealtPlayers_ = [manager] { return DealtPlayers(manager->listUser.begin(), manager->listUser.end()); };
        dropDealtPlayers_ = [manager](const std::function<bool(const XTUserInfoModel&)>& which) {
            return static_cast<int>(
                std::erase_if(manager->listUser, [&which](const auto& player) { return which(*player); }));
        };
    }

    BettingSeat& decorationsOf(const Z708Player& seat) { return decorations_.at(seat.seatIndex); }
    const BettingSeatStyle& seatStyle() const { return style_; }
    /// The place of a player among those still dealt in; -1 if there is none.
    int getIndexPlayer(int playerNo) const;
    Z708User* getUserWithPNo(int playerNo) const;
    DealtPlayers dealtPlayers() const { return dealtPlayers_(); }
    /// Takes them out of the players of the deal, and says how many there were.
    int dropDealtPlayerNo(int playerNo);
    int dropDealtUser(long long userId);

    /// Shows a running match to a newcomer.
    void showSnapshot(const DealtPlayers& players);

    void placeSeat(Z708Player& seat) override;
    void placeJackpotWin(SkeletalAnimation& effect) override;
    void onSeatsFilled() override;
    void onNewUserExitRoom(const Z708User& user) override;
    void onUserCame(const Z708User& user) override;
    void onUserWent(const Z708User& user) override;
    void onBecamePlayer(const Z708User& user) override;
    void onBecameSpectator(const Z708User& user) override;

    PlayerRecords records;
    /// The players of the deal, by user id.
    std::map<long long, int> playerNumbers;
    std::vector<Departure> departures;
    /// How many cards each player has been dealt.
    int dealRound = 0;
    bool dealFinished = false;
    bool matchEnded = false;
    /// The own user's id, once the server has named them the dealer of the next match; else 0.
    long long nextDealerId = 0;

private:
    void updatePositionPlayerMain();
    void dropIdleChips();
    void redrawTable(bool withBets);
    void redrawBet(BettingSeat& decorations, PlayerRecord& record);
    void redrawCards(const Z708Player& seat, const PlayerRecord& record);
    void layOpenHand(const Z708Player& seat, const std::vector<int>& cards);
    void layHiddenHand(const Z708Player& seat);
    void hideHandsAgain();
    const CardFan& fanOf(const Z708Player& seat) const;
    bool canShowFold() const { return dealFinished || !style_.hidesHands; }

    BettingSeatStyle style_;
    Layout* layout_ = nullptr;
    std::vector<BettingSeat> decorations_;
    std::function<DealtPlayers()> dealtPlayers_;
    std::function<int(const std::function<bool(const XTUserInfoModel&)>&)> dropDealtPlayers_;
};
