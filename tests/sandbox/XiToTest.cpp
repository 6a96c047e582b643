/*
 * Plays scripted five-card matches through the sandbox server and checks the messages, the gold
 * and the results that come out. The ranking of poker hands is tested on its own first; the table
 * tests then share a fixture that deals named hands, sends moves by seat number and reads the game
 * behind the messages. A test awaits the message that ends one stage before it sends the moves of
 * the next, so the awaits and moves follow the order of the match. End results are also parsed
 * with the client's model, which ties the server's text to what the client can read.
 */
#include "SandboxFixture.h"

#include "fixtures/TemporaryHome.h"
#include "games/models/XiToModels.h"
#include "sandbox/games/BettingGame.h"
#include "sandbox/games/PokerHands.h"

namespace sandbox {
namespace {

using Z708::Core::XTEndMatchModel;

TEST(PokerHands, RanksAndComparesHands)
{
    using poker::Category;
    // Hands of two and four cards are judged too, since a match starts with two: pairs count
    // there, while a straight or a flush needs five.
    const struct {
        const char* cards;
        Category category;
    } kinds[] = {
        {"2s 7d 9h Jc Kd", Category::HighCard},
        {"2s 2d 9h Jc Kd", Category::Pair},
        {"2s 2d 9h 9c Kd", Category::TwoPairs},
        {"2s 2d 2h 9c Kd", Category::Trips},
        {"As 2d 3h 4c 5d", Category::Straight},
        {"10s Jd Qh Kc Ad", Category::Straight},
        {"Js Qd Kh Ac 2d", Category::HighCard}, // a straight does not go round the corner
        {"2h 7h 9h Jh Kh", Category::Flush},
        {"2s 2d 2h 9c 9d", Category::FullHouse},
        {"2s 2d 2h 2c 9d", Category::Quads},
        {"As 2s 3s 4s 5s", Category::StraightFlush},
        {"Ah Ad", Category::Pair},
        {"Ah Ad 3c 3d", Category::TwoPairs},
        {"4c 5c 6c 7c", Category::HighCard}, // four cards make no straight or flush
    };
    for (const auto& [cards, category] : kinds)
        EXPECT_EQ(poker::evaluate(poker::parse(cards)).category(), category) << cards;

    // EXPECT_GT fails on a tie as well. Kings over threes beat queens over jacks with an ace,
    // because the higher pair decides before the lower pair and the fifth card. The last row
    // compares hands of different length, where an extra queen does not make up for the lower
    // pair.
    const struct {
        const char *better, *worse;
    } orders[] = {
        {"2s 3d 4h 5c 6d", "As 2d 3h 4c 5d"}, // the wheel is the lowest straight
        {"Ks Kd 3h 3c 2d", "Qs Qd Jh Jc Ad"},
        {"Ks Kd 3h 3c 5d", "Kh Kc 3s 3d 4d"}, // the kicker
        {"As Kd 9h 7c 3d", "As Kd 9h 7c 2d"},
        {"3s 3d 3h 2c 2d", "2s 2d 2h Ac Ad"}, // the three decide a full house
        {"Ah Ad", "Kh Kd Qs"},
    };
    for (const auto& [better, worse] : orders)
        EXPECT_GT(poker::evaluate(poker::parse(better)), poker::evaluate(poker::parse(worse))) << better;

    // Among the seven cards the five hearts beat the three kings.
    EXPECT_EQ(poker::bestFive(poker::parse("2h 7h 9h Jh Kh Kd Ks")).category(), Category::Flush);
    EXPECT_EQ(poker::bestFive(poker::parse("9s 10d Jh Qc 2d 2h Kd")).category(), Category::Straight);
    // With two threes of a kind, the lower one serves as the pair.
    EXPECT_EQ(poker::bestFive(poker::parse("2s 2d 2h 9c 9d 9h As")).category(), Category::FullHouse);
    // No card has the rank 1; the ace is written A.
    EXPECT_THROW(poker::parse("1s"), std::invalid_argument);
}

/// Two people at a Xi To table of bet 1,000, each bringing 10,000 to it.
class XiToTable : public SandboxFixture {
protected:
    // Hands go to the seats in order, so hands[0] belongs to p1 in seat 1. A hand may name fewer
    // than five cards when the test needs no more of them fixed. An account with special gold must
    // be added before this call, because the deal already takes the buy-ins.
    std::vector<Person*> start(const std::vector<std::string>& hands)
    {
        players = deal({.game = kXiTo}, {hands});
        return players;
    }

