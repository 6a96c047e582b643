#pragma once

#include "games/rules/TLMNRules.h"

// Sam Loc: ten cards each, with the ids and values of Tien Len. A straight may begin with a two, unless it has six
// cards; the ace is low in A-2-3 and A-2-3-4 only. There are no runs of pairs.

namespace Z708::Core {

enum class SLtypeCard {
    None,
    Single,
    SingleTwo,
    Pair,
    PairOfTwos,
    ThreeOfAKind,
    FourOfAKind,
    Straight3,
    Straight4,
    Straight5,
    Straight6,
    Straight7,
    Straight8,
    Straight9,
    Straight10,
    AceToThree,
    AceToFour,
    TwoFoursOfAKind = 23,
};

namespace SLRules {

constexpr int kHandSize = 10;

/// None if any id is not a card.
SLtypeCard getTypeCards(const CardIds& ids);
SLtypeCard getTypeCards(const int* ids, int count);

/// Exactly two fours of a kind.
bool is2TUQUI(const CardIds& ids);
/// Whether the first three cards have one value.
bool isBa(const CardIds& ids);
/// Every three of a kind, without overlaps, of a hand whose equal values are neighbours.
CardIds getXamCo(const CardIds& ids);
using TLMNRules::getTuQuy;

// These four look at suits alone, whatever their names say: none of them judges a play or an instant win, which the
// server alone does. The table learns a poor or rich hand (all low or all high cards, shown as "samngheo" and
// "samgiau") and a hand of one colour ("10do", "10den") from the result row (`SLItemEndMatchModel`).

/// Each suit is one above the previous card's; true for no card or one.
bool isSanh(const CardIds& ids);
/// Exactly four cards, of one suit.
bool isTUQUI(const CardIds& ids);
/// Exactly ten cards, every one a diamond or a heart: ten red cards, not a poor hand.
bool isSAMNGHEO(const CardIds& ids);
/// Exactly ten cards, every one a spade or a club: ten black cards, not a rich hand.
bool isSAMGIAU(const CardIds& ids);

} // namespace SLRules
} // namespace Z708::Core
