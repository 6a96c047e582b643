/*
 * Checks the 52 betting spots of the Tai Xiu board: which of them a throw wins, what they pay and
 * how they are described. getResult lists the winners of one throw and getTile gives the rate of
 * one bet, so the two must agree on the rules. Bet ids start at 1 and positions at 0, and getPos
 * and getID convert between them.
 */
#include "games/rules/InfoTaiXiu.h"
#include "games/GameTexts.h"

#include <gtest/gtest.h>

namespace Z708::Core::InfoTaiXiu {
namespace {

TEST(TaiXiuBoard, JudgesAThrow)
{
    // 2, 2, 5 wins small and odd, the faces 2 and 5, the double 2, the pair of 2 with 5 and the
    // sum 9. A triple wins neither by size nor by parity, and the sums 3 and 18 have no spot. A
    // die outside 1 to 6 wins nothing.
    const std::pair<std::array<int, 3>, std::vector<int>> cases[] = {
        {{2, 2, 5}, {48, 51, 2, 5, 37, 14, 27}},
        {{6, 3, 1}, {48, 52, 6, 3, 1, 18, 8, 11, 28}},
        {{4, 5, 6}, {49, 51, 4, 5, 6, 19, 21, 20, 33}},
        {{1, 1, 1}, {1, 36, 42, 50}},
        {{3, 3, 3}, {3, 38, 44, 50, 27}},
        {{6, 6, 6}, {6, 41, 47, 50}},
        {{0, 0, 0}, {}},
        {{1, 2, 7}, {}},
    };
    for (const auto& [dice, winners] : cases)
        EXPECT_EQ(getResult(dice[0], dice[1], dice[2]), winners) << testing::PrintToString(dice);
}

TEST(TaiXiuBoard, PaysEachBetOnTheKnownNumberOfThrows)
{
    // A single face pays once per die showing it: for bet 1, 75 throws with one, 15 with two and 1
    // with three make 91 wins and 75 + 30 + 3 = 108.
    const struct {
        int betId, wins, paid;
    } cases[] = {
        {1, 91, 108},
        {7, 30, 30 * 5},
        {21, 30, 30 * 5},
        {22, 3, 3 * 50},
        {28, 27, 27 * 6},
        {35, 3, 3 * 50},
        {36, 16, 16 * 8},
        {47, 1, 150},
        {kSmall, 105, 105},
        {kBig, 105, 105},
        {kAnyTriple, 6, 6 * 24},
        {kOdd, 105, 105},
        {kEven, 105, 105},
        {0, 0, 0},
        {53, 0, 0},
    };
    for (const auto& [betId, expectedWins, expectedPaid] : cases) {
        int wins = 0;
        int paid = 0;
        // Reads 0 to 215 as three digits in base 6, so each throw comes up once.
        for (int dice = 0; dice < 216; ++dice) {
            const int rate = getTile(betId, dice / 36 + 1, dice / 6 % 6 + 1, dice % 6 + 1);
            // -1 marks a lost bet and must not be added to the sum as a rate.
            wins += rate == -1 ? 0 : 1;
            paid += rate == -1 ? 0 : rate;
        }
        EXPECT_EQ(std::pair(wins, paid), std::pair(expectedWins, expectedPaid)) << betId;
    }
}

TEST(TaiXiuBoard, DescribesItsSpots)
{
    const GameTexts texts("tx_title0");
    for (int betId = 1; betId <= kSpotCount; ++betId)
        EXPECT_EQ(getID(getPos(betId)), betId);
    EXPECT_EQ(getName(kOdd), "tx_title0");
    EXPECT_EQ(getWidgetName(getPos(14)), "Panel_25");
    EXPECT_EQ(getDice(getPos(14)), (std::vector{2, 5}));
    EXPECT_EQ(getDialogKind(getPos(14)), DialogKind::Dice);
    EXPECT_EQ(getDialogKind(getPos(kBig)), DialogKind::Text);
    EXPECT_EQ(getDialogKind(getPos(kAnyTriple)), DialogKind::AnyTriple);
    EXPECT_EQ(getName(53), "");
    EXPECT_EQ((std::vector{getPos(0), getRate(99), getID(52)}), (std::vector{-1, -1, -1}));
}

} // namespace
} // namespace Z708::Core::InfoTaiXiu
