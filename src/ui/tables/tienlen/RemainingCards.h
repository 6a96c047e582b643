#pragma once

#include "ui/tables/tienlen/SheddingStyle.h"

/// What every player was left with, face up beside the seats.
class RemainingCards : public Node {
public:
    explicit RemainingCards(const SheddingStyle& style) : style_(style) {}

    /// Gives the number of cards shown.
    int effectShowRemainCard(const Z708Player& seat, const CardIds& ids);
    /// Lifts those cards of the seat, and makes them glow.
    void highlight(const Z708Player& seat, const CardIds& ids);

private:
    Placement setPosShowCardRemain(const Z708Player& seat, int index, int count) const;

    const SheddingStyle& style_;
};
