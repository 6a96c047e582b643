/*
 * Judges a three-dice throw against the numbered bets of the board. multiplier decides a single
 * bet by finding the id range it falls in, and winners asks it about every id, so the two cannot
 * disagree. The functions keep no state, and faces are taken to be 1 to 6.
 */
#include "sandbox/games/DiceRules.h"

#include <algorithm>
#include <fmt/format.h>

namespace sandbox::dice {
namespace {

/// The gain of a winning total 4..17, indexed from 4.
constexpr int kTotalGain[] = {50, 18, 14, 12, 8, 6, 6, 6, 6, 8, 12, 14, 18, 50};
constexpr int kPairGain = 5, kDoubleGain = 8, kTripleGain = 150, kAnyTripleGain = 24;

int count(const Throw& dice, int face)
{
    return static_cast<int>(std::ranges::count(dice, face));
}

/// The id of the pair of different faces lo < hi.
int pairId(int lo, int hi)
{
    // Skips the pairs that start with a lower face: face a begins 6 - a of them. For 2-5 the loop
    // adds 5 to 7, and 5 - 2 - 1 adds 2 more, giving 14.
    int id = kFirstPair;
    for (int a = 1; a < lo; ++a)
        id += 6 - a;
    return id + hi - lo - 1;
}

} // namespace

bool isBet(int betId)
{
    return betId >= kFirstSingle && betId <= kLastBet;
}

std::optional<int> multiplier(int betId, const Throw& dice)
{
    const int total = dice[0] + dice[1] + dice[2];
    const bool triple = dice[0] == dice[1] && dice[1] == dice[2];
    if (betId >= kFirstSingle && betId < kFirstPair) {
        const int n = count(dice, betId);
        return n ? std::optional(n) : std::nullopt;
    }
    if (betId >= kFirstPair && betId < kFirstTotal) {
        for (int lo = 1; lo <= 6; ++lo)
            for (int hi = lo + 1; hi <= 6; ++hi)
                if (pairId(lo, hi) == betId)
                    return count(dice, lo) && count(dice, hi) ? std::optional(kPairGain) : std::nullopt;
    }
    // The comparison comes before the table lookup and keeps the index within 0..13: totals 3 and
    // 18 match no bet of this range.
    if (betId >= kFirstTotal && betId < kFirstDouble)
        return total == betId - kFirstTotal + 4 ? std::optional(kTotalGain[total - 4]) : std::nullopt;
    // A triple wins here too: 2,2,2 gains 8 on double 2 besides 150 on triple 2.
    if (betId >= kFirstDouble && betId < kFirstTriple)
        return count(dice, betId - kFirstDouble + 1) >= 2 ? std::optional(kDoubleGain) : std::nullopt;
    if (betId >= kFirstTriple && betId < kSmall)
        return count(dice, betId - kFirstTriple + 1) == 3 ? std::optional(kTripleGain) : std::nullopt;
    switch (betId) {
    case kSmall: return !triple && total <= 10 ? std::optional(1) : std::nullopt;
    case kBig: return !triple && total >= 11 ? std::optional(1) : std::nullopt;
    case kAnyTriple: return triple ? std::optional(kAnyTripleGain) : std::nullopt;
    case kOdd: return !triple && total % 2 == 1 ? std::optional(1) : std::nullopt;
    case kEven: return !triple && total % 2 == 0 ? std::optional(1) : std::nullopt;
    default: return std::nullopt;
    }
}

std::vector<int> winners(const Throw& dice)
{
    std::vector<int> ids;
    for (int id = kFirstSingle; id <= kLastBet; ++id)
        if (multiplier(id, dice))
            ids.push_back(id);
    return ids;
}

std::string text(const Throw& dice)
{
    return fmt::format("{},{},{}", dice[0], dice[1], dice[2]);
}

} // namespace sandbox::dice
