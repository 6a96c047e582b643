#pragma once

#include "games/rules/CardIds.h"

// Tien Len Mien Nam, the southern rules: thirteen cards each; threes are lowest and twos highest, and a higher id is a
// stronger card. A two never joins a straight or a run of pairs, and the ace only ends one.

namespace Z708::Core {

enum class typeCard {
    None,
    Single,
    SingleTwo,
    Pair,
    PairOfTwos,
    ThreeOfAKind,
    FourOfAKind,
    ThreePairRun,
    FourPairRun,
    FivePairRun,
    SixPairs, ///< Need not be consecutive.
    Straight3,
    Straight4,
    Straight5,
    Straight6,
    Straight7,
    Straight8,
    Straight9,
    Straight10,
    Straight11,
    Straight12,
};

namespace TLMNRules {

constexpr int kHandSize = 13;

/// Places in a hand, counting its empty slots.
using Indexes = std::vector<int>;

/// 3 to 14 (ace), and 2 for the twos, which therefore sort first by value; 0 for what is not a card.
int getCardValue(int id);
/// The suit, 1 to 4; 0 for what is not a card.
int getCardType(int id);

/// The values in ascending order; empty if any id is not a card.
std::vector<int> sortedValues(const CardIds& ids);
/// Whether the values climb by one, each appearing `width` times.
bool isRun(const std::vector<int>& values, std::size_t width = 1);
/// The code of a single, or of two to four cards of one value; None for all else.
typeCard typeOfSameValue(const std::vector<int>& values);

/// None if any id is not a card.
typeCard getTypeCards(const CardIds& ids);
typeCard getTypeCards(const int* ids, int count);

/// Any two.
bool isHasHeoCo(const CardIds& ids);
/// Any ace.
bool isHasXi(const CardIds& ids);
/// The ace of hearts.
bool isHasXiCo(const CardIds& ids);
bool isHasK(const CardIds& ids);

/// The four cards of the value, strongest first, or nothing.
CardIds getTuQuy(const CardIds& ids, int value);
/// The pairs of a hand whose equal values are neighbours. Four of a kind gives two pairs only with `sameValueAgain`.
CardIds getDoi(const CardIds& ids, bool withTwos, bool sameValueAgain);
/// The lowest run of consecutive pairs that has `count` cards (6, 8 or 10; 12 takes any six pairs), or nothing.
CardIds getDoiToCheckDoiThong(const CardIds& ids, int count);
CardIds get3DoiThong(const CardIds& ids);
CardIds get4DoiThong(const CardIds& ids);
CardIds get5DoiThong(const CardIds& ids);
/// The number of pairs when the ids are three or more consecutive pairs from the highest down; otherwise -1.
int isDoiThong(const CardIds& ids);
/// 10 when `isDoiThong` finds a run, else 0.
int getType(const CardIds& ids);

/// Whether a selected card, or a hand card at one of the indexes, beats `topId`.
bool checkLowerMaxCard(const CardIds& hand, const CardIds& selected, const Indexes& indexes, int topId);

// The smart finders complete a selection into a combination that beats `topId`, the strongest card on the table. They
// give the places of the cards to add, or nothing, and never an empty slot.

/// A pair: the first other card of that value, if that card beats `topId`.
Indexes getDoiSmart(const CardIds& hand, int cardId, int topId);
/// Three of a kind. A hand that leaves a choice gives no suggestion.
Indexes getXamCoSmart(const CardIds& hand, const CardIds& selected, int topId);
Indexes getTuQuySmart(const CardIds& hand, const CardIds& selected, int topId);
/// A straight of `length` cards, grown upward first. With the hand's slot count as length, as long as it gets.
Indexes getSanhSmart(const CardIds& hand, const CardIds& selected, int length, int topId);
/// A run of three, four or five consecutive pairs.
Indexes getDoiThongSmart(const CardIds& hand, const CardIds& selected, int pairs, int topId);

} // namespace TLMNRules
} // namespace Z708::Core