    // Seats count from 1 and players from 0; at() throws for a seat that nobody holds. The step
    // after the send lets the server handle the move, so a refusal can be read from the view at
    // once.
    void act(int seat, int cmd, double amount = 0)
    {
        players.at(static_cast<std::size_t>(seat - 1))->send("g", {{"cmd", cmd}, {"rac", amount}});
        step();
    }

    // The table is found through p1, who must therefore be at it. A cast to a reference throws
    // when the table runs another game, instead of giving null.
    const BettingGame& game() { return dynamic_cast<const BettingGame&>(*sandbox->tableOf("p1")->game()); }
    long long tableGold(int seat) { return game().tableGold(sandbox->account(fmt::format("p{}", seat)).id); }

    std::vector<Person*> players;
};

// The numbers go out as cmd and come back in the name of the answer: a raise sent as 3 is
// announced as pm3, a fold sent as 5 as pm5.
constexpr int kRaise = 3, kCall = 1, kCheck = 4, kFold = 5;

TEST_F(XiToTable, AMatchFromTheOpeningBetToTheShowDown)
{
    // Seat 1 ends with aces and nines, seat 2 with jack high. The first card of a hand stays
    // hidden and the second is shown, so the ace of spades stands against the three of clubs.
    start({"Kh As Ad 9c 9d", "2s 3c 7d 8h Jc"});
    Person& own = *players[0];
    const JsonDocument dealt = own.await("pm0");
    EXPECT_EQ(dealt["rfp"].asInt(), 1) << "the ace shows highest";
    // A card's number is four times its rank above the two, plus its suit: the king of hearts is
    // 11 * 4 + 3 = 47, the three of clubs 1 * 4 + 1 = 5. In place of a card that the receiver may
    // not see comes 52.
    EXPECT_EQ(dealt["lc"].toString(), "[[47,48],[52,5]]") << "Kh As, and the other's 3c";
    EXPECT_EQ(dealt["upi"].at(0)["c"].asInt64(), 10'000);

    // refusedMoves runs on over the whole match, so a refused try must raise it by exactly one and
    // an accepted move must leave it alone.
    act(2, kRaise, 100);
    EXPECT_EQ(game().view().refusedMoves, 1) << "not the opener's turn";
    act(1, kRaise, 500);
    EXPECT_EQ(game().view().refusedMoves, 2) << "the opening bet is a tenth of the bet";
    act(1, kRaise, 100);
    JsonDocument action = own.await("pm3");
    EXPECT_EQ(action["np"].asInt(), 2);
    EXPECT_EQ(action["nac"].asInt(), 91);
    EXPECT_EQ(action["cfl"].asInt64(), 100);
    act(2, kRaise, 300);
    EXPECT_EQ(game().view().refusedMoves, 3) << "a bet is called, not raised";
    act(2, kCall);
    action = own.await("pm1");
    EXPECT_EQ(action["ucc"].asInt64(), 100);
    EXPECT_EQ(action["nac"].asInt(), 53);
    EXPECT_EQ(own.await("pm23")["gdt"].toString(), R"([{"c":200,"gci":0,"lpn":[1,2]}])");

    const JsonDocument next = own.await("pm26");
    EXPECT_EQ(next["lc"].toString(), fmt::format("[{},{}]", poker::parse("Ad")[0], poker::parse("7d")[0]));
    EXPECT_EQ(next["rfp"].asInt(), 1) << "the pair of aces bets first";
    EXPECT_FALSE(next["jouhc"].asBool());
    elapse(2s);
    // Seat 1 brought 10,000 and has put in 100, so 20,000 cannot be covered, while the 1,000 that
    // follows can.
    act(1, kRaise, 20'000);
    EXPECT_EQ(game().view().refusedMoves, 4) << "more than the table gold";
    act(1, kRaise, 1'000);
    act(2, kCall);
    // Two cards came with the deal and the third with the pm26 above; these rounds bring the
    // fourth and the fifth.
    for (int round = 0; round < 2; ++round) {
        own.await("pm26");
        elapse(2s);
        act(1, kCheck);
        act(2, kCheck);
    }
    const JsonDocument result = own.await("em");
    const auto rows = Z708::Core::parseModel<XTEndMatchModel>(result.toString())->getItemMatch();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->getID(), own.id);
    EXPECT_EQ(rows[0]->getWinner(), own.id);
    EXPECT_EQ(rows[0]->getGoldWinLose(), 1'100);
    EXPECT_EQ(rows[0]->getGold(), 11'100) << "the table gold after the match";
    // Two pairs are sent as type 3, and the loser's high card as type 1.
    EXPECT_EQ(rows[0]->getWinType(), 3);
    EXPECT_EQ(rows[0]->getSecretCard(), poker::parse("Kh")[0]);
    EXPECT_EQ(rows[1]->getWinType(), 1);
    EXPECT_EQ(winnings(2), (std::vector<long long>{1, -1}));
    // The buy-in stays part of the account's gold: the account is up by the gain alone, 100 +
    // 1,000, while the table gold stands at 11,100.
    EXPECT_EQ(sandbox->account("p1").gold - AccountCalls::kStartingGold, 1'100);
    EXPECT_EQ(tableGold(1), 11'100);
    EXPECT_EQ(game().view().refusedMoves, 4);
}

TEST_F(XiToTable, AFoldEndsTheMatch)
{
    start({"2s Ks", "3c 4c", "5d 6d"});
    Person& own = *players[0];
    act(1, kRaise, 100);
    act(2, kFold);
    EXPECT_EQ(own.await("pm5")["ucc"].asInt64(), 100) << "what the next player must call";
    act(3, kFold);
    const JsonDocument last = own.await("pm5");
    EXPECT_EQ(last["nac"].asInt(), 54);
    const JsonDocument result = own.await("em");
    // A win by folds has a type of its own, 10, and carries 52 in place of the winner's hidden
    // card, which the model below reports as -1.
    EXPECT_THAT(result["rmi"].asString(), testing::StartsWith(fmt::format("{},1,10000,10,52^", own.id)))
        << "the winner shows nothing";
    const auto rows = Z708::Core::parseModel<XTEndMatchModel>(result.toString())->getItemMatch();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->getID(), own.id);
    EXPECT_EQ(rows[0]->getGoldWinLose(), 0) << "nobody called the opening bet";
    EXPECT_EQ(rows[0]->getSecretCard(), -1);
    EXPECT_EQ(rows[1]->getWinType(), 0);
    EXPECT_EQ(winnings(3), (std::vector<long long>{0, 0, 0}));
}

TEST_F(XiToTable, WhatNobodyCanCallGoesBackAndTheCardsComeWithoutBets)
{
    // The account must have its 3,000 before the deal, so that the buy-in stops there and not at
    // 10,000.
    sandbox->addAccount("p2", "secret1", 3'000);
    start({"As Ad Ah 2c 3d", "Ks Kd Kh 4c 5d"});
    Person& own = *players[0];
    EXPECT_EQ(own.await("pm0")["upi"].at(1)["c"].asInt64(), 3'000) << "all that the account has";
    act(1, kRaise, 100);
    act(2, kCall);
    own.await("pm26");
    elapse(2s);
    // After the opening, seat 2 has 2,900 left, and the call takes just that. So 5,000 - 2,900 =
    // 2,100 goes back to seat 1, and the pot is 200 + 2 * 2,900 = 6,000.
    act(1, kRaise, 5'000);
    act(2, kCall);
    const JsonDocument returned = own.await("pm24");
    EXPECT_EQ(returned["pn"].asInt(), 1);
    EXPECT_EQ(returned["c"].asInt64(), 2'100);
    EXPECT_EQ(own.await("pm23")["gdt"].at(0)["c"].asInt64(), 6'000);
    EXPECT_TRUE(own.await("pm26")["jouhc"].asBool());
    // Nobody has a turn any more, so the last cards and the result come without a move from the
    // test.
    EXPECT_EQ(sandbox->view("p1").turn, 0);
    own.await("pm26");
    own.await("em");
    EXPECT_EQ(sandbox->account("p2").gold, 0);
    EXPECT_EQ(sandbox->account("p1").gold - AccountCalls::kStartingGold, 3'000);
}

TEST_F(XiToTable, TimeOutsOpenCheckAndFold)
{
    start({"2s Ks", "3c 4c", "5d 6d"});
    Person& own = *players[0];
    elapse(25s);
    EXPECT_EQ(own.await("pm3")["rac"].asInt64(), 100) << "the opening bet is made for a silent opener";
    elapse(21s);
    EXPECT_EQ(own.await("pm5")["pn"].asInt(), 2) << "who does not call folds";
    act(3, kCall);
    own.await("pm26");
    elapse(25s);
    EXPECT_EQ(own.await("pm4")["nac"].asInt(), 90) << "who need not call checks";
}

TEST_F(XiToTable, NewcomersAndReturnersSeeTheTableButNotTheHiddenCards)
{
    start({"Kh As", "2s 3c"});
    act(1, kRaise, 100);
    act(2, kCall);
    players[0]->await("pm26");

    ASSERT_TRUE(players[1]->connect());
    const JsonDocument seats = players[1]->await("gd");
    const JsonDocument snapshot = players[1]->await("recodt");
    EXPECT_FALSE(snapshot.has("iem"));
    // The third card was not fixed by the test, so the expected hand is taken from the sandbox's
    // own view.
    const std::vector<int> own = sandbox->view("p2").hands.at(2);
    // gd lists a hand from the hidden card on, recodt from the newest one, so the hidden card is
    // at index 0 here and at index 2 further down.
    EXPECT_EQ(seats["mt"].at(0)["dc"].at(0).asInt(), 52);
    EXPECT_EQ(seats["mt"].at(1)["dc"].at(0).asInt(), own[0]);
    EXPECT_EQ(snapshot["md"]["dc"].toString(), fmt::format("[{},{},{}]", own[2], own[1], own[0]))
        << "the newest card first";
    EXPECT_EQ(snapshot["dau"]["mt"].at(0)["dc"].at(2).asInt(), 52);
    EXPECT_EQ(snapshot["dau"]["gdt"].at(0)["c"].asInt64(), 200);

    Person& watcher = player("watcher", kXiTo);
    watcher.join(*sandbox->tableOf("p1"));
    const JsonDocument greeting = watcher.await("gd");
    EXPECT_EQ(greeting["mt"].at(0)["dc"].at(0).asInt(), 52);
    EXPECT_EQ(greeting["mt"].at(1)["dc"].at(0).asInt(), 52);
}

TEST_F(XiToTable, WhoWasAwayWhenTheMatchEndedIsSentTheResultOnComingBackOnce)
{
    start({"2s Ks", "3c 4c"});
    Person& away = *players[1];
    act(1, kRaise, 100);
    sandbox->cutConnection("p2");
    const JsonDocument result = players[0]->await("em"); // the away player's turn runs out: a fold
    ASSERT_TRUE(away.connect());
    EXPECT_EQ(away.await("em").toString(), result.toString()) << "a client takes no snapshot of a match that is over";

    // The first return handed the result over, so the second must not bring it again. The du
    // proves that the return was answered; without it, the missing em could just mean that nothing
    // had arrived yet.
    ASSERT_TRUE(away.connect());
    step();
    EXPECT_THAT(away.unread(), testing::AllOf(testing::Contains("du"), testing::Not(testing::Contains("em"))));
}

TEST_F(XiToTable, BuyInsStayWithinTheAccountAndTheCap)
{
    sandbox->addAccount("p2", "secret1", 25'000);
    start({"Kh As", "2s 3c"});
    Person& own = *players[0];
    own.await("pm0"); // after the two seats' own buy-ins
    // The cap holds for one buy-in and not for the table gold, which reaches 20,000 here.
    own.send("g", {{"cmd", 28}, {"uid", own.id}, {"dtc", 50'000.0}});
    EXPECT_EQ(own.await("pm28")["cdt"].asInt64(), 10'000) << "ten bets at most at an ordinary table";
    players[1]->send("g", {{"cmd", 28}, {"uid", players[1]->id}, {"dtc", 50'000.0}});
    EXPECT_EQ(own.await("pm28")["cdt"].asInt64(), 10'000);
    players[1]->send("g", {{"cmd", 28}, {"uid", players[1]->id}, {"dtc", 50'000.0}});
    EXPECT_EQ(own.await("pm28")["cdt"].asInt64(), 5'000) << "no more than the account";
    // Seat 1 shows the ace and opens, so this move of seat 2 comes out of turn and costs nothing.
    act(2, kRaise, 100);
    act(1, kRaise, 100);
    act(2, kFold);
    own.await("em");
    EXPECT_EQ(tableGold(1), 20'000) << "the opening bet came back";
    EXPECT_EQ(tableGold(2), 25'000);
}

TEST_F(XiToTable, WhoStandsUpTakesTheTableGoldAway)
{
    start({"2s Ks", "3c 4c", "5d 6d"});
    act(1, kRaise, 100);
    act(2, kFold);
    act(3, kFold);
    players[0]->await("em");
    ASSERT_EQ(tableGold(3), 10'000);
    players[2]->request(System::Stand, {});
    step();
    EXPECT_EQ(tableGold(3), 0) << "a seat taken again before the next deal brings nothing";
    EXPECT_EQ(tableGold(1), 10'000);
}

} // namespace
} // namespace sandbox
