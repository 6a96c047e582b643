/*
 * Plays Tien Len at a table with fixed hands and checks what the players are told, who has the
 * turn and what the hand costs. Several tests run a short list of moves first and then try one odd
 * step: a refused card, a time-out, someone leaving, a late chop or a reconnection. Peeking at
 * unread messages leaves them in place, while awaiting one drops those before it, and some checks
 * depend on that difference.
 */
#include "SandboxFixture.h"

#include "fixtures/TemporaryHome.h"
#include "games/models/TLMNModels.h"

namespace sandbox {
namespace {

using testing::ElementsAre;
using TienLenTable = SandboxFixture;

TEST_F(TienLenTable, PaysByPlacesCardsChopsAndLeftovers)
{
    // In the row by the card, seat 2 is left with three cards and seat 3 with one, so seat 1 gets
    // 3 + 1 = 4. In the last row nobody has gone out yet: the chopped two costs seat 1 nothing in
    // the end, since seat 2, chopped in turn, bears the chain.
    const struct {
        const char* story;
        const char* rules;
        std::vector<std::string> hands, moves;
        std::vector<long long> bets;
    } cases[] = {
        {"four places",
         "1,0",
         {"3c 9s", "4s 10s", "5s Js", "6s 7s"},
         {"1 3c", "2 4s", "3 5s", "4 6s", "1 9s", "2 10s", "3 Js"},
         {2, 1, -1, -2}},
        {"last holds a red two", "1,0", {"3c 9s", "4s 2h"}, {"1 3c", "2 4s", "1 9s"}, {3, -3}},
        {"frozen with a black two", "1,0", {"3c 9s", "4s 5s", "6s 2s"}, {"1 3c", "2 4s", "3", "1 9s"}, {6, -1, -5}},
        {"out on the three of spades", "1,0", {"3s 4c Ah", "5s 6s"}, {"1 4c", "2 5s", "1 Ah", "2", "1 3s"}, {3, -3}},
        {"by the card", "2,0", {"3c 9s", "4s 5s 7s 8d", "6s 6d"}, {"1 3c", "2 4s", "3 6s", "1 9s"}, {4, -3, -1}},
        {"the last chopped pays the chain",
         "1,0",
         {"2h Ks", "3s 3c 4s 4c 5s 5c 9s", "7s 7c 7d 7h 9d"},
         {"1 2h", "2 3s 3c 4s 4c 5s 5c", "3 7s 7c 7d 7h", "1", "2"},
         {0, -5, 5}},
    };
    for (const auto& [story, rules, hands, moves, bets] : cases) {
        SCOPED_TRACE(story);
        restart({.populated = false});
        run(deal({.rules = rules}, {hands, 1}), moves);
        EXPECT_EQ(winnings(hands.size()), bets);
    }
}

TEST_F(TienLenTable, RefusesWhatIsNotLegalAndKeepsTheHand)
{
    const auto players = deal({}, {{"3c 4d 4h 9h", "5s 6s"}});
    Person& opener = *players[0];
    const JsonDocument dealt = opener.await("pm0");
    // No leader is given, so the lowest card dealt, 3c with id 1, must be part of the first play.
    EXPECT_EQ(dealt["cfp"].asInt(), 1);
    EXPECT_EQ(namesIn(dealt["lc"]), "3c 4d 4h 9h");
    EXPECT_FALSE(dealt["upi"].at(1).has("c"));

    // In order: a pair without the 3c, two cards that form no play, a card not held, one card
    // twice, an id past the pack's last, 51, and no cards. They go out as raw ids because play
    // takes cards by name.
    for (const JsonArray& cards :
         {JsonArray{6, 7}, JsonArray{1, 6}, JsonArray{0, 1}, JsonArray{1, 1}, JsonArray{1, 52}, JsonArray{}}) {
        opener.send("g", {{"cmd", 2}, {"c", cards}});
        EXPECT_TRUE(opener.await("pm2").has("em")) << cards.toString();
    }
    // Whoever leads may not pass.
    opener.pass();
    EXPECT_TRUE(opener.await("pm2").has("em"));
    players[1]->play("5s");
    EXPECT_TRUE(players[1]->await("pm2").has("em"));
    sandbox->refuseNextMove();
    opener.play("3c");
    EXPECT_TRUE(opener.await("pm2").has("em"));
    EXPECT_EQ(sandbox->handOf("p1"), "3c 4d 4h 9h");

    opener.play("3c");
    // The refusals above were read, so just the play and the next turn are left.
    EXPECT_THAT(opener.unread(), ElementsAre("pm2", "pm10"));
}

TEST_F(TienLenTable, TimeOutsLeadTheLowestCardAndPass)
{
    const auto players = deal({}, {{"5d 9h", "Ks As"}, 1});
    EXPECT_EQ(players[0]->await("pm0")["cfp"].asInt(), -1);
    // Just short of the 20 seconds of a turn, so nothing has been led yet.
    elapse(19s);
    EXPECT_EQ(sandbox->pileAt("p1"), "");
    EXPECT_EQ(namesIn(players[0]->await("pm2")["lc"]), "5d");
    EXPECT_TRUE(players[0]->await("pm3")["ier"].asBool());

    players[0]->await("pm5");
    elapse(3s);
    EXPECT_THAT(players[0]->unread(), ElementsAre("pm6", "pm7", "em", "sys12", "sys12"));
}

TEST_F(TienLenTable, TheLeadIsInheritedFromWhoWentOutOrLeft)
{
    const auto players = deal({}, {{"3c Ah", "4s 8s 9d", "5s 8d 9h", "6s 7s"}, 1});
    run(players, {"1 3c", "2 4s", "3 5s", "4 6s", "1 Ah", "2", "3"});
    Person& last = *players[3];
    // Empties the inbox: awaiting the first unread message takes exactly that one.
    while (last.unread().size() > 0)
        last.await(last.unread().front());
    // Seat 1 is out, so when this last pass ends the round the lead falls to the next seat, 2, and
    // when 2 leaves, to 3.
    run(players, {"4"});
    EXPECT_EQ(last.await("pm10")["ihno"].asInt(), 2);

    players[1]->send("lrbu");
    EXPECT_THAT(last.unread(), ElementsAre("pm4", "pm10", "sys11", "sys45"));
    EXPECT_EQ(last.await("pm10")["ihno"].asInt(), 3);
}

TEST_F(TienLenTable, FourPairsTakeTheTurnEvenAfterPassing)
{
    const std::string fourPairs = "5s 5c 6s 6c 7s 7c 8s 8c";
    const auto players = deal({}, {{"3c 4d 9d", fourPairs + " 2h", "2s Ks", "Js Qs"}, 1});
    run(players, {"1 3c", "2", "3 2s"});
    EXPECT_TRUE(players[1]->await("pm100")["iab"].asBool());
    // Seat 1 holds no four pairs, so its claim changes nothing and seat 4 keeps the turn.
    players[0]->send("g", {{"cmd", 101}});
    EXPECT_TRUE(sandbox->hasTurn("p4"));

    players[1]->send("g", {{"cmd", 101}});
    // Having claimed the turn with four pairs, seat 2 may not use it for the 2h, though that would
    // otherwise beat the 2s.
    players[1]->play("2h");
    EXPECT_EQ(sandbox->pileAt("p2"), "2s");
    run(players, {"2 " + fourPairs, "3", "4", "1"});
    const JsonDocument chop = players[0]->await("pm8");
    EXPECT_EQ(chop.toString(), R"({"cmd":8,"cuter":2,"cutee":3,"cwi":1000,"clo":-1000})");
}

TEST_F(TienLenTable, WhoPassedSitsOutTheRound)
{
    const std::vector<std::string> hands = {"9s 9h Qc Qd 5c", "2d Ah Ad Ks Qs 10h 8h 6s 4c 4s 3h", "Jc Jh 7c 7d 5d"};
    const struct {
        const char* story;
        std::vector<std::string> moves;
        const char* leader;
    } cases[] = {
        {"answered, then passed by the one who led", {"1 9s 9h", "2", "3 Jc Jh", "1"}, "p3"},
        {"answered, then beaten by the one who led", {"1 9s 9h", "2", "3 Jc Jh", "1 Qc Qd", "3"}, "p1"},
        {"a new round after everyone passed", {"1 9s 9h", "2", "3", "1 Qc Qd"}, "p2"},
    };
    for (const auto& [story, moves, leader] : cases) {
        SCOPED_TRACE(story);
        restart({.populated = false});
        const auto players = deal({.rules = "2,0"}, {hands, 1});
        run(players, moves);
        EXPECT_TRUE(sandbox->hasTurn(leader));
        // The pair of aces would beat any pile here, so a refusal can only come from seat 2 not
        // having the turn.
        const int refused = sandbox->view("p2").refusedMoves;
        players[1]->play("Ah Ad");
        EXPECT_EQ(sandbox->view("p2").refusedMoves, refused + (std::string_view(leader) == "p2" ? 0 : 1));
    }
}

TEST_F(TienLenTable, APassAsTheTurnTimesOutCountsOnce)
{
    const auto players = deal({.rules = "2,0"}, {{"9s 9h Js Jd 5c", "Ah Ad 4c 4s", "Jc Jh 7c 7d"}, 1});
    run(players, {"1 9s 9h"});
    players[0]->await("pm10");
    // The turn lasts 20 seconds, so the pass comes in its last 50 ms and the steps after it cross
    // the moment of the time-out.
    elapse(20s - 50ms);
    ASSERT_TRUE(sandbox->hasTurn("p2"));
    players[1]->pass();
    elapse(100ms);
    EXPECT_TRUE(sandbox->hasTurn("p3"));
    const std::vector<std::string> unread = players[0]->unread();
    EXPECT_EQ(std::ranges::count(unread, "pm3"), 1);
    EXPECT_EQ(std::ranges::count(unread, "pm10"), 1);
    // Seat 2 stays out after its pass, so seat 1's pass ends the round and seat 3 leads on an
    // empty pile.
    run(players, {"3 Jc Jh", "1"});
    EXPECT_TRUE(sandbox->hasTurn("p3"));
    EXPECT_EQ(sandbox->pileAt("p3"), "");
}

TEST_F(TienLenTable, TheClientReadsTheInstantWinnerFirst)
{
    const TemporaryHome home;
    const auto players = deal({}, {{"", "3c 4s 5s 6s 7s 8s 9s 10s Js Qs Ks As Ah", ""}});
    EXPECT_EQ(players[0]->await("pm1")["aw"].asInt(), 2);
    const auto result = Z708::Core::parseModel<Z708::Core::EndMatchModel>(players[0]->await("em").toString());
    const auto winner = result->getItemMatch().at(0);
    EXPECT_EQ(winner->getName(), "p2");
    EXPECT_EQ(winner->getPlayerNo(), 2);
    EXPECT_EQ(winner->getGoldWinLose(), 8'000);
    EXPECT_GT(winner->getAutoWin(), 0);
}

TEST_F(TienLenTable, ASnapshotShowsOnlyTheOwnHandAndNamesTheTurn)
{
    const auto players = deal({}, {{"3c 9s", "4s 10s"}, 1});
    Person& away = *players[1];
    sandbox->cutConnection("p2");
    run(players, {"1 3c"});
    elapse(5s);
    ASSERT_TRUE(away.connect());
    const JsonDocument snapshot = away.await("recodt");
    EXPECT_EQ(snapshot["mt"]["lc"].asString(), "1");
    // Five of the turn's 20 seconds passed while seat 2 was away.
    EXPECT_NEAR(snapshot["mt"]["tor"].asInt(), 15'000, 200);
    EXPECT_FALSE(snapshot["mt"]["upi"].at(0).has("c"));
    EXPECT_EQ(namesIn(snapshot["mt"]["upi"].at(1)["c"]), "4s 10s");
    EXPECT_EQ(snapshot["mt"]["cp"].asInt(), 2);

    run(players, {"2 4s", "1 9s"});
    // Once the hand is over, the same message brings its results, one row for each of the two
    // players.
    elapse(3s);
    ASSERT_TRUE(away.connect());
    EXPECT_EQ(away.await("recodt")["DataResult"]["rd"].size(), 2U);
}

} // namespace
} // namespace sandbox
