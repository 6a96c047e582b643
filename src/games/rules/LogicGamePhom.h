#pragma once

#include "games/rules/CardIds.h"

// Phom, the game of melds: a phom is three or more cards of one rank (a set), or three or more of one suit in a row
// (a run). The ace is low: ids 0 to 3 are the aces and A-2-3 is a run, Q-K-A is not. The server judges every move;
// these rules choose which buttons to offer, which cards to raise and what to propose.

namespace Z708::Core::LogicGamePhom {

/// The rank given to an id that is no card, so that it joins nothing.
constexpr int kNoRank = 14;

using Z708::Core::checkExist;
using Z708::Core::findIndex;

/// Ascending ids.
inline bool wayToSort(int a, int b)
{
    return a < b;
}
/// 1 for the ace to 13 for the king; kNoRank for ids of 52 and above.
int numberCard(int id);
/// id % 4.
int typeCard(int id);

/// Whether every two neighbours share their rank.
bool check3or4(const CardIds& cards);
/// Whether the cards, sorted, are of one suit with each rank one above the last.
bool checkIsSanh(CardIds cards);
/// Whether the cards and `extra` (left out when it is -1) are a phom. A list with an id outside 0 to 51 is none.
bool checkPhom(CardIds cards, int extra);
/// The cards of the list that make a phom with `card`: its run neighbours first, then the cards of its rank.
CardIds checkIsPhom(int card, const CardIds& cards);
/// The cards to propose for laying down: the lowest set and the lowest run of the hand, then `extraA` and `extraB`,
/// each with the hand cards that join it. The set and the run may share a card, which appears once. Empty when the
/// whole comes to fewer than three cards.
CardIds getPhom(CardIds hand, const CardIds& extraA, const CardIds& extraB);
/// Whether two non-empty lists share a card: two proposed phoms that cannot both be laid.
bool checkPhomLong(const CardIds& a, const CardIds& b);

} // namespace Z708::Core::LogicGamePhom
