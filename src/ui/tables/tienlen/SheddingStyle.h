#pragma once

// What differs between the tables of Tien Len and Sam Loc as data.

#include "games/rules/CardIds.h"
#include "ui/framework/seat/Z708Player.h"

/// The screen seats of a table for four.
enum ScreenSeat { kBottomSeat, kRightSeat, kTopSeat, kLeftSeat };

/// Whether the seat is that of the signed-in user, with a hand above it.
bool holdsOwnHand(const Z708Player& seat);

/// The row of the own cards.
struct HandStyle {
    /// The height of a card that is not raised.
    static constexpr float kBaseLine = 90;

    /// The left edge of card `index` of a centred row of `count`.
    float xOf(int index, int count) const;

    int slots;
    float cardWidth;
    /// From one card to the next, in card widths.
    float step;
    /// How much less than the horizontal scale the vertical one is.
    float squash;
};

/// What is heard as cards are laid.
struct PlaySound {
    /// Empty for silence.
    std::string_view name;
    bool vibrates = false;
};

struct SheddingStyle {
    static const SheddingStyle& tienLen();
    static const SheddingStyle& samLoc();

    HandStyle hand;
    int startButtonZ;
    /// How far the backs of another player's cards lie from that seat, in their own lengths.
    float fanReach;
    /// The pass mark above the own seat, and above the middle of a seat at the side.
    float ownMarkLift;
    float sideMarkLift;
    /// Whether the server's word of the own pass marks the seat too, and not only the button.
    bool marksOwnPass;

    bool (*isTopPlay)(const CardIds& cards);
    PlaySound (*soundOf)(const CardIds& played, const CardIds& beaten);
    /// Card `index` of the `count` that a seat is left with.
    Placement (*setPosShowCardRemain)(const Z708Player& seat, int index, int count);
    /// The badge with their number.
    Placement (*placeBadge)(const Z708Player& seat, Size badge);
    /// Whether the brighter glow of an instant win goes to its first card rather than its last.
    bool glowsFirstCard;
};
