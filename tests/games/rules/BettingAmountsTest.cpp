/*
 * Checks the arithmetic of a bet in whole gold: what a button is worth, how presses add up, what a
 * forfeit costs and where the slider lands. bidTypeAmount values one press, and addToBet then adds
 * it to the bet so far and applies the cap of the table gold.
 */
#include "games/rules/BettingAmounts.h"

#include <gtest/gtest.h>

#include <limits>

namespace Z708::Core::betting {
namespace {

TEST(BettingAmounts, BidTypeButtonsAddUpToTheTableGold)
{
    const struct {
        int button;
        long long roomBet;
        long long added;
    } buttons[] = {
        {1, 1'000, 100},   {2, 1'000, 500},   {3, 1'000, 1'000},
        {4, 1'000, 5'000}, {5, 1'000, 7'300}, {1, 9, 0}, // below ten the tenth is nothing
        {2, 5, 2},         {6, 1'000, 0},
    };
    for (const auto& [button, roomBet, added] : buttons)
        EXPECT_EQ(bidTypeAmount(button, roomBet, 7'300.5), added) << button << " at " << roomBet;

    long long composed = 0;
    for (int button : {3, 3})
        composed = addToBet(composed, bidTypeAmount(button, 1'000, 7'300), 7'300);
    EXPECT_EQ(composed, 2'000) << "the buttons add up";
    EXPECT_EQ(addToBet(composed, bidTypeAmount(4, 1'000, 7'300), 7'300), 7'000);
    // 7,000 + 5,000 would be 12,000, more than the 7,300 at the table.
    EXPECT_EQ(addToBet(7'000, bidTypeAmount(4, 1'000, 7'300), 7'300), 7'300) << "capped at the table gold";
    EXPECT_EQ(addToBet(4'000, bidTypeAmount(5, 1'000, 7'300), 7'300), 7'300) << "all in after other buttons";
    EXPECT_EQ(addToBet(0, 5'000'000'000'000, 6e12), 5'000'000'000'000) << "gold is 64-bit";

    // What a hostile server may send stays within 64 bits.
    constexpr long long kMost = std::numeric_limits<long long>::max();
    // Five times kMost / 2 does not fit, so the result stops at kMost. The table gold of 0 does
    // not lower it, because only addToBet caps.
    EXPECT_EQ(bidTypeAmount(4, kMost / 2, 0), kMost);
    EXPECT_EQ(bidTypeAmount(5, 0, 1e300), kMost);
    EXPECT_EQ(addToBet(kMost - 1, kMost, 1e300), kMost);
}

TEST(BettingAmounts, FirstRoundForfeit)
{
    EXPECT_EQ(firstRoundForfeit(1'000, true), 50);
    // A twentieth of 19 is 0.95, which still costs 1.
    EXPECT_EQ(firstRoundForfeit(19, true), 1);
    EXPECT_EQ(firstRoundForfeit(19, false), 0);
}

TEST(BettingAmounts, TheSliderGivesAllTheGoldFromNinetyNine)
{
    // The amount runs linearly over 0 to 99, not to 100: at 50 it is 400 + 9,600 * 50 / 99, cut to
    // 5,248.
    const struct {
        double percent;
        long long amount;
    } positions[] = {{0, 400}, {50, 5'248}, {98.9, 9'990}, {99, 10'000}, {99.5, 10'000}, {100, 10'000}};
    for (const auto& [percent, amount] : positions)
        EXPECT_EQ(sliderAmount(percent, 400, 10'000), amount) << percent;
}

} // namespace
} // namespace Z708::Core::betting
