/*
 * Works out the whole gold amounts behind the bet buttons, the composed bet, the forfeit and the
 * slider. Integer sums stop at the 64-bit limit instead of overflowing, and table gold passes
 * through wholeGold, which turns zero, negative and NaN amounts into 0.
 */
#include "games/rules/BettingAmounts.h"

#include "base/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Z708::Core::betting {
namespace {

constexpr double kAllIn = 99;

constexpr long long kMostGold = std::numeric_limits<long long>::max();

long long wholeGold(double gold)
{
    return gold > 0 ? text::toInt64(gold) : 0;
}

} // namespace

long long bidTypeAmount(int button, long long roomBet, double tableGold)
{
    switch (button) {
    case 1: return roomBet / 10;
    case 2: return roomBet / 2;
    case 3: return roomBet;
    // Dividing the limit keeps this test itself from overflowing.
    case 4: return roomBet > kMostGold / 5 ? kMostGold : roomBet * 5;
    case 5: return wholeGold(tableGold);
    default: return 0;
    }
}

long long addToBet(long long composed, long long added, double tableGold)
{
    // Subtracting first avoids the overflow that composed + added could cause; composed must not
    // be negative.
    const long long sum = added > kMostGold - composed ? kMostGold : composed + added;
    return static_cast<double>(sum) > tableGold ? wholeGold(tableGold) : sum;
}

long long firstRoundForfeit(long long roomBet, bool atLeastOne)
{
    // A bet of 100 forfeits 5; a bet of 19 gives 0, or 1 with atLeastOne.
    const long long forfeit = roomBet / 20;
    return atLeastOne ? std::max(forfeit, 1LL) : forfeit;
}

long long sliderAmount(double percent, double minRaise, double tableGold)
{
    if (percent >= kAllIn) // beyond 99 the share would pass the table gold
        return wholeGold(tableGold);
    if (percent <= 0)
        return wholeGold(minRaise);
    // With a minimum of 100 and 1090 on the table, each percent adds 10, so 50 gives 600.
    return wholeGold(minRaise + (tableGold - minRaise) / kAllIn * percent);
}

} // namespace Z708::Core::betting
