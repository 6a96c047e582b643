#pragma once

#include "ui/tables/common/TableSeats.h"

#include <set>

/// Three small backs beside every other player who still holds cards.
class OpponentCards : public Node {
public:
    static constexpr int kBacks = 3;
    static constexpr float kScale = 0.3F;

    /// `spread` is where each fan begins, in widths of its small cards.
    OpponentCards(const TableSeats& seats, float spread) : seats_(seats), spread_(spread) {}

    Vec2 placeOf(const Z708Player& seat, int back) const;
    /// Upright above and below, lying on their side at the sides.
    static float rotationOf(const Z708Player& seat);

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
    float spread_;
    bool shown_ = false;
    std::set<int> dropped_;
};
