#pragma once

#include "ui/tables/common/TableSeats.h"

#include <set>

/// Three small backs beside every other player who still holds cards.
class OpponentCards : public Node {
public:
    static constexpr int kBacks = 3;
    static constexpr float kScale = 0.3F;

    OpponentCards(const TableSeats& seats, float fanReach) : seats_(seats), fanReach_(fanReach) {}

    Vec2 placeOf(const Z708Player& seat, int back) const;
    static float rotationAt(const Z708Player& seat);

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
    float fanReach_;
    bool shown_ = false;
    std::set<int> dropped_;
};
