/*
 * Checks which cells a chess piece may move to on a board of 90 cells, stored row by row with nine
 * to a row. A Board holds the pieces, a Mover says which piece moves from where, and Rules carry
 * the player and whether Co Up is played. getCellCanMove lists the targets and checkMove judges a
 * single one, both by these indices; displayIndex turns an index only for showing it.
 */
#include "games/rules/ChessRules.h"

#include <gmock/gmock.h>

namespace Z708::Core::ChessRules {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

Board openingBoard()
{
    // Cells 0 to 44 are the five rows of colour 1 and the rest those of colour 2; the river runs
    // between them.
    Board board(kCells);
    for (int index = 0; index < kCells; ++index)
        if (CHESS[index] != 0)
            board[index] = {CHESS[index], index <= 44 ? 1 : 2};
    return board;
}

/// Pieces on an empty board, as index, piece and colour.
Board boardWith(std::initializer_list<std::array<int, 3>> pieces)
{
    Board board(kCells);
    for (const auto& [index, value, color] : pieces)
        board[index] = {value, color};
    return board;
}

// Takes value and colour from the board, so the index must lie on it and the mover cannot disagree
// with its cell.
Mover at(const Board& board, int index, bool faceDown = false)
{
    return {index, board[index].value, board[index].color, faceDown};
}

TEST(ChessRules, ListsTheTargetsOfTheOpening)
{
    // Player 1 moves colour 2 from the high indices, as ownColor says. The lists are compared in
    // order, ascending by index. The horse at 82 reaches 63 and 65 but not 75, because the
    // elephant at 83 stands at its leg.
    const Board board = openingBoard();
    const struct {
        int playerNo, index;
        std::vector<int> targets;
    } cases[] = {
        // The blue horse at 1 is taken over the screen at 19, and is listed where 19 would be.
        {1, 64, {1, 28, 37, 46, 55, 63, 65, 66, 67, 68, 69, 73}},
        {1, 82, {63, 65}},
        {1, 83, {63, 67}},
        {1, 85, {76}},
        {1, 84, {76}},
        {1, 81, {63, 72}},
        {1, 54, {45}},
        {2, 25, {16, 20, 21, 22, 23, 24, 26, 34, 43, 52, 61, 88}}, // blue sees the same from the other side
        {2, 31, {40}},
    };
    for (const auto& [playerNo, index, targets] : cases)
        EXPECT_THAT(getCellCanMove(board, at(board, index), {playerNo}), ElementsAreArray(targets))
            << "player " << playerNo << " at " << index;
}

TEST(ChessRules, FollowsEachPiecesOwnRule)
{
    // For the horse at 40, the pieces at 39 and 49 each close two targets: 29 and 47 on the left,
    // 57 and 59 below. The cannon at 63 has its screen at 45 and meets its own soldier at 27, so
    // the chariot at 9 behind that stays out of reach.
    const struct {
        const char* story;
        Board board;
        int index;
        Rules rules;
        bool faceDown;
        std::vector<int> targets;
    } cases[] = {
        {"a horse blocked at its legs, by either colour",
         boardWith({{40, Ma, 2}, {39, Tot, 1}, {49, Tot, 2}}),
         40,
         {1},
         false,
         {21, 23, 33, 51}},
        {"a cannon whose piece beyond the screen is its own takes nothing",
         boardWith({{63, Phao, 2}, {45, Tot, 1}, {27, Tot, 2}, {9, Xe, 1}}),
         63,
         {1},
         false,
         {54, 64, 65, 66, 67, 68, 69, 70, 71, 72, 81}},
        {"a soldier at home steps forward only", boardWith({{58, Tot, 2}}), 58, {1}, false, {49}},
        {"a soldier across the river also steps aside", boardWith({{31, Tot, 2}}), 31, {1}, false, {22, 30, 32}},
        {"the enemy general is an ordinary capture",
         boardWith({{13, Xe, 2}, {4, Tuong, 1}}),
         13,
         {1},
         false,
         {4, 9, 10, 11, 12, 14, 15, 16, 17, 22, 31, 40, 49, 58, 67, 76, 85}},
        {"the general keeps to its palace", boardWith({{66, Tuong, 2}}), 66, {1}, false, {67, 75}},
        {"a face-up elephant crosses the river at Co Up",
         boardWith({{47, Bo, 2}}),
         47,
         {1, true},
         false,
         {27, 31, 63, 67}},
        {"a face-down one does not", boardWith({{47, Bo, 2}}), 47, {1, true}, true, {63, 67}},
        {"nor does one at Co Tuong", boardWith({{47, Bo, 2}}), 47, {1}, false, {63, 67}},
        {"a face-up advisor leaves the palace at Co Up", boardWith({{84, Si, 2}}), 84, {1, true}, false, {74, 76}},
        {"a face-down one keeps to it", boardWith({{84, Si, 2}}), 84, {1, true}, true, {76}},
    };
    for (const auto& [story, board, index, rules, faceDown, targets] : cases)
        EXPECT_THAT(getCellCanMove(board, at(board, index, faceDown), rules), ElementsAreArray(targets)) << story;
}

TEST(ChessRules, ReadsOnlyTheCellsThatExist)
{
    // The mover is written out here because at would read a cell that an empty board does not
    // have.
    EXPECT_THAT(getCellCanMove({}, {40, Xe, 2}, {1}), IsEmpty());
    Board shortBoard = boardWith({{4, Ma, 1}});
    shortBoard.resize(12); // of the horse's targets only 11 is on the list
    EXPECT_THAT(getCellCanMove(shortBoard, at(shortBoard, 4), {2}), ElementsAre(11));
    std::vector<int> captures;
    // 90 is one past the last cell. A refused move must also leave the list of captures untouched.
    EXPECT_FALSE(checkMove(openingBoard(), {64, Phao, 2}, 90, {1}, captures));
    EXPECT_FALSE(checkMove(openingBoard(), {64, Phao, 2}, -1, {1}, captures));
    EXPECT_THAT(captures, IsEmpty());
}

TEST(ChessRules, TurnsTheBoardForPlayerOneAndSpectators)
{
    EXPECT_EQ(displayIndex(0, 2), 0);
    // Turning maps an index to 89 - index, so 0 becomes 89 and 85 becomes 4.
    EXPECT_EQ(displayIndex(0, 1), 89);
    EXPECT_EQ(displayIndex(85, 0), 4);
    // Only player 1 has colour 2; any other number tested, even -1, gives colour 1.
    EXPECT_EQ(ownColor(1), 2);
    EXPECT_EQ(ownColor(2), 1);
    EXPECT_EQ(ownColor(-1), 1);
}

} // namespace
} // namespace Z708::Core::ChessRules
