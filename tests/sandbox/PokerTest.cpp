/*
 * Plays scripted poker hands with fixed hole cards and board, and checks the messages, the pots
 * and the gold. Each action goes through act, which sends a command and lets the table take a
 * step, and the awaited messages are then read in the order they were sent. The amounts build on
 * each other from the blinds to the showdown, so changing one bet changes the pots and pay-outs
 * expected later. The end result is also parsed with the game's own model, which ties the message
 * format to the code that reads it.
 */
#include "SandboxFixture.h"

#include "games/models/PokerModels.h"
#include "sandbox/games/PokerHands.h"

namespace sandbox {
namespace {

using Z708::Core::PokerEndMatchModel;

class PokerTable : public SandboxFixture {
protected:
    void act(Person& person, int cmd, double amount = 0)
    {
        person.send("g", {{"cmd", cmd}, {"rac", amount}});
        step();
    }

    // The count belongs to the table, not to p1: a refused raise by the other player shows here
    // too. It grows through the test, so the expected value is the number of refusals so far.
    int refused() { return sandbox->view("p1").refusedMoves; }
};

constexpr int kAskDeal = 1, kCall = 2, kRaise = 4, kCheck = 5;

TEST_F(PokerTable, BlindsBetsRaisesAndASplitPot)
{
    // Both play the straight on the board.
    const auto players = deal({.game = kPoker}, {.hands = {"2s 3d", "2c 3h"}, .board = "10s Jd Qh Kc Ad"});
    Person &dealer = *players[0], &big = *players[1];
    const JsonDocument start = dealer.await("pm0");
    EXPECT_EQ(start["dp"].asInt(), 1);
    EXPECT_EQ(start["sbd"].toString(), R"({"pn":1,"abc":500})") << "two players: the dealer posts the small blind";
    EXPECT_EQ(start["bbd"].toString(), R"({"pn":2,"abc":1000})");
    EXPECT_EQ(start["upi"].at(1)["c"].asInt64(), 10'000) << "before the blinds";

    act(dealer, kAskDeal);
    const JsonDocument holes = dealer.await("pm1");
    // Ids count the ranks from the two upwards, four suits to a rank in the order s, c, d, h: 2s
    // is 0 and 3d is 4 + 2 = 6. The other hand is sent as 52, which stands for a hidden card.
    EXPECT_EQ(holes["lc"].toString(), "[[0,6],[52,52]]");
    EXPECT_EQ(holes["cp"].asInt(), 1);
    act(dealer, kCall);
    const JsonDocument call = big.await("pm2");
    EXPECT_EQ(call["cc"].asInt64(), 500);
    EXPECT_EQ(call["nac"].asInt(), 90) << "the big blind may still raise";
    act(big, kCheck);
    EXPECT_EQ(dealer.await("pm23")["gdt"].at(0)["c"].asInt64(), 2'000);

    const JsonDocument flop = dealer.await("pm26");
    EXPECT_EQ(
        poker::names(std::vector<int>{flop["lc"].at(0).asInt(), flop["lc"].at(1).asInt(), flop["lc"].at(2).asInt()}),
        "10s Jd Qh");
    EXPECT_EQ(flop["cp"].asInt(), 2) << "after the flop, the first after the dealer";
    elapse(4s);
    act(big, kRaise, 500);
    EXPECT_EQ(refused(), 1) << "a raise is a bet at least";
    act(big, kRaise, 1'000);
    // The amount is all that the player puts in, call included: 3,000 covers the 1,000 to call and
    // raises by 2,000. The answer of 3,000 below would cover those 2,000 and raise by just 1,000,
    // less than the raise before it, and is refused.
    act(dealer, kRaise, 3'000);
    EXPECT_EQ(refused(), 1) << "a raise may be raised";
    EXPECT_EQ(big.await("pm4")["cfl"].asInt64(), 1'000) << "what the dealer must call";
    EXPECT_EQ(big.await("pm4")["cfl"].asInt64(), 2'000);
    act(big, kRaise, 3'000);
    EXPECT_EQ(refused(), 2) << "a re-raise is as large as the raise before it";
    act(big, kCall);
    // The two passes are for the fourth and fifth board cards. Each must await its own pm26 before
    // the checks, and the player after the dealer acts first.
    for (int street = 0; street < 2; ++street) {
        dealer.await("pm26");
        elapse(3s);
        act(big, kCheck);
        act(dealer, kCheck);
    }
    const JsonDocument result = dealer.await("em");
    const auto rows = Z708::Core::parseModel<PokerEndMatchModel>(result.toString())->getItemMatch();
    ASSERT_EQ(rows.size(), 2u);
    // Each player put in 1,000 before the flop and 3,000 after it, so the pot is 8,000. Both play
    // the same five cards, get 4,000 back and end with no gain or loss.
    for (const auto& row : rows) {
        EXPECT_EQ(row->getGoldWinLose(), 0);
        EXPECT_EQ(row->getWinType(), 5);
        EXPECT_EQ(poker::names(row->listCard), "10s Jd Qh Kc Ad") << "the five that make the hand";
        ASSERT_EQ(row->listGroupCoin.size(), 1u);
        EXPECT_EQ(row->listGroupCoin[0]->getCoin(), 4'000) << "half the pot";
    }
    EXPECT_EQ(dealer.await(R"(pm"tosg")")["to"].asInt(), 7'000);
    EXPECT_EQ(winnings(2), (std::vector<long long>{0, 0}));
}

TEST_F(PokerTable, AllInsMakeSidePotsAndShowTheHandsEarly)
{
    // The third player has 8,000 against 10,000 for the others, so the bets split into 3 x 8,000 =
    // 24,000 for all three and 2 x 2,000 = 4,000 for the first two.
    sandbox->addAccount("p3", "secret1", 8'000);
    const auto players = deal({.game = kPoker}, {.hands = {"Ah Ad", "Kh Kd", "7s 7d"}, .board = "2s 7c 9d 3h 4s"});
    Person& dealer = *players[0];
    const JsonDocument start = dealer.await("pm0");
    EXPECT_EQ(start["sbd"]["pn"].asInt(), 2);
    EXPECT_EQ(start["bbd"]["pn"].asInt(), 3);
    EXPECT_EQ(dealer.await("pm1")["cp"].asInt(), 1) << "dealt unasked";
    act(dealer, kRaise, 10'000);
    act(*players[1], kCall);
    act(*players[2], kCall);
    EXPECT_EQ(dealer.await("pm23")["gdt"].toString(),
              R"([{"c":24000,"gci":0,"lpn":[1,2,3]},{"c":4000,"gci":1,"lpn":[1,2]}])");
    const JsonDocument flop = dealer.await("pm26");
    EXPECT_TRUE(flop["jouhc"].asBool());
    // With all three all in nobody is left to act, so no seat has the turn and the rest of the
    // board comes without commands.
    EXPECT_EQ(flop["cp"].asInt(), 0);
    EXPECT_THAT(flop["cards"].asString(), testing::StartsWith("1;"));
    // After the board that names every hand: a table shows one reveal a match, and this one shows only its own.
    const JsonDocument shown = dealer.await("pm30");
    // Each seat number appears twice, once for each of its hole cards.
    EXPECT_EQ(shown["lpn"].toString(), "[1,1,2,2,3,3]");
    const auto rows = Z708::Core::parseModel<PokerEndMatchModel>(dealer.await("em").toString())->getItemMatch();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->getWinType(), 4) << "three sevens take the main pot";
    EXPECT_EQ(rows[0]->listGroupCoin.at(0)->getCoin(), 24'000);
    EXPECT_EQ(rows[1]->listGroupCoin.at(0)->getGroupCoinIndex(), 1) << "the aces take the side pot";
    // Winnings are counted in thousands here. The aces paid 10,000 and took back the side pot of
    // 4,000, which gives -6; the kings lost the full 10,000.
    EXPECT_EQ(winnings(2), (std::vector<long long>{-6, -10}));
    EXPECT_EQ(sandbox->account("p3").gold, 24'000);
    EXPECT_EQ(refused(), 0);
}

TEST_F(PokerTable, AReturnerGetsTheBoardAndTheDealer)
{
    const auto players = deal({.game = kPoker}, {.hands = {"2s 3d", "2c 3h"}, .board = "10s Jd Qh Kc Ad"});
    act(*players[0], kAskDeal);
    act(*players[0], kCall);
    act(*players[1], kCheck);
    players[0]->await("pm26");
    // A true result means that the old session is taken up again, so no sign-in follows, and the
    // table and the snapshot arrive unasked.
    ASSERT_TRUE(players[1]->connect());
    const JsonDocument table = players[1]->await("gd");
    EXPECT_EQ(table["dp"].asInt(), players[0]->id) << "a user id";
    EXPECT_EQ(table["gc"].size(), 3u);
    const JsonDocument snapshot = players[1]->await("recodt");
    EXPECT_TRUE(snapshot["isp"].asBool());
    // The same key means two things: in gd it is the dealer's user id, in the snapshot the
    // dealer's seat number. The cards are the returner's own, 2c as 1 and 3h as 7.
    EXPECT_EQ(snapshot["mt"]["dp"].asInt(), 1);
    EXPECT_EQ(snapshot["mt"]["lc"].toString(), "[1,7]");
    EXPECT_EQ(snapshot["mt"]["gdt"].at(0)["c"].asInt64(), 2'000);
}

} // namespace
} // namespace sandbox
