/*
 * Plays Lieng at sandbox tables and compares what the screen shows with the server's own view of
 * the match. Seat 0 on the screen is the player's own when seated, whatever `me().seat` is on the
 * server, and a card that lies face down reads as 52. The lost-connection tests check that the
 * client rebuilds its table from what the server says on return.
 */
#include "journeys/BettingJourney.h"
#include "journeys/InBothShapes.h"

namespace {

using LiengJourney = BettingJourney;

TEST_F(LiengJourney, AMatchIsPlayedFromTheDealToTheResult)
{
    sitAt(GameId::Lieng);
    advance(3);
    const std::vector<int> own = served->game()->view().hands.at(me().seat);
    EXPECT_EQ(shownCards(0), own) << "the own cards lie face up, as dealt";
    EXPECT_EQ(shownCards(1), (std::vector{52, 52, 52}));
    playMatch();
}

using LiengStages = BettingStages;
INSTANTIATE_IN_BOTH_SHAPES(LiengStages);

TEST_P(LiengStages, EveryStageOfAMatch)
{
    lookAtEveryStage(GameId::Lieng, "lieng");
}

TEST_P(LiengStages, AWatchersView)
{
    lookAsAWatcher(GameId::Lieng, 6, "lieng");
}

} // namespace

namespace {

TEST_F(LiengJourney, ATopUpDuringTheMatchReachesTheSeatAndTheServer)
{
    sitAt(GameId::Lieng);
    topUpDuringTheMatch("lieng");
}

TEST_P(LiengStages, ALostConnectionMidRoundComesBackToTheSameCardsPotsAndTurn)
{
    sitAt(GameId::Lieng);
    // The connection is lost on the player's turn, when cards, stakes and buttons are all on the
    // table to be restored.
    await(
        "the own turn", [this] { return ownTurnShows(); }, 60);
    loseConnection();
    picture("lieng/reconnected");
    // Taken after the return, since the match may have moved on in the meantime.
    const sandbox::GameView truth = served->game()->view();
    EXPECT_EQ(shownCards(0), truth.hands.at(me().seat));
    for (int seat = 1; seat < seats().size(); ++seat)
        if (seats()[seat].playerNumber > 0) {
            EXPECT_EQ(shownCards(seat), (std::vector{52, 52, 52})) << seat;
        }
    EXPECT_TRUE(find("Panel_GroupCoin_1")) << "the stakes are in the first pot";
    // The turn may have passed during the outage, so the buttons are held against the server's
    // turn and not simply expected.
    EXPECT_EQ(ownTurnShows(), truth.turn == me().seat);
    playMatch();
}

// Buttons are used while the cards still fly, and the end of the deal must not bring them back.
// With the bot slowed to an hour, the turn cannot return to the player by itself, so buttons after
// the tap would be stale ones.
TEST_F(LiengJourney, ADealCutShortByALostConnectionLeavesTheTurnAsItStands)
{
    sitAt(GameId::Lieng, 1);
    playMatch();
    sandbox.setBotPace(std::chrono::hours(1)); // the turn stays with the bot once it has it
    await(
        "the deal in which the player bets first", [this] { return served->isPlaying(); }, 30);
    // The rest of the test makes sense only if the player bets first in this second match.
    ASSERT_EQ(served->game()->view().turn, me().seat);
    sandbox.cutConnection(kPlayer);
    await("a new connection", [this] { return !me().isAway(); });
    ASSERT_TRUE(waitUntil([this] { return find("Button_NotBid") != nullptr; }, 0.5F)) << "while the cards fly";
    tap("Button_NotBid");
    advance(5); // longer than the deal takes
    EXPECT_EQ(ownTurnShows(), served->game()->view().turn == me().seat);
    EXPECT_EQ(sandbox.view(kPlayer).refusedMoves, 0);
}

TEST_F(LiengJourney, ASnapshotOfAnEndedMatchShowsItsResultAndOneWithNeitherChangesNothing)
{
    sitAt(GameId::Lieng);
    playMatch();
    // Kept before the connection goes, to be compared with what the return shows.
    const std::vector<int> hand = served->game()->view().hands.at(me().seat);
    loseConnection();
    // A new match would have dealt other cards and made the comparison with `hand` meaningless.
    ASSERT_FALSE(served->isPlaying());
    advance(2);
    EXPECT_EQ(shownCards(0), hand) << "the result is shown again";
    EXPECT_TRUE(cardPanel(0).child("text")) << "with the hand's name";

    const int scene = sceneId();
    // This snapshot carries neither a running match nor a result.
    receive("recodt", {{"uid", ownId()}, {"isp", true}});
    EXPECT_EQ(sceneId(), scene);
}

TEST_F(LiengJourney, AWatcherSeesThreeBacksAPlayerAndNoBuyIn)
{
    join({.game = GameId::Lieng, .bots = 6});
    await(
        "a match", [this] { return served->isPlaying(); }, 30);
    advance(5);
    EXPECT_FALSE(find("Button_ChangeGold"));
    EXPECT_FALSE(find("Button_FlipCard"));
    // Starts at 0, unlike the loop for a seated player: a watcher has no cards of their own to
    // see.
    for (int seat = 0; seat < seats().size(); ++seat)
        EXPECT_EQ(shownCards(seat), (std::vector{52, 52, 52})) << seat;
    screenshot("lieng/watching");
    await(
        "the end of the match", [this] { return !served->isPlaying(); }, 180);
    advance(2);
    EXPECT_FALSE(shownCards(0).empty());
    EXPECT_NE(shownCards(0).front(), 52) << "the hands are shown at the end";
}

} // namespace
