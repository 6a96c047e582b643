/*
 * Checks the rules of a betting game on four two-coloured coins: which bets win, what they pay,
 * which coins are shown, how far a stake may grow, and what the history displays. Apart from
 * ResultStrip, the rules are plain functions of their arguments. ResultStrip keeps a position and
 * two tallies between calls, so its tests depend on the order of the results added. Extreme 64-bit
 * amounts are used to show that sums are held at the limits and do not wrap round.
 */
#include "games/rules/XocDiaRules.h"

#include <gtest/gtest.h>

#include <limits>

namespace Z708::Core::XocDiaRules {
namespace {

TEST(XocDiaRules, JudgesEverySpotOnEveryResult)
{
    // By spot code: which of bet ids 1..6 win.
    const struct {
        // The code names the result on the table. Bets 1 to 4 name one exact result each, while 5
        // is even and 6 is odd, so four red pays bets 1 and 5, and three red pays bets 3 and 6.
        int code;
        std::array<bool, 6> wins;
    } cases[] = {
        {kFourRed, {true, false, false, false, true, false}},   {kFourWhite, {false, true, false, false, true, false}},
        {kThreeRed, {false, false, true, false, false, true}},  {kThreeWhite, {false, false, false, true, false, true}},
        {kNoColour, {false, false, false, false, true, false}}, // two red: only even
    };
    for (const auto& [code, wins] : cases)
        for (int betId = 1; betId <= kSpotCount; ++betId)
            EXPECT_EQ(betWins(betId, code), wins[betId - 1]) << betId << " on " << code;
    for (int betId : {0, 7, -1}) {
        // The same number is passed as bet and as result, so an unknown id must not win merely by
        // being equal to the code.
        EXPECT_FALSE(betWins(betId, betId)) << betId;
        EXPECT_EQ(payoutRate(betId), 0) << betId;
    }
    EXPECT_EQ((std::array{payoutRate(1), payoutRate(2), payoutRate(3), payoutRate(4), payoutRate(5), payoutRate(6)}),
              (std::array{10, 10, 3, 3, 1, 1}));
}

TEST(XocDiaRules, ShowsTheCoinsOfAResult)
{
    using Coins = std::array<bool, 4>;
    constexpr bool R = true, W = false;
    EXPECT_EQ(coinsUnderBowl(kNoColour), (Coins{W, R, W, R}));
    EXPECT_EQ(coinsUnderBowl(kThreeWhite), (Coins{W, W, W, R}));
    EXPECT_EQ(coinsUnderBowl(kThreeRed), (Coins{R, R, R, W}));
    EXPECT_EQ(coinsInHistory(kNoColour), (std::vector{R, R, W, W})) << "the history lays them side by side";
    EXPECT_EQ(coinsInHistory(kFourWhite), (std::vector{W, W, W, W}));
    // No result has the code 7, and the answer is no coins at all.
    EXPECT_TRUE(coinsInHistory(7).empty());
}

TEST(XocDiaRules, CapsTheStakeByGoldAndTheMatchLimit)
{
    // At a bet of 100 the limit for the match is 25,000, counting what is already bet. With 10,000
    // staked and 20,000 in play, 5,000 remain. The gold is a second ceiling: 5,000 asked with
    // 3,000 in hand gives 3,000.
    const struct {
        long long stake, added, gold, mine, expected;
    } cases[] = {
        {5'000, 5'000, 1'000'000, 0, 10'000},  // two x50 chips at a bet of 100
        {10'000, 0, 1'000'000, 20'000, 5'000}, // 25,000 allowed, 20,000 already bet
        {0, 50'000, 30'000, 0, 25'000},        // the limit before the gold
        {0, 5'000, 3'000, 0, 3'000},           // all the gold, no more
        {2'000, 500, 1'000'000, 25'000, 100},  // at the limit exactly: one bet, which the server refuses
        {2'000, 500, 1'000'000, 27'000, 0},    // beyond it: nothing, never below 0
        {0, 0, 0, 0, 0},                       //
        {1, std::numeric_limits<long long>::max(), 1'000'000, 0, 25'000}, // no overflow
        {0, 1'000, 1'000'000, std::numeric_limits<long long>::min(), 1'000},
    };
    for (const auto& [stake, added, gold, mine, expected] : cases)
        EXPECT_EQ(addToStake(stake, added, gold, mine, 100), expected) << stake << " + " << added << " mine " << mine;
}

TEST(XocDiaRules, WritesAMatchOfTheGoldHistory)
{
    // Three red pays 3 to 1, so 100 wins 300, and the 50 on even is lost, which leaves 250.
    const HistoryLine line = historyLine({{kThreeRed, 100}, {kEven, 50}, {9, 70}}, kThreeRed);
    EXPECT_EQ(line.amounts, (std::vector<long long>{300, -50})) << "an unknown bet id is left out";
    EXPECT_EQ(line.total, 250);
    // Ten times 4,000,000,000 no longer fits in 32 bits.
    const HistoryLine big = historyLine({{kFourWhite, 4'000'000'000}}, kFourWhite);
    EXPECT_EQ(big.total, 40'000'000'000);
    // Whatever the wire says, the sums stay within 64 bits.
    constexpr long long kMost = std::numeric_limits<long long>::max();
    EXPECT_EQ(historyLine({{kFourWhite, kMost}, {kEven, kMost}}, kFourWhite).total, kMost);
    // Odd loses on four white, so the amount is negated. The lowest 64-bit value has no positive
    // counterpart, and the total stops at the highest one.
    EXPECT_EQ(historyLine({{kOdd, std::numeric_limits<long long>::min()}}, kFourWhite).total, kMost);
}

TEST(XocDiaRules, TheStripFillsThirtyTwoSlotsAndStartsAgain)
{
    ResultStrip strip;
    for (int i = 0; i < 31; ++i)
        strip.add(i % 2 != 0);
    const ResultStrip::Step last = strip.add(true);
    EXPECT_EQ(last.slot, 31);
    EXPECT_FALSE(last.clears);
    EXPECT_EQ(std::pair(strip.shownEven(), strip.shownOdd()), std::pair(16, 16)) << "the 32nd writes its tallies";
    // The counters go back to 0 with the 32nd result while the shown tallies stay at 16 each. The
    // display is cleared only by the next result, as its step says.
    EXPECT_EQ(std::tuple(strip.index(), strip.evenCount(), strip.oddCount()), std::tuple(0, 0, 0));
    const ResultStrip::Step next = strip.add(false);
    EXPECT_EQ(next.slot, 0);
    EXPECT_TRUE(next.clears);
    EXPECT_EQ(std::pair(strip.shownEven(), strip.shownOdd()), std::pair(1, 0));
}

TEST(XocDiaRules, TheStripIsRebuiltFromZero)
{
    ResultStrip strip;
    for (int i = 0; i < 5; ++i)
        strip.add(true);
    // Of 35 results the first 32 make a full strip and drop out. The three left are 4, 3 and 4,
    // each counted by its own parity: two even and one odd.
    std::vector<int> past(35, 4);
    past[33] = 3;
    const std::vector<int> slots = strip.rebuild(past);
    EXPECT_EQ(slots, (std::vector<int>{0, 1, 2})) << "the results after the last whole 32";
    EXPECT_EQ(std::tuple(strip.index(), strip.evenCount(), strip.oddCount()), std::tuple(3, 2, 1))
        << "earlier tallies are forgotten";
    // Exactly 32 results leave nothing over, so the rebuilt strip is empty, not full.
    EXPECT_TRUE(strip.rebuild(std::vector<int>(32, 1)).empty());
    EXPECT_EQ(std::tuple(strip.index(), strip.shownEven(), strip.shownOdd()), std::tuple(0, 0, 0));
}

} // namespace
} // namespace Z708::Core::XocDiaRules
