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

// These four look at suits alone.

/// Each suit is one above the previous card's.
bool isSanh(const CardIds& ids);
/// Four cards of one suit.
bool isTUQUI(const CardIds& ids);
/// Ten red cards.
bool isSAMNGHEO(const CardIds& ids);
/// Ten black cards.
bool isSAMGIAU(const CardIds& ids);

} // namespace SLRules
} // namespace Z708::Core
