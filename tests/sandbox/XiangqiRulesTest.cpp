/*
 * Checks the xiangqi rules on positions read from text: reading and writing them, finding the
 * legal moves, and moving face-down pieces. Points count row by row from the top left, nine to a
 * row, so point 64 is row 7, column 1, both counted from 0. The move counts from the opening
 * exercise the move generator as a whole, while the small boards single out one rule at a time.
 */
#include "sandbox/games/XiangqiRules.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

namespace sandbox::xiangqi {
namespace {

constexpr auto kOpeningText = "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR r";

Position read(const char* text)
{
    // A text that cannot be read fails the test here; the default position handed back lets the
    // rest run without opening an empty optional.
    const auto position = Position::read(text);
    EXPECT_TRUE(position) << text;
    return position.value_or(Position{});
}

std::vector<int> targetsFrom(const Position& position, int from)
{
    std::vector<int> targets;
    for (const Move move : position.legalMoves())
        if (move.from == from)
            targets.push_back(move.to);
    // Sorted, because the tests compare with ascending lists and should not depend on the order of
    // legalMoves.
    std::ranges::sort(targets);
    return targets;
}

TEST(XiangqiRules, CountsThePublishedMoveSequencesFromTheOpening)
{
    const std::uint64_t expected[] = {44, 1920, 79666, 3290240};
    for (int depth = 1; depth <= 4; ++depth)
        EXPECT_EQ(perft(Position::opening(), depth), expected[depth - 1]) << "depth " << depth;
}

TEST(XiangqiRules, ReadsAndWritesPositions)
{
    EXPECT_EQ(Position::opening().text(), kOpeningText);
    EXPECT_EQ(read(kOpeningText), Position::opening());
    const char* faceDown = "r*n*b*akab*n*r*/9/1c*5c*1/p*1p*1p*1p*1p*/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR b fd";
    EXPECT_EQ(read(faceDown).text(), faceDown);
    EXPECT_TRUE(read(faceDown).at(0).hidden);
    EXPECT_EQ(read(faceDown).movesAs(0), Chariot);

    // Between them these texts have too few or too many rows, a row of the wrong width, an unknown
    // letter, a star with no piece before it, and a missing or unknown side to move.
    for (const char* broken : {"", "rnbakabnr r", "rnbakabnr/9/9/9/9/9/9/9/9/8 r", "rnbakabnrr/9/9/9/9/9/9/9/9/9 r",
                               "xnbakabnr/9/9/9/9/9/9/9/9/9 r", "rnbakabnr/9/9/9/9/9/9/9/9/9", "*8/9/9/9/9/9/9/9/9/9 r",
                               "9/9/9/9/9/9/9/9/9/9/9 r", "rnbakabnr/9/9/9/9/9/9/9/9/9 w"})
        EXPECT_FALSE(Position::read(broken)) << broken;
}

TEST(XiangqiRules, JudgesChecksMatesAndTheFacingGenerals)
{
    // In the first case the general's two side steps are left. In the cannon case black can take
    // the cannon with the soldier or step to column 5; column 3 would face the red general.
    const struct {
        const char* story;
        const char* position;
        std::size_t moves;
        bool inCheck;
    } cases[] = {
        {"the advisor screens the generals and may not step aside", "4k4/9/9/9/9/9/9/9/4A4/4K4 r", 2, false},
        {"two chariots mate", "R3k4/R8/9/9/9/9/9/9/9/3K5 b", 0, true},
        {"no move, and no check", "3k5/8R/9/9/9/9/9/9/9/4K4 b", 0, false},
        {"a cannon checks over a screen of either colour", "4k4/4p4/4C4/9/9/9/9/9/9/3K5 b", 2, true},
        {"a horse is blocked at its leg", "3k5/4p4/4N4/9/9/9/9/9/9/4K4 b", 3, false},
        {"a soldier across the river checks sideways", "3kP4/9/9/9/9/9/9/9/9/5K3 b", 2, true},
    };
    for (const auto& [story, text, moves, inCheck] : cases) {
        const Position position = read(text);
        EXPECT_EQ(position.legalMoves().size(), moves) << story;
        EXPECT_EQ(position.inCheck(position.toMove()), inCheck) << story;
    }
    // A general left in check by a pass may be taken, though the cannon that takes it screens the own general.
    EXPECT_THAT(targetsFrom(read("4k4/9/4c4/4C4/9/9/4P4/9/9/4K4 r"), 31), testing::Contains(4));
}

TEST(XiangqiRules, FaceDownPiecesMoveAsTheirSquareAndShowTheirFaceWhenMoved)
{
    // The red chariot of point 81 swaps places with the cannon of point 64.
    std::vector<int> red(15);
    std::iota(red.begin(), red.end(), 0);
    std::swap(red[5], red[7]); // 64 and 81 are the sixth and eighth of red's start squares
    const Position shuffled = Position::faceDown({}, red);
    ASSERT_EQ(shuffled.at(64).piece, Chariot);
    EXPECT_EQ(shuffled.movesAs(64), Cannon);
    EXPECT_EQ(targetsFrom(shuffled, 64), targetsFrom(Position::opening(), 64));

    // The horse on point 1 is taken over the black cannon on point 19.
    const Position moved = shuffled.after({64, 1}); // the cannon's capture over its screen
    EXPECT_EQ(moved.at(1), (Square{Chariot, Red, false}));
    EXPECT_EQ(moved.movesAs(1), Chariot);

    // Point 76 is the centre of the palace and 74 lies outside it; 27 and 31 are across the river
    // from 47. Without the fd ending the usual limits hold.
    const struct {
        const char* position;
        int from;
        std::vector<int> targets;
    } cases[] = {
        {"3k5/9/9/9/9/9/9/9/9/3A1K3 r", 84, {76}},
        {"3k5/9/9/9/9/9/9/9/9/3A1K3 r fd", 84, {74, 76}}, // a revealed advisor leaves the palace
        {"3k5/9/9/9/9/9/9/9/9/3A*1K3 r", 84, {76}},
        {"3k5/9/9/9/9/2B6/9/9/9/5K3 r", 47, {63, 67}},
        {"3k5/9/9/9/9/2B6/9/9/9/5K3 r fd", 47, {27, 31, 63, 67}}, // and an elephant crosses the river
    };
    for (const auto& [text, from, targets] : cases)
        EXPECT_EQ(targetsFrom(read(text), from), targets) << text;
}

} // namespace
} // namespace sandbox::xiangqi
