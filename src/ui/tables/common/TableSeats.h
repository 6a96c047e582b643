#pragma once

#include "games/models/TableModels.h"
#include "ui/framework/seat/Z708Player.h"
#include "ui/tables/common/TableStyle.h"

/// One player of a match, as a deal or a snapshot names them.
struct MatchSeat {
    int userId = 0;
    int playerNo = -1;
    int position = -1;
    bool inMatch = true;
    std::optional<double> tableGold;
};

inline MatchSeat matchSeatOf(const SeatModel& model)
{
    return {model.getUserID(), model.getPlayerNo(), model.getPosition(), model.getStatus() == 0};
}

/// The seat widgets of a table, by screen seat: 0 is at the bottom, and the others follow anticlockwise. The server's
/// seats, numbered from 1, are turned so that the viewer's is at the bottom.
class TableSeats {
public:
    static constexpr int kNone = -1;

    TableSeats(SeatStyle style, int count) : style_(std::move(style)), count_(count) {}

    /// Makes the widgets. They are in no scene yet.
    void create(bool forPlayer, bool tournament);

    int size() const { return static_cast<int>(seats_.size()); }
    Z708Player& operator[](int screenSeat) const { return *seats_.at(screenSeat); }
    Z708Player& bottom() const { return (*this)[0]; }
    auto begin() const { return seats_.begin(); }
    auto end() const { return seats_.end(); }

    // Null when no seat matches.
    Z708Player* getHUDPlayerWithPlayerNo(int playerNo) const;
    Z708Player* getPlayerWithUserId(long long userId) const;
    Z708Player* getHUDPlayerWithServerPosition(int position) const;
    bool isAllPlayerLeave() const;

    // Both give `kNone` for a seat that the table lacks.
    int posServerToPosClient(int position) const;
    int posClientToPosServer(int screenSeat) const;

    /// Puts the room's users on the seats as `viewer` sees them. The others are free, or invite if the viewer sits.
    void fill(const Z708Room& room, const Z708User* viewer);
    void processForSoloGame();
    /// After `fill`: notes who takes part in the match, and dims the others.
    void markPlayers(const std::vector<MatchSeat>& players);
    /// Labels those who sit but wait for the next match.
    void showStatusLabels();

    /// Stops the other timers. A player without a seat changes nothing.
    void startTurnTimerWithPlayerNo(int playerNo, float seconds);
    void stopAllTurnTimer();

private:
    int viewpointOf(const Z708Room& room, const Z708User* viewer) const;
    void seat(Z708Player& widget, Z708User* user, bool viewerSits);

    SeatStyle style_;
    int count_;
    std::vector<Z708Player*> seats_;
    /// The server seat at the bottom.
    int viewpoint_ = 1;
    /// The users who are dimmed. These and the turn follow their users when the table turns.
    std::vector<int> waiting_;
    int turnPlayerNo_ = kNone;
    double turnEnds_ = 0;
};
