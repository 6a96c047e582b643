/*
 * Works out which bets a result wins, which coins to draw for it, how far a stake may grow and
 * what a match adds to the gold history. Apart from ResultStrip these are pure functions of their
 * arguments: historyLine builds on betWins and payoutRate, and addGold keeps its total within
 * range. ResultStrip alone carries state from one call to the next.
 */
#include "games/rules/XocDiaRules.h"

#include <algorithm>
#include <limits>

namespace Z708::Core::XocDiaRules {

bool isBetId(int betId)
{
    return betId >= kFourRed && betId <= kOdd;
}

int payoutRate(int betId)
{
    switch (betId) {
    case kFourRed:
    case kFourWhite: return 10;
    case kThreeRed:
    case kThreeWhite: return 3;
    case kEven:
    case kOdd: return 1;
    default: return 0;
    }
}

bool isEvenResult(int spotCode)
{
    return spotCode == kFourRed || spotCode == kFourWhite || spotCode == kNoColour;
}

bool betWins(int betId, int spotCode)
{
    switch (betId) {
    case kEven: return isEvenResult(spotCode);
    case kOdd: return spotCode == kThreeRed || spotCode == kThreeWhite;
    // The isBetId test is needed because -1 is also a spot code: without it a bet id of -1 would
    // win on kNoColour.
    default: return isBetId(betId) && betId == spotCode;
    }
}

std::array<bool, 4> coinsUnderBowl(int spotCode)
{
    switch (spotCode) {
    case kFourRed: return {true, true, true, true};
    case kFourWhite: return {false, false, false, false};
    case kThreeRed: return {true, true, true, false};
    case kThreeWhite: return {false, false, false, true};
    default: return {false, true, false, true}; // two of each, spread over the plate
    }
}

std::vector<bool> coinsInHistory(int spotCode)
{
    switch (spotCode) {
    case kFourRed: return {true, true, true, true};
    case kFourWhite: return {false, false, false, false};
    case kThreeRed: return {true, true, true, false};
    case kThreeWhite: return {false, false, false, true};
    case kNoColour: return {true, true, false, false};
    default: return {};
    }
}

long long addGold(long long a, long long b)
{
    long long sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<long long>::max() : std::numeric_limits<long long>::min();
    return sum;
}

long long addToStake(long long stake, long long added, long long gold, long long mine, long long roomBet)
{
    constexpr long long kMost = std::numeric_limits<long long>::max();
    long long next = addGold(stake, added);
    next = std::min(next, gold);
    // The division tests the product before it is made, since signed overflow is undefined. With a
    // room bet of 100 the limit is 25000, so after 24900 already bet a stake of 500 is cut to 100.
    const long long limit = roomBet > kMost / kMatchLimitInBets ? kMost : roomBet * kMatchLimitInBets;
    mine = std::max(mine, 0LL);
    next = std::min(next, limit - mine);
    if (mine == limit)
        next = roomBet;
    return std::max(0LL, next);
}

HistoryLine historyLine(const std::vector<PlacedBet>& bets, int spotCode)
{
    HistoryLine line;
    for (const auto& [betId, coin] : bets) {
        if (!isBetId(betId))
            continue;
        // The lowest 64-bit value cannot be negated, hence the clamp. The amount stands as a loss
        // unless the bet wins: 500 on three red gives 1500 when three red comes and -500
        // otherwise.
        long long amount = -std::max(coin, -std::numeric_limits<long long>::max());
        if (betWins(betId, spotCode) && __builtin_mul_overflow(coin, payoutRate(betId), &amount))
            amount = std::numeric_limits<long long>::max();
        line.amounts.push_back(amount);
        line.total = addGold(line.total, amount);
    }
    return line;
}

ResultStrip::Step ResultStrip::add(bool odd)
{
    const Step step{.slot = index_, .clears = index_ == 0};
    ++(odd ? odd_ : even_);
    // Copied before a full strip resets the tallies, so the 32nd result still shows its own
    // counts.
    shownEven_ = even_;
    shownOdd_ = odd_;
    if (++index_ == kSlots) // the strip is full: the next result starts it again
        index_ = even_ = odd_ = 0;
    return step;
}

std::vector<int> ResultStrip::rebuild(const std::vector<int>& results)
{
    index_ = even_ = odd_ = shownEven_ = shownOdd_ = 0;
    std::vector<int> slots;
    // Whole strips are skipped: of 70 results the first 64 are dropped and six fill slots 0 to 5,
    // leaving index_ at 6. With exactly 64 no slot is filled and the next add clears the strip.
    const std::size_t first = results.size() / kSlots * kSlots;
    for (std::size_t i = first; i < results.size(); ++i) {
        ++(results[i] % 2 != 0 ? odd_ : even_);
        slots.push_back(static_cast<int>(i - first));
    }
    shownEven_ = even_;
    shownOdd_ = odd_;
    index_ = static_cast<int>(results.size() % kSlots);
    return slots;
}

} // namespace Z708::Core::XocDiaRules
