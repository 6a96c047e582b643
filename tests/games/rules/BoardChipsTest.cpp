/*
 * Checks how an amount of gold turns into a small number of drawn chips, for two games with
 * different rules. Tai Xiu scales the amount by a unit before splitting it, while Xoc Dia splits
 * it directly and stops at four chips.
 */
#include "games/rules/BoardChips.h"

#include <gtest/gtest.h>

#include <limits>

namespace Z708::Core::BoardChips {
namespace {

TEST(BoardChips, TaiXiuDrawsAnAmountAsAThousandUnitsAtMost)
{
    // The unit is a thousandth of the amount, rounded down but at least 1. The counts stand for
    // chips of 1, 20, 50, 100 and 1,000 units: 75 is 50 + 20 + 5 ones, and 2,999,999 is 1,000
    // units of 2,999 with the rest dropped.
    const struct {
        long long amount;
        long long unit;
        std::array<int, 5> counts;
    } cases[] = {
        {75, 1, {5, 1, 1, 0, 0}},
        {999, 1, {9, 2, 1, 9, 0}},
        {1500, 1, {0, 0, 0, 5, 1}},
        {5000, 5, {0, 0, 0, 0, 1}},
        {1999, 1, {9, 2, 1, 9, 1}},
        {2'999'999, 2999, {0, 0, 0, 0, 1}},
        {3'999'999'999'999LL, 3'999'999'999, {0, 0, 0, 0, 1}},
        {1, 1, {1, 0, 0, 0, 0}},
        {0, 1, {0, 0, 0, 0, 0}},
        // Nothing that the wire may carry draws chips that do not exist.
        {-5000, 1, {0, 0, 0, 0, 0}},
        {std::numeric_limits<long long>::min(), 1, {0, 0, 0, 0, 0}},
    };
    for (const auto& [amount, unit, counts] : cases) {
        const TaiXiuChips chips = taiXiuChips(amount);
        EXPECT_EQ(chips.unit, unit) << amount;
        EXPECT_EQ(chips.counts, counts) << amount;
    }
}

TEST(BoardChips, XocDiaThrowsFourChipsAtMostTheLargestFirst)
{
    // The counts stand for chips of 1, 5, 10 and 50, in that order.
    const std::pair<long long, std::array<int, 4>> cases[] = {
        {65, {0, 1, 1, 1}},
        {7, {2, 1, 0, 0}},
        {200, {0, 0, 0, 4}},
        {10'000, {0, 0, 0, 4}},
        {64, {2, 0, 1, 1}} /* a 50, a 10 and two of the four ones */,
        {0, {0, 0, 0, 0}},
        {-65, {0, 0, 0, 0}},
        {std::numeric_limits<long long>::min(), {0, 0, 0, 0}},
    };
    for (const auto& [coin, chips] : cases)
        EXPECT_EQ(xocDiaChips(coin), chips) << coin;
}

} // namespace
} // namespace Z708::Core::BoardChips
