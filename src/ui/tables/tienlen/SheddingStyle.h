#pragma once

// What differs between the tables of Tien Len and Sam Loc as data.

#include "games/rules/CardIds.h"
#include "ui/framework/seat/Z708Player.h"

/// The screen seats of a table for four.
enum ScreenSeat { kBottomSeat, kRightSeat, kTopSeat, kLeftSeat };

/// Whether the seat is that of the signed-in user, with a hand above it.
bool holdsOwnHand(const Z708Player& seat);

/// How many steps a card lies to the right of its row's middle.
float offsetInRow(int index, int count);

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
    /// How far the own pass mark lies above the seat.
    float ownMarkLift;
    /// Whether the server's word of the own pass marks the seat too, and not only the button.
    bool marksOwnPass;
    /// Whether, once a round has ended in a pass, every later play of the match removes the pass marks.
    bool sweepsPassMarks;
    /// Whether a turn that goes to a player without a seat is ignored, rather than ending the own turn and the round.
    bool turnNeedsSeat;

    bool (*isTopPlay)(const CardIds& cards);
    PlaySound (*soundOf)(const CardIds& played, const CardIds& beaten);
    /// From one to the next of the cards that the bottom seat is left with, for cards of this width.
    float (*ownRemainsStep)(float cardWidth);
    /// The cards that the other seats are left with.
    float sideRemainsScale;
    float rightRemainsLift;
    float topRemainsDrop;
    /// Where the small backs beside a seat begin, in their widths.
    float fanSpread;
    /// How far above a side seat's middle its pass mark lies.
    float sideMarkLift;
    /// How far right of the middle the own card-count badge lies.
    float ownBadgeShift;
    /// Moves the badges of the right and the left seat outwards.
    float rightBadgeShift;
    float leftBadgeShift;
    /// Whether the side seats' badges lie above the seat rather than at its foot.
    bool sideBadgesAbove;
    /// Whether the brighter glow of an instant win goes to its first card rather than its last.
    bool glowsFirstCard;
};
