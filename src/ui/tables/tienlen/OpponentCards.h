#pragma once

#include "ui/tables/common/TableSeats.h"

#include <set>

/// Three small backs beside every other player who still holds cards.
class OpponentCards : public Node {
public:
    static constexpr int kBacks = 3;
    static constexpr float kScale = 0.3F;

    explicit OpponentCards(const TableSeats& seats) : seats_(seats) {}

    static Vec2 placeOf(const Z708Player& seat, int back);
    static float rotationOf(int back);

    /// Shows the fans from now on.
    void resetCardAfterPlay();
    /// Draws them again, for the seats have changed.
    void followSeats();
    /// That player holds no cards for the rest of the match.
    void drop(int playerNo);
    /// Until the next `resetCardAfterPlay`.
    void clear();

private:
    const TableSeats& seats_;
    bool shown_ = false;
    std::set<int> dropped_;
};
