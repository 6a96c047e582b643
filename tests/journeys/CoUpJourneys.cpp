#include "journeys/TableFrameJourney.h"
#include "sandbox/games/CoUp.h"
#include "ui/tables/chess/CoUpScene.h"

namespace {

class CoUpJourney : public TableFrameJourney {
protected:
    /// Sits down as player 1, red, opposite a bot that moves only through `botMoves`, and waits for the first move.
    void sitAtTable()
    {
        sandbox.setBotPace(std::chrono::hours(1));
        join({.game = sandbox::kCoUp, .bots = 1, .turnSeconds = 10});
        await("the first move", [this] { return served->isPlaying() && game().view().turn != 0; });
        settle();
    }

    const CoUpScene& table() const { return dynamic_cast<const CoUpScene&>(*screen()); }
    const sandbox::CoUp& game() const { return dynamic_cast<const sandbox::CoUp&>(*served->game()); }

    Vec2 cellOnScreen(int index) const
    {
        const Cell& cell = *table().board().cells.at(static_cast<std::size_t>(index));
        return table().find<Sprite>("banco_1")->toWorld(cell.getPosition());
    }

    const Chess* pieceAt(int index) const
    {
        const auto found = std::ranges::find(table().pieces(), index, &Chess::getIndex);
        return found == table().pieces().end() ? nullptr : found->get();
    }
};

TEST_F(CoUpJourney, AFaceDownPieceMovesAsItsSquareAndShowsItsFace)
{
    sitAtTable();
    ASSERT_EQ(table().pieces().size(), 32U);
    EXPECT_EQ(pieceAt(64)->getChessSprite().picture().name(), "res/cotuong/do.png") << "face down";
    EXPECT_EQ(pieceAt(85)->getChessSprite().picture().name(), "res/cotuong/7_do.png") << "the general is open";
    EXPECT_EQ(table().clocks().first, "10 : 00");
    advance(30);
    EXPECT_TRUE(seats().bottom().isTurnTimerRunning()) << "a move may take a minute of a ten-minute match";

    const int truePiece = game().position().at(64).piece;
    tapAt(cellOnScreen(64)); // moves as the cannon of its square
    tapAt(cellOnScreen(67));
    settle();
    advance(0.5F);
    ASSERT_NE(pieceAt(67), nullptr);
    EXPECT_EQ(pieceAt(67)->getChessValue(), truePiece);
    EXPECT_EQ(pieceAt(67)->getChessSprite().picture().name(), Chess::pictureOf(truePiece, 2, false));
    EXPECT_EQ(pieceAt(67)->getIsChessFlip(), 0);
    advance(3);
    EXPECT_NE(table().clocks().second, "10 : 00") << "the opponent's clock runs";
    EXPECT_EQ(table().clocks().first, "9 : 30") << "the stopped clock shows its new time only when it runs again";
    screenshot("coup/revealed");

    EXPECT_FALSE(table().find<Button>("Button_XinThua")->isVisible()) << "not on the opponent's turn";
}

} // namespace
