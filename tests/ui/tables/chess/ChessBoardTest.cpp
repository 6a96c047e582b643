/*
 * Checks how board cells become points on the screen, how a single piece moves and changes its
 * face, and which targets the board lists for a piece. Cells are numbered by row, nine to a row,
 * so index 64 is row 7, column 1. chessPointOf turns that number into a point for a given viewer,
 * and the pieces, the cells and the lay() helper all take their places from it.
 */
#include "ui/tables/chess/ChessBoard.h"

#include "ui/framework/FrameworkTest.h"

namespace {

/// The bottom-right point of the board picture, where a table's layout puts "Node_1".
constexpr Vec2 kCorner{280 + 4 * kChessPitch, 312 - 4.5 * kChessPitch};

class Board : public FrameworkTest {
protected:
    /// The opening on the board picture, as that player sees it.
    std::vector<RefPtr<Chess>> lay(int playerNo, Vec2 at)
    {
        auto* board = screen->add<Sprite>({.at = at}, "res/cotuong/banco.png");
        std::vector<RefPtr<Chess>> pieces;
        // Empty cells hold 0 and get no piece. The first five rows, index 0 to 44, belong to
        // player 1 and the other five to player 2.
        for (int index = 0; index < ChessRules::kCells; ++index) {
            if (ChessRules::CHESS[index] == 0)
                continue;
            auto piece = makeRef<Chess>(ChessRules::CHESS[index], index <= 44 ? 1 : 2, index, "4");
            piece->setPosition(chessPointOf(index, playerNo, kCorner));
            board->addChild(&piece->getChessSprite());
            pieces.push_back(piece);
        }
        return pieces;
    }
};

TEST_F(Board, EachPlayerSeesHisOwnPiecesAtTheBottom)
{
    EXPECT_EQ(chessPointOf(0, 2, kCorner), kCorner);
    EXPECT_EQ(chessPointOf(8, 2, kCorner), Vec2(kCorner.x - 8 * kChessPitch, kCorner.y)) << "column 0 on the right";
    // Player 1 sees the board turned by half: cell 0 moves from the bottom right corner to the top
    // left, 8 columns across and 9 rows up.
    EXPECT_EQ(chessPointOf(0, 1, kCorner), Vec2(kCorner.x - 8 * kChessPitch, kCorner.y + 9 * kChessPitch));
    EXPECT_EQ(chessPointOf(0, 0, kCorner), chessPointOf(0, 1, kCorner)) << "a spectator watches from player 1's side";

    lay(1, {284, 320});
    lay(2, {852, 320});
    advance(0.1F);
    screenshot("chess/board-both-sides");
}

TEST_F(Board, APieceSlidesToItsTargetAndShowsItsFaceWhenTurnedUp)
{
    auto piece = makeRef<Chess>(5, 2, 64, "4", 1);
    screen->addChild(&piece->getChessSprite());
    EXPECT_EQ(piece->getChessSprite().tag(), 64);
    piece->setPosition({100, 100});
    piece->move({300, 100});
    advance(0.1F);
    // The previous position changes on arrival, not at the start of the move, so until then it
    // still names the point the piece left.
    EXPECT_EQ(piece->getPreviousPosition(), Vec2(100, 100)) << "still on its way";
    advance(0.3F);
    EXPECT_EQ(piece->getPreviousPosition(), Vec2(300, 100));
    EXPECT_EQ(piece->getChessSprite().z(), 0);

    piece->setValueChess(6, 0);
    piece->setIndexChess(67);
    // Changing the index also changes the tag of the sprite; the row follows from it, as 67 / 9
    // gives 7.
    EXPECT_EQ(piece->getChessSprite().tag(), 67);
    EXPECT_EQ(piece->getRow(), 7);
    EXPECT_EQ(Chess::pictureOf(6, 2, false), "res/cotuong/6_do.png");
    EXPECT_EQ(Chess::pictureOf(6, 1, true), "res/cotuong/xanh.png");
}

TEST_F(Board, TheBoardListsTheTargetsOfItsCells)
{
    ChessBoard board;
    // A board without cells answers with no targets.
    EXPECT_THAT(board.getCellCanMove(Chess(6, 2, 81, "4"), 1), testing::IsEmpty());
    for (int index = 0; index < ChessRules::kCells; ++index)
        board.cells.push_back(makeRef<Cell>(true, chessPointOf(index, 1, kCorner), index,
                                            ChessRules::CHESS[index] ? (index <= 44 ? 1 : 2) : 0,
                                            ChessRules::CHESS[index]));
    // From 81, row 9 and column 0, the piece can go up to 72 and 63. The next cell, 54, holds a
    // piece of its own side, and so does 82 beside it.
    EXPECT_THAT(board.getCellCanMove(Chess(6, 2, 81, "4"), 1), testing::ElementsAre(63, 72));
    // The column comes first and the row second: (4, 9) is index 85. Column 9 lies off the board,
    // so the next call gives null.
    EXPECT_EQ(board.getCell(4, 9)->getValueChess(), 7);
    EXPECT_EQ(board.getCell(9, 0), nullptr);
    EXPECT_TRUE(board.cells[40]->getRect().contains(board.cells[40]->getPosition() + Vec2(24, -24)));
}

} // namespace
