/*
 * Ranks three-card hands directly through Lieng::handOf, then plays matches over the players'
 * connections with the cards fixed beforehand. The table tests send numbered moves in turn order,
 * wait for the message each should bring and compare its fields. One match runs to its result,
 * where gold is counted in stakes; the other breaks off so that a player can reconnect in the
 * middle.
 */
#include "SandboxFixture.h"

#include "games/models/LiengModels.h"
#include "sandbox/games/Lieng.h"

namespace sandbox {
namespace {

using Kind = Lieng::Kind;

TEST(LiengHands, NamesAndOrdersHands)
{
    // Points are the last digit of the sum, with the ace as one and ten to king as nothing: 9 + 8
    // + 4 = 21 gives 1, and three fives make 15, hence 5.
    const struct {
        const char* cards;
        Kind kind;
        int points;
    } hands[] = {
        {"9s 8d 4h", Kind::Points, 1}, {"As 10d Kh", Kind::Points, 1}, {"Js Jd Qh", Kind::Anh, 0},
        {"Ah 2d 3c", Kind::Lieng, 6},  {"Js Qd Kh", Kind::Lieng, 0},   {"Qs Kd Ah", Kind::TopLieng, 1},
        {"5s 5d 5h", Kind::Sap, 5},    {"Ks Ad 2h", Kind::Points, 3}, // no lieng round the corner
    };
    for (const auto& [cards, kind, points] : hands) {
        const Lieng::Hand hand = Lieng::handOf(poker::parse(cards));
        EXPECT_EQ(hand.kind, kind) << cards;
        EXPECT_EQ(hand.points, points) << cards;
    }
    // Within a kind the points decide, so 2-3-4 with 9 beats A-2-3 with 6; when those tie as well,
    // the suit of the highest card does.
    const struct {
        const char *better, *worse;
    } orders[] = {
        {"2s 2d 2h", "Qs Kd Ah"},  {"Qs Kd Ah", "Js Qd Kh"},   {"2s 3d 4h", "Ah 2d 3c"}, {"Js Qd Kh", "Js Jd Qh"},
        {"Js Jd Qh", "9s 10d Kh"}, {"9s 10d Kh", "8s 10h Kc"}, {"4h 3d 2s", "4s 3h 2c"}, // the four of hearts
    };
    for (const auto& [better, worse] : orders)
        EXPECT_GT(Lieng::handOf(poker::parse(better)).value, Lieng::handOf(poker::parse(worse)).value) << better;
}

class LiengTable : public SandboxFixture {
protected:
    void act(Person& person, int cmd, double amount = 0)
    {
        person.send("g", {{"cmd", cmd}, {"rac", amount}});
        step();
    }
};

constexpr int kCall = 2, kRaise = 4, kCheck = 5, kFold = 6;

TEST_F(LiengTable, StakesThenOneRoundOfBetsThenTheHands)
{
    const auto players = deal({.game = kLieng}, {{"9s 8d 4h", "2s 2d 2h", "Js Qd Kh"}});
    Person &first = *players[0], &second = *players[1], &third = *players[2];
    const JsonDocument start = first.await("pm0");
    EXPECT_EQ(start["dp"].asInt(), 1);
    EXPECT_EQ(start["upi"].at(0)["c"].asInt64(), 9'000) << "the table gold less the stake";
    const JsonDocument dealt = second.await("pm1");
    EXPECT_EQ(dealt["fprc"].asInt(), 2) << "the player after the dealer";
    // A card is its rank, counted from the two, times four plus its suit in the order s, c, d, h,
    // so 2d is 0 * 4 + 2 = 2. The value 52, one past the last card, hides a card from this
    // receiver.
    EXPECT_EQ(dealt["lc"].toString(), "[[52,52,52],[0,2,3],[52,52,52]]");
    EXPECT_EQ(dealt["ty"].asInt(), 5);
    EXPECT_EQ(dealt["p"].asInt(), 6);

    act(second, kRaise, 3'000);
    const JsonDocument raise = first.await("pm4");
    EXPECT_EQ(raise["np"].asInt(), 3);
    EXPECT_EQ(raise["nac"].asInt(), 91);
    act(third, kCall);
    act(first, kFold);
    EXPECT_EQ(first.await("pm6")["nac"].asInt(), 53);

    const JsonDocument result = first.await("em");
    EXPECT_TRUE(result["suc"].asBool());
    auto rows = Z708::Core::parseModel<Z708::Core::LiengEndMatchModel>(result.toString())->getItemMatch();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->getID(), second.id);
    EXPECT_EQ(rows[0]->getWinner(), second.id);
    EXPECT_EQ(rows[0]->getWinType(), 5);
    ASSERT_EQ(rows[0]->listGroupCoin.size(), 1u);
    // Three stakes of 1,000 and two bets of 3,000 make the pot.
    EXPECT_EQ(rows[0]->listGroupCoin[0]->getCoin(), 9'000);
    EXPECT_EQ(rows[0]->listGroupCoin[0]->getGroupCoinIndex(), 0);
    EXPECT_EQ(rows[1]->getWinType(), 7) << "folded";
    EXPECT_EQ(rows[2]->getWinType(), 3);
    // The first loses the stake, the third stake and call, 1 + 3 = 4, and the second gains both.
    EXPECT_EQ(winnings(3), (std::vector<long long>{-1, 5, -4}));

    ASSERT_TRUE(third.connect());
    const JsonDocument after = third.await("recodt");
    EXPECT_FALSE(after.has("mt"));
    EXPECT_EQ(after["DataResult"]["rd"].size(), 3u) << "the last result, shown again";
}

TEST_F(LiengTable, AReturnerSeesOwnCardsAndWhoseTurnItIs)
{
    const auto players = deal({.game = kLieng}, {{"9s 8d 4h", "2s 2d 2h"}});
    act(*players[1], kCheck);
    ASSERT_TRUE(players[0]->connect());
    const JsonDocument snapshot = players[0]->await("recodt");
    EXPECT_EQ(snapshot["mt"]["lc"].toString(), "[28,26,11]");
    EXPECT_EQ(snapshot["mt"]["cp"].asInt(), 1);
    EXPECT_EQ(snapshot["mt"]["nac"].asInt(), 90);
    EXPECT_EQ(snapshot["mt"]["gdt"].at(0)["c"].asInt64(), 2'000);
    EXPECT_EQ(snapshot["mt"]["upi"].at(1)["dc"].toString(), "[52,52,52]");
    // The clock runs on during the reconnection, so anything from 16,000 to 24,000 passes.
    EXPECT_NEAR(snapshot["mt"]["tr"].asInt(), 20'000, 4'000);
}

} // namespace
} // namespace sandbox
