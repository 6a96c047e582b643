/*
 * Splits an amount greedily into chip counts, then limits the counts to what the board draws, so
 * the chips need not add up to the amount.
 */
#include "games/rules/BoardChips.h"

#include <algorithm>

namespace Z708::Core::BoardChips {

namespace {

/// Takes as many of each value as fit, from the largest down, into counts listed from the smallest value.
template <std::size_t N>
std::array<long long, N> greedy(long long amount, const std::array<int, N>& values)
{
    std::array<long long, N> counts{};
    for (std::size_t i = N; i-- > 0;) {
        // Division truncates towards zero, so negative amounts give negative counts, which the
        // callers clamp to 0.
        if (i == 0 || amount >= values[i] || amount <= -values[i]) {
            counts[i] = amount / values[i];
            amount %= values[i];
        }
    }
    return counts;
}

} // namespace

TaiXiuChips taiXiuChips(long long amount)
{
    TaiXiuChips chips;
    // 2,500,000 gives a unit of 2500 and one 1000 chip.
    chips.unit = amount >= 1000 ? amount / 1000 : 1;
    const auto counts = greedy(amount / chips.unit, kTaiXiuValues);
    for (std::size_t i = 0; i < counts.size(); ++i)
        chips.counts[i] = static_cast<int>(std::clamp<long long>(counts[i], 0, kMostOfAKind));
    return chips;
}

std::array<int, 4> xocDiaChips(long long coin)
{
    const auto counts = greedy(coin, kXocDiaValues);
    std::array<int, 4> chips{};
    // Larger chips use up the allowance first: 68 gives 50, 10, 5 and a single 1.
    int allowed = kXocDiaMostChips;
    for (std::size_t i = counts.size(); i-- > 0;) {
        chips[i] = static_cast<int>(std::clamp<long long>(counts[i], 0, allowed));
        allowed -= chips[i];
    }
    return chips;
}

} // namespace Z708::Core::BoardChips
