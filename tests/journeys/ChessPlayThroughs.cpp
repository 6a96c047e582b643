#include "journeys/PlayThroughJourney.h"
#include "journeys/TappedMoves.h"
#include "sandbox/games/CoUp.h"
#include "ui/framework/dialogs/DialogNotifyLayer.h"
#include "ui/tables/chess/CoUpScene.h"

#include <cstdio>

namespace {

namespace xiangqi = sandbox::xiangqi;

constexpr int kPieces = 16;
/// How far the running match clock may be from the server's: a tick, and the time an event takes to arrive.
constexpr int kClockSlack = 2;

struct ChessRun {
    const char* name;
    int game;
    unsigned seed;
    bool watches = false;
};

/// Plays whole games of either chess table: each move chosen at random from the server's legal ones and made by
/// touching the piece and its target. After every event the board, the pieces taken and the turn are held against
/// the sandbox, and at Co Up the running match clock too.
class ChessPlayThrough : public ChessMoves<PlayThroughJourney>, public testing::WithParamInterface<ChessRun> {
protected:
    ChessPlayThrough() { seedMoves(GetParam().seed); }

    const ChessTableScene& table() const { return chessTable(); }
    const sandbox::ChessGame& game() const { return chessGame(); }

    /// Every point: "." empty, the piece's code, or "?" for a face-down piece; blue in letters from "a".
    std::string shownTable() override
    {
        std::string points(xiangqi::kPoints, '.');
        for (const RefPtr<Chess>& piece : table().pieces())
            points.at(static_cast<std::size_t>(piece->getIndex())) =
                pointText(piece->getChessValue(), piece->getChessColor(), piece->getIsChessFlip() != 0);
        return points;
    }
    std::string servedTable() override { return servedPoints(); }

    /// How many pieces the panel beside the board counts as taken from the opponent, and at Co Tuong, where every kind
    /// has its own slot, as lost.
    std::string shownHand() const override
    {
        const int took = panelCount(1, GetParam().game == GameId::CoUp ? 12 : 6);
        return GetParam().game == GameId::CoUp ? fmt::format("took {}", took)
                                               : fmt::format("took {} lost {}", took, panelCount(2, 6));
    }
    std::string servedHand() override
    {
        // A spectator sees the pieces that player 1 took.
        const int own = me().seat == 2 ? xiangqi::Blue : xiangqi::Red;
        const int took = kPieces - onBoard(own == xiangqi::Red ? xiangqi::Blue : xiangqi::Red);
        return GetParam().game == GameId::CoUp ? fmt::format("took {}", took)
                                               : fmt::format("took {} lost {}", took, kPieces - onBoard(own));
    }

    bool makeMove() override
    {
        if (GetParam().game == GameId::CoUp && served->isPlaying())
            checkClock();
        return !GetParam().watches && tapMove();
    }

    float eventSeconds() const override { return 1.0F; } // a piece slides before it is taken

private:
    int onBoard(int colour) const
    {
        int count = 0;
        for (int point = 0; point < xiangqi::kPoints; ++point)
            count += game().position().at(point).colour == colour;
        return count;
    }

    int panelCount(int panel, int slots) const
    {
        int count = 0;
        const auto* sprites = table().find<Node>(fmt::format("Panel_Chess_{}", panel));
        for (int slot = 1; slot <= slots; ++slot) {
            const auto* sprite = sprites->find<Sprite>(fmt::format("Sprite_{}", slot));
            if (!sprite || !sprite->isVisible())
                continue;
            const auto* badge = sprite->find<Sprite>("Sprite_Status");
            count += badge && badge->isVisible() ? std::stoi(badge->find<Label>("Text")->text()) : 1;
        }
        return count;
    }

    /// The clock of the player to move runs down from what the server had left him when his turn began.
    void checkClock()
    {
        const int turn = sandbox.view(kPlayer).turn;
        if (turn != std::exchange(clockTurn_, turn))
            clockSince_ = now();
        if (turn == 0 || me().seat < 1 || now() - clockSince_ < kAnswerSeconds)
            return;
        const auto& coUp = dynamic_cast<const sandbox::CoUp&>(game());
        const double left = std::chrono::duration<double>(coUp.clockOf(turn)).count() - (now() - clockSince_);
        const auto [bottom, top] = dynamic_cast<const CoUpScene&>(table()).clocks();
        const std::string& shown = turn == me().seat ? bottom : top;
        int minutes = 0, seconds = 0;
        ASSERT_EQ(std::sscanf(shown.c_str(), "%d : %d", &minutes, &seconds), 2) << shown;
        EXPECT_NEAR(minutes * 60 + seconds, left, kClockSlack) << "seat " << turn << " shows " << shown;
    }

    int clockTurn_ = 0;
    double clockSince_ = 0;
};

TEST_P(ChessPlayThrough, TheScreenAgreesWithTheServerAfterEveryEvent)
{
    constexpr int kMatches = 2;
    sandbox.setGold(kPlayer, 700'000); // below a million the seat shows every digit
    sandbox.setBotPace(std::chrono::seconds(1));
    join({.game = GetParam().game, .bots = GetParam().watches ? 2 : 1, .turnSeconds = 10});
    const Tally tally = playThrough(kMatches, GetParam().seed);
    RecordProperty("tally", fmt::format("{} events, {} moves, {} cuts", tally.events, tally.moves, tally.cuts));
    if (GetParam().watches)
        EXPECT_EQ(tally.moves, 0);
    else
        EXPECT_GT(tally.moves, 4 * kMatches);
    EXPECT_GT(tally.cuts, 0);
}

INSTANTIATE_TEST_SUITE_P(Chess, ChessPlayThrough,
                         testing::Values(ChessRun{"CoTuong1", GameId::CoTuong, 1},
                                         ChessRun{"CoTuong2", GameId::CoTuong, 2},
                                         ChessRun{"CoTuongWatched", GameId::CoTuong, 3, true},
                                         ChessRun{"CoUp1", GameId::CoUp, 1}, ChessRun{"CoUp2", GameId::CoUp, 2},
                                         ChessRun{"CoUpWatched", GameId::CoUp, 3, true}),
                         [](const auto& run) { return run.param.name; });

} // namespace
