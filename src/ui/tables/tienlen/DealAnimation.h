#pragma once

#include "ui/tables/common/TableSeats.h"
#include "ui/tables/tienlen/OpponentCards.h"
#include "ui/tables/tienlen/OwnHand.h"

/// The pack in the middle of the table, from which the cards fly to the seats one a frame.
class DealAnimation : public Node {
public:
    static constexpr float kSeconds = 1;

    DealAnimation(const TableSeats& seats, const HandStyle& style, OwnHand& hand, const OpponentCards& fans)
        : seats_(seats), style_(style), hand_(hand), fans_(fans)
    {}

    /// The hand holds the new cards already, and turns each up as it arrives.
    void start(Vec2 pack, std::function<void()> onFinished);
    /// Removes the backs, and does not call back.
    void stop();
    bool isRunning() const { return !children().empty(); }

private:
    std::vector<CardSprite*> createCardHide(Vec2 pack);
    void chiabai2(const std::vector<CardSprite*>& pack);
    Action flightToHand(int slot);
    Action flightToSeat(const Z708Player& seat, int round) const;

    const TableSeats& seats_;
    HandStyle style_;
    OwnHand& hand_;
    const OpponentCards& fans_;
};
