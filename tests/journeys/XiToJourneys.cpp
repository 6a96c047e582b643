/*
 * Plays Xi To through the screen and holds the cards, gold and dialogs shown there against the
 * sandbox's own view of the match. XiToJourney runs a test in one window and XiToStages in both
 * shapes. Most tests sit down or join through the fixture, after which served is the sandbox's
 * table and me() the player at it; a test that enters through the lobby must set served itself
 * before using it. Two tests stop the bots and feed in messages written by hand, to reach states
 * that play seldom gives.
 */
#include "journeys/BettingJourney.h"
#include "journeys/InBothShapes.h"
#include "ui/framework/dialogs/DialogNotifyDataLayer.h"
#include "ui/tables/common/BettingSeat.h"
#include "ui/tables/common/ChangeGoldLayer.h"

#include <ranges>

namespace {

using XiToJourney = BettingJourney;

TEST_F(XiToJourney, AMatchIsPlayedFromTheDealToTheResult)
{
    sitAt(GameId::XiTo);
    advance(3);
    const std::vector<int> own = served->game()->view().hands.at(me().seat);
    // A hand dealt as 7, 20 is thus expected on the screen as 20, 7.
    EXPECT_EQ(shownCards(0), (std::vector{own[1], own[0]})) << "the first card lies right of the second";
    playMatch();
}

using XiToStages = BettingStages;
INSTANTIATE_IN_BOTH_SHAPES(XiToStages);

TEST_P(XiToStages, EveryStageOfAMatch)
{
    lookAtEveryStage(GameId::XiTo, "xito");
}

TEST_P(XiToStages, AWatchersView)
{
    lookAsAWatcher(GameId::XiTo, 5, "xito");
}

} // namespace

