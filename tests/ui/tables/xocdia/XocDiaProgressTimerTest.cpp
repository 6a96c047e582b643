/*
 * Checks how a colour run turns green into red over a number of seconds, one tick at a time.
 */
#include "ui/tables/xocdia/XocDiaProgressTimer.h"

#include <gtest/gtest.h>

namespace {

constexpr Color kFrom{67, 241, 44}, kTo{241, 67, 44};

std::vector<Color> ticks(ColourRun& run, int count)
{
    std::vector<Color> tints;
    // A tick without a colour becomes clear, which keeps the list at one entry per tick.
    for (int i = 0; i < count; ++i)
        tints.push_back(run.tick(1).value_or(colors::kClear));
    return tints;
}

TEST(XocDiaClockColour, TurnsFromGreenThroughYellowToRed)
{
    ColourRun run;
    EXPECT_FALSE(run.tick(1)) << "idle until started";
    // Red climbs by 174 in the first five seconds, so 67 + 34.8 = 101.8 becomes 102.
    run.start(10, kFrom, kTo);
    const std::vector<Color> tints = ticks(run, 10);
    EXPECT_EQ(tints[4], (Color{241, 241, 44})) << "yellow after the first half";
    EXPECT_EQ(tints[9], (Color{241, 67, 44}));
    EXPECT_EQ(tints[0], (Color{102, 241, 44})) << "a step of 34.8 a second, rounded";
}

TEST(XocDiaClockColour, AnOddRunStaysWithinTheChannelAndARestartBeginsAgain)
{
    ColourRun run;
    run.start(11, kFrom, kTo);
    const std::vector<Color> tints = ticks(run, 6);
    EXPECT_EQ(tints[5].r, 255) << "67 + 6 x 31.6 is held at 255";
    run.start(10, kFrom, kTo);
    EXPECT_EQ(run.tick(1)->r, 102);
}

} // namespace
