#pragma once

#include "games/rules/SLRules.h"

// What a table of Tien Len or Sam Loc asks about a play. The answers only guide the player: the server judges.
// `table` is the play to beat, and empty for the lead.

namespace Z708::Core {

namespace TLMNRules {

/// The kinds of instant win. The server has a second number for four of them.
enum InstantWin {
    kFourTwos = 1,
    kDragon,
    kSixPairs,
    kFivePairRun,
    kFourTwosAgain,
    kFourThrees,
    kDragonAgain,
    kSixPairsAgain,
    kFivePairRunAgain,
    kThreePairRunFromSpade = 11,
    kFourPairRunFromSpade,
};

/// Five or six pairs may not lead. Three consecutive pairs chop a two; four of a kind also chops a pair of twos and
/// three pairs; four consecutive pairs chop all of these. Anything answers a table that is no legal lead.
bool checkConditionFight(const CardIds& selection, const CardIds& table);
/// The places of the cards that complete the tapped ones into a play; nothing if the hand suggests none.
Indexes smartChooseCard(const CardIds& hand, const CardIds& tapped, const CardIds& table);
/// A straight to the ace of hearts, or three twos. These stay on show when their round ends.
bool isTopPlay(const CardIds& cards);
/// The cards that make a hand, strongest first, win at once in that way.
CardIds getListCardAutoWin(int kind, const CardIds& hand);

} // namespace TLMNRules

namespace SLRules {

enum InstantWin { kRichOrPoor = 1, kFivePairs, kThreeTriples, kOneColour, kFourTwos, kDragon, kSam };

/// Suits never count, and a straight with a two is the lowest of its length. Four of a kind chops a two; two fours
/// also chop a pair of twos. Any straight of three answers A-2-3, but only A-2-3-4 answers A-2-3-4.
bool checkConditionFight(const CardIds& selection, const CardIds& table);
/// A straight to the ace, or three or four twos among sets. These stay on show when their round ends.
bool isTopPlay(const CardIds& cards);
CardIds getListCardAutoWin(int kind, const CardIds& hand);

} // namespace SLRules
} // namespace Z708::Core