namespace {

TEST_F(XiToJourney, FromTheLobbyANewPlayerSitsIsOfferedTheBuyInAndIsDealtIn)
{
    sandbox.addTable({.game = GameId::XiTo, .bots = 2});
    enterLobby(GameId::XiTo);
    tapWhenReady("quickJoin");
    awaitScene(SceneId::XiTo);
    await("the buy-in", [this] { return find<ChangeGoldLayer>() != nullptr; });
    // The server brings ten bets to the table of its own accord as it deals, which closes the dialog. The room's
    // terms neither cover the dialog nor, once the match has begun, the first round.
    bool covered = false;
    // The condition runs again and again during the wait, so covered keeps any moment at which the
    // terms were seen, even if they have gone by the end.
    await("the buy-in closed by the server", [&] {
        covered = covered || find<DialogNotifyDataLayer>();
        return !find<ChangeGoldLayer>();
    });
    EXPECT_FALSE(covered) << "the room's terms lay over the buy-in";
    // The player came in through the lobby, so the table is looked up only now that he is seated.
    served = sandbox.tableOf(kPlayer);
    ASSERT_TRUE(served);
    await(
        "the deal", [this] { return served->isPlaying(); }, 30);
    await("the own cards", [this] { return shownCards(0).size() == 2 && shownCards(0).back() != -1; });
    EXPECT_EQ(seats().bottom().child<Label>("gold")->text(), "10,000");
    advance(1);
    EXPECT_FALSE(find<DialogNotifyDataLayer>());
}

TEST_P(XiToStages, TheRoomsTermsFollowABuyInPutAway)
{
    sandbox.addTable({.game = GameId::XiTo, .bots = 2});
    enterLobby(GameId::XiTo);
    tapWhenReady("quickJoin");
    awaitScene(SceneId::XiTo);
    await("the buy-in", [this] { return find<ChangeGoldLayer>() != nullptr; });
    // Gives the terms time to open wrongly over the buy-in before their absence is checked.
    advance(0.5F);
    ASSERT_TRUE(find<ChangeGoldLayer>());
    EXPECT_FALSE(find<DialogNotifyDataLayer>());
    tap("Button_Close");
    await(
        "the room's terms", [this] { return find<DialogNotifyDataLayer>() != nullptr; }, 1);
    look("xito/terms-after-buyin"); // once the terms have opened
    EXPECT_TRUE(tryTap(find("Button_ChangeGold")))
        << "the terms are there to read and keep nothing on the table from a tap";
    ASSERT_TRUE(find<ChangeGoldLayer>());
    settle();
    EXPECT_FALSE(find<DialogNotifyDataLayer>()) << "the terms give way to the buy-in";
}

TEST_P(XiToStages, ALostConnectionMidRoundComesBackToTheSameCardsAndTurn)
{
    sitAt(GameId::XiTo);
    // The cut comes while the own turn shows, so that there is a turn to bring back.
    await(
        "the own turn", [this] { return ownTurnShows(); }, 60);
    loseConnection();
    picture("xito/reconnected");
    // Read after the reconnection, since the match may have moved on meanwhile. For the same
    // reason the turn is compared with this view below and not simply expected to be the player's.
    const sandbox::GameView truth = served->game()->view();
    EXPECT_EQ(shownCards(0), truth.hands.at(me().seat)) << "a snapshot lays the hand in the order dealt";
    // Display seat 0 is the player's own, checked above. An empty seat has no player number above
    // 0 and is passed over.
    for (int seat = 1; seat < seats().size(); ++seat)
        if (const int playerNo = seats()[seat].playerNumber; playerNo > 0) {
            const std::vector<int> shown = shownCards(seat);
            ASSERT_EQ(shown.size(), truth.hands.at(playerNo).size()) << seat;
            EXPECT_EQ(shown.front(), BettingSeat::kHiddenCard) << "the first card stays hidden";
            EXPECT_TRUE(
                std::ranges::equal(shown | std::views::drop(1), truth.hands.at(playerNo) | std::views::drop(1)));
        }
    EXPECT_EQ(ownTurnShows(), truth.turn == me().seat);
    playMatch();
}

TEST_F(XiToJourney, ASnapshotWithoutTheOwnRecordShowsWhatItHas)
{
    // At this pace the bot makes no move during the test, so nothing from the match changes what
    // the message sets up.
    sandbox.setBotPace(std::chrono::hours(1));
    sitAt(GameId::XiTo, 1);
    // Two sit at the table, in seats 1 and 2, so the bot has the one that is not the player's.
    const sandbox::User& bot = *served->userAt(me().seat == 1 ? 2 : 1);
    // The message names no turn and has just one record for each player, which differ in "pst": 0
    // for the player and 1 for the bot, who is shown as folded.
    receive("recodt", {{"dau", JsonObject{{"mt", JsonArray{JsonObject{{"uid", ownId()},
                                                                      {"pn", me().seat},
                                                                      {"pos", me().seat},
                                                                      {"pst", 0},
                                                                      {"dc", JsonArray{20, 52}}},
                                                           JsonObject{{"uid", bot.id()},
                                                                      {"pn", bot.seat},
                                                                      {"pos", bot.seat},
                                                                      {"pst", 1},
                                                                      {"dc", JsonArray{33, 52}}}}}}}});
    EXPECT_EQ(shownCards(0), (std::vector{52, 20}));
    EXPECT_TRUE(cardPanel(0).child("secretCard")) << "the rebuilt hidden card can be turned at the end";
    EXPECT_TRUE(cardPanel(1).child("text")) << "a player who folded shows it";
    EXPECT_FALSE(ownTurnShows());
}

TEST_F(XiToJourney, AnEndOfMatchTurnsTheHiddenCardAndPutsEachRecordsGoldOnItsSeat)
{
    sandbox.setBotPace(std::chrono::hours(1));
    sitAt(GameId::XiTo, 1);
    advance(3);
    const sandbox::User& bot = *served->userAt(me().seat == 1 ? 2 : 1);
    // Both hands are read while the match still stands, before the message below ends it.
    const std::vector<int> own = served->game()->view().hands.at(me().seat);
    const std::vector<int> bots = served->game()->view().hands.at(bot.seat);
    // Two cards each: a match that ended early names no hand.
    const std::string rmi =
        fmt::format(R"({},{},12345,1,{}^{}|{},{},7000,2,52^{}#{}#{{"lpn":[{}],"lc":[{}]}}#)", ownId(), me().seat,
                    own[0], own[1], bot.id(), bot.seat, bots[1], ownId(), bot.seat, bots[0]);
    // In the text, the player's record carries 12345 and the bot's 7000. The bot's record has 52
    // in place of its first card; the card itself, bots[0], follows in "lc", with the bot's seat
    // in "lpn", and that is the number the hidden card must take on.
    receive("em", {{"du", ownId()},
                   {"suc", true},
                   {"rmi", rmi},
                   {"rd", JsonArray{JsonArray{ownId(), 300, 0, 1, 0, "a"}, JsonArray{bot.id(), -300, 0, 1, 0, "b"}}}});
    advance(1.5F);
    EXPECT_EQ(seats().bottom().child<Label>("gold")->text(), "12,345") << "each record's gold goes to its own seat";
    const Node* hidden = seats().getPlayerWithUserId(bot.id())->parent()->child("Panel_Card")->child("secretCard");
    ASSERT_TRUE(hidden);
    EXPECT_EQ(hidden->tag(), bots[0]) << "the hidden card is turned";
    for (const RefPtr<Node>& card : cardPanel(0).children())
        EXPECT_EQ(card->color(), colors::kWhite) << "a short hand is not dimmed";
    EXPECT_FALSE(seats().bottom().parent()->child("text")) << "and has no name";
}

TEST_F(XiToJourney, ATopUpDuringTheMatchReachesTheSeatAndTheServer)
{
    sitAt(GameId::XiTo);
    topUpDuringTheMatch("xito");
}

TEST_F(XiToJourney, AWatcherSeesTheMatchButNoBuyIn)
{
    // The five bots leave no seat free, so the player watches, and the loop below can expect a
    // player on every seat.
    join({.game = GameId::XiTo, .bots = 5});
    await(
        "a match", [this] { return served->isPlaying(); }, 30);
    advance(4);
    EXPECT_FALSE(find("Button_ChangeGold"));
    EXPECT_FALSE(screen()->child(DialogTag::BuyIn));
    const sandbox::GameView truth = served->game()->view();
    for (int seat = 0; seat < seats().size(); ++seat) {
        const int playerNo = seats()[seat].playerNumber;
        ASSERT_GT(playerNo, 0) << seat;
        // The hidden card lies right of the first open one, and the later cards follow.
        std::vector<int> dealt = truth.hands.at(playerNo);
        ASSERT_GE(dealt.size(), 2U) << seat;
        dealt[0] = BettingSeat::kHiddenCard;
        // A hand dealt as 7, 20, 33 becomes 20, hidden, 33.
        std::swap(dealt[0], dealt[1]);
        EXPECT_EQ(shownCards(seat), dealt) << seat;
    }
    screenshot("xito/watching");
    // The watcher stays through the end of this match and into the next deal. The bots play at
    // their usual pace, hence the long limit.
    await(
        "the next match", [this] { return !served->isPlaying(); }, 180);
    await(
        "the next deal", [this] { return served->isPlaying(); }, 30);
}

} // namespace
