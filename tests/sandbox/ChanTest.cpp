/*
 * Checks the rules of chắn first as plain functions on card numbers, then through games played in
 * the sandbox. In ChanTable, start deals chosen hands and stock with the first player leading, and
 * play sends a move that must be accepted; the tests then read the messages the players receive
 * and the sandbox's own view. Cards run from 0 to 99, and each four from a multiple of 4 share a
 * face, so 44 to 47 are twins. The turns and counts expected later in a test follow from its card
 * lists, so changing one card can upset them.
 */
#include "SandboxFixture.h"

#include "fixtures/TemporaryHome.h"
#include "games/models/ChanResultModels.h"
#include "sandbox/games/Chan.h"

namespace sandbox {
namespace {

using namespace chan;

// Reads numbers until the text ends or something else stands there, and silently drops the rest.
// An empty text gives an empty hand. A card is added only after a successful read, so the starting
// 0 never gets in by itself.
std::vector<int> ids(const std::string& text)
{
    std::vector<int> cards;
    std::istringstream in(text);
    for (int card = 0; in >> card;)
        cards.push_back(card);
    return cards;
}

TEST(ChanRules, JudgesPairsAndWinningHands)
{
    // Twins share card / 4: 0 and 3 do, 0 and 4 do not. From 0 come the vạn 2 to 9, from 32 the
    // chi chi, from 36 the văn and from 68 the sách. So 99 is a sách with (99 - 68) / 4 + 2 = 9,
    // while a chi chi counts as 1.
    EXPECT_TRUE(isChan(0, 3));
    EXPECT_FALSE(isChan(0, 4));
    EXPECT_TRUE(isCa(0, 36)) << "a 2 of vạn and a 2 of văn";
    EXPECT_FALSE(isCa(32, 33)) << "two chi chi are a chắn";
    EXPECT_FALSE(isCa(0, 4));
    EXPECT_EQ(numberOf(32), 1);
    EXPECT_EQ(numberOf(99), 9);

    const struct {
        const char* cards;
        bool wins;
    } hands[] = {
        {"0 1 4 5", true},
        {"0 36 4 40", true},   // two cạ
        {"0 1 2 36", true},    // a chắn and a cạ
        {"0 1 2 4 5 6", true}, // two sets of three
        {"0 1 2 3 4 5", true}, // a set of four and a chắn
        {"0 4", false},        // a 2 and a 3
        {"0 1 4", false},      // one card over
        {"0 1 4 8", false},
        {"32 33 28 29 92 93", true}, // lèo's faces, paired
        {"", true},
    };
    for (const auto& [cards, wins] : hands)
        EXPECT_EQ(isWinning(ids(cards)), wins) << cards;

    // A chíu needs the three other twins of the card. For 3 these are 0, 1 and 2; the 36 has the
    // same number but another suit, so it cannot fill the gap in the second case.
    EXPECT_EQ(chiuCards(ids("0 1 2 36"), 3), ids("0 1 2"));
    EXPECT_TRUE(chiuCards(ids("0 1 36"), 3).empty());
    EXPECT_EQ(partnerOf(ids("36 1"), 0), 1) << "a chắn before a cạ";
    EXPECT_EQ(partnerOf(ids("36 5"), 0), 36);
    EXPECT_EQ(partnerOf(ids("5"), 0), -1);
}

TEST(ChanRules, DeclaresWhatTheWinHolds)
{
    // The cards include the one won on and its partner. Each expected list has the 1; 27 joins it
    // when those two are a chắn (0 and 1) and not a cạ (0 and 36). The 20 rests on the allChan
    // flag: two rows have the same cards and differ in that flag alone. In the row with 9 and 13,
    // the cards 4, 56 and 72 form the tôm, and 28, 32 and 92 the lèo.
    const struct {
        const char* story;
        Win win;
        std::vector<int> expected;
    } cases[] = {
        {"plain, on a cạ", {.cards = ids("0 36"), .card = 36, .partner = 0}, {1}},
        {"on a chắn", {.cards = ids("0 1"), .card = 1, .partner = 0}, {1, 27}},
        {"the first card, drawn",
         {.cards = ids("0 36"), .card = 36, .partner = 0, .drawnByWinner = true, .firstCard = true},
         {1, 3, 6}},
        {"tôm and lèo", {.cards = ids("4 56 72 28 32 92"), .card = 92, .partner = 28}, {1, 9, 13}},
        {"all chắn", {.cards = ids("0 1"), .card = 1, .partner = 0, .allChan = true}, {1, 20, 27}},
    };
    for (const auto& [story, win, expected] : cases)
        EXPECT_EQ(declarationsOf(win), expected) << story;
}

/// Two players. The first, who deals, holds the 4 of văn (44), the second its twin (45). Without eating neither can
/// win on one card: each holds three 2s of different suits, and more numbers that one card cannot pair up.
const std::vector<std::string> kTwoHands = {
    "44 1 5 9 13 17 21 25 29 33 37 53 57 61 65 69 73 77 81 85",
    "45 2 6 10 14 18 22 26 30 34 38 54 58 62 66 70 74 78 82",
};

class ChanTable : public SandboxFixture {
protected:
    std::vector<Person*> start(const std::vector<std::string>& hands, const std::string& stock, std::string group = {},
                               std::string rules = "0")
    {
        auto players =
            deal({.game = kChan, .rules = rules, .group = group}, {.hands = hands, .leader = 1, .stock = stock});
        // Without this request the same answer comes by itself after a while, as the test of the
        // deal shows; asking spares the other tests that wait.
        players.front()->send("g", {{"cmd", 97}, {"chg", 1}});
        // A fatal check cannot stand here, because the method returns a value.
        EXPECT_EQ(players.front()->await("pm97")["pgf"].asInt(), 1);
        return players;
    }

    void play(Person& person, const JsonObject& move)
    {
        // Compared with the count before the move, so refusals that a test provoked earlier do not
        // matter.
        const int refused = sandbox->view(person.name).refusedMoves;
        person.send("g", move);
        elapse(100ms);
        // A failure leaves only this method; the test that called it goes on with its next move.
        ASSERT_EQ(sandbox->view(person.name).refusedMoves, refused) << move.toString();
    }
};

TEST_F(ChanTable, DealsTwentyToTheFirstAndKeepsAStockOf23)
{
    // Empty hands settle the number of players but no cards. The leader is not chosen either, so
    // it is read from pm0. The deal takes 20 + 3 * 19 = 77 of the 100 cards, which leaves 23.
    const auto players = deal({.game = kChan}, {.hands = {"", "", "", ""}});
    const JsonDocument first = players[0]->await("pm0");
    const int leader = first["pgf"].asInt();
    EXPECT_EQ(first["upi"].size(), 4u);
    for (Person* person : players) {
        const GameView view = sandbox->view(person->name);
        // A player's name is a p and the seat, so p3 finds its own hand under 3.
        EXPECT_EQ(view.hands.at(std::stoi(person->name.substr(1))).size(),
                  person->name == fmt::format("p{}", leader) ? 20u : 19u);
        EXPECT_EQ(view.elsewhere.size(), 23u) << "only the stock is left";
    }
    elapse(2s);
    EXPECT_EQ(players[0]->await("pm97")["na"].asInt(), Chan::Discard) << "answered without being asked";
    EXPECT_TRUE(sandbox->hasTurn(fmt::format("p{}", leader)));
}

TEST_F(ChanTable, EatsDrawsPassesAndPenalises)
{
    const auto players = start(kTwoHands, "90 94");
    Person& first = *players[0];
    Person& second = *players[1];
    play(first, {{"cmd", 2}, {"c", 44}});
    const JsonDocument discard = second.await("pm2");
    EXPECT_EQ(discard["np"].asInt(), 2);
    EXPECT_EQ(discard["na"].asInt(), Chan::Draw);

    // This move and the next go through send, because play would fail on their refusal. The first
    // is out of order; the second is a proper draw that the sandbox is told to turn down.
    second.send("g", {{"cmd", 5}, {"pn", 2}, {"c", 44}});
    EXPECT_TRUE(second.await("pm5").has("em")) << "nothing to pass on before drawing";
    sandbox->refuseNextMove();
    second.send("g", {{"cmd", 4}, {"pn", 2}});
    const JsonDocument refusal = second.await("pm4");
    EXPECT_FALSE(refusal["em"].asString().empty());
    EXPECT_EQ(refusal["c"].asInt(), 44) << "the true last card";
    EXPECT_EQ(refusal["pn"].asInt(), 1);

    // The c comes from the own hand and ca is the card taken. The prp names whose card that is: 1
    // for the discarded 44, and further down 2 for the 94 that the second drew and passed on.
    play(second, {{"cmd", 3}, {"pn", 2}, {"prp", 1}, {"c", 45}, {"ca", 44}});
    const JsonDocument eat = first.await("pm3");
    EXPECT_EQ(eat["lc"].toString(), "[44,45]") << "the taken card and the own";
    EXPECT_EQ(eat["na"].asInt(), Chan::Discard);
    EXPECT_FALSE(eat.has("b"));

    play(second, {{"cmd", 2}, {"c", 34}}); // a chi chi, which the first could take with its twin 33
    play(first, {{"cmd", 4}, {"pn", 1}});
    const JsonDocument drawn = second.await("pm4");
    EXPECT_EQ(drawn["c"].asInt(), 90);
    EXPECT_EQ(drawn["rct"].asInt(), 22);
    EXPECT_EQ(drawn["na"].asInt(), Chan::Pass);
    play(first, {{"cmd", 5}, {"pn", 1}, {"c", 90}}); // 90 is a 7 of sách, a cạ with the first's 21
    EXPECT_EQ(second.await("pm5")["np"].asInt(), 2);
    play(second, {{"cmd", 4}, {"pn", 2}});
    play(second, {{"cmd", 5}, {"pn", 2}, {"c", 94}});
    // 25 is an 8 of vạn and 94 an 8 of sách, hence a cạ. The b appears only now, as the earlier
    // eat had none.
    play(first, {{"cmd", 3}, {"pn", 1}, {"prp", 2}, {"c", 25}, {"ca", 94}});
    EXPECT_EQ(second.await("pm3")["b"].asInt(), 4) << "a cạ passed on, then a cạ eaten";

    const GameView view = sandbox->view("p1");
    // The first began with 20 and gave up 44 and 25; the second began with 19 and gave up 45 and
    // 34. The drawn 90 and 94 entered neither hand.
    EXPECT_EQ(view.hands.at(1).size(), 18u);
    EXPECT_EQ(view.hands.at(2).size(), 17u);
    EXPECT_TRUE(view.pile.empty());
}

TEST_F(ChanTable, ClaimsOutOfTurnFeedsThePotAndGivesBack)
{
    // The third holds three 4s of văn; the second, who is next, is asked only after the third declines.
    const auto players = start({"44 1 5 9 13 17 21 25 29 33 37 53 57 61 65 69 73 77 81",
                                "2 6 10 14 18 22 26 30 34 38 54 58 62 66 70 74 78 82 86",
                                "45 46 47 3 7 11 15 19 23 27 31 35 39 55 59 63 67 71 75"},
                               "", "", "6");
    Person& third = *players[2];
    play(*players[0], {{"cmd", 2}, {"c", 44}});
    const JsonDocument offer = third.await("pm2");
    EXPECT_EQ(offer["np"].asInt(), 3);
    EXPECT_EQ(offer["na"].asInt(), Chan::ChiuOnly);

    play(third, {{"cmd", 8}, {"pn", 3}, {"c", 44}, {"lc", JsonArray{45, 46, 47}}});
    const JsonDocument claim = players[0]->await("pm8");
    EXPECT_EQ(claim["lc"].toString(), "[45,46,47]") << "without the taken card";
    EXPECT_EQ(claim["nbc"].asInt(), 1);
    EXPECT_EQ(claim["na"].asInt(), Chan::GiveBack);
    // The order of waiting matters. The second has awaited nothing yet and so gets the pm13 of the
    // deal, while the first has already read on to pm8 and gets the later one.
    EXPECT_EQ(players[1]->await("pm13")["tvg"].asInt(), 3) << "the shares paid in at the deal, without a voice line";
    EXPECT_EQ(players[0]->await("pm13")["tvg"].asInt(), 1) << "fed by the chíu";

    play(third, {{"cmd", 6}, {"c", 3}});
    const JsonDocument given = players[1]->await("pm6");
    EXPECT_EQ(given["crv"].asInt(), 3);
    // Play goes on after the claimer, from seat 3 round to seat 1, so the second loses the turn it
    // would have had.
    EXPECT_EQ(given["np"].asInt(), 1);
    EXPECT_EQ(given["na"].asInt(), Chan::Draw);
}

TEST_F(ChanTable, ACardDrawnFromTheStockMayBeClaimedByWhoHoldsItsTwins)
{
    for (const bool claims : {true, false}) {
        SCOPED_TRACE(claims ? "claimed" : "declined");
        // Both rounds need the same untouched table, since the claim and the refusal each use up
        // the offer.
        restart({.populated = false});
        // The second draws the 4 of văn (44), whose three twins the third holds.
        const auto players = start({"48 1 5 9 13 17 21 25 29 33 37 53 57 61 65 69 73 77 81 85",
                                    "2 6 10 14 18 22 26 30 34 38 54 58 62 66 70 74 78 82 86",
                                    "45 46 47 3 7 11 15 19 23 27 31 35 39 55 59 63 67 71 75"},
                                   "44");
        Person& second = *players[1];
        Person& third = *players[2];
        // Nobody holds 49, 50 or 51, so this discard brings no claim and the second may draw at
        // once.
        play(*players[0], {{"cmd", 2}, {"c", 48}});
        play(second, {{"cmd", 4}, {"pn", 2}});
        const JsonDocument drawn = second.await("pm4");
        EXPECT_EQ(drawn["c"].asInt(), 44);
        EXPECT_EQ(drawn["np"].asInt(), 3);
        EXPECT_EQ(drawn["na"].asInt(), Chan::ChiuOnly);
        if (claims) {
            play(third, {{"cmd", 8}, {"pn", 3}, {"c", 44}, {"lc", JsonArray{45, 46, 47}}});
            const JsonDocument claim = second.await("pm8");
            EXPECT_EQ(claim["nbc"].asInt(), 2) << "taken from the drawer's row";
            EXPECT_EQ(claim["na"].asInt(), Chan::GiveBack);
            EXPECT_TRUE(sandbox->view("p1").pile.empty());
            // The three twins left the hand of 19, and nothing has been given back yet.
            EXPECT_EQ(sandbox->view("p1").hands.at(3).size(), 16u);
        } else {
            play(third, {{"cmd", 95}, {"pn", 3}});
            const JsonDocument declined = second.await("pm95");
            EXPECT_EQ(declined["np"].asInt(), 2);
            EXPECT_EQ(declined["na"].asInt(), Chan::Pass) << "the drawer plays on";
        }
    }
}

TEST_F(ChanTable, PaysTheDeclarationsOfAWin)
{
    const TemporaryHome home;
    // The second's hand is nine chắn and the 3 of văn (40); the first discards its twin.
    const std::string winning = "0 1 4 5 8 9 12 13 16 17 20 21 24 25 28 29 32 33 40";
    // The declaration may leave something out: the first row omits 3 and 27, which pm53 lists
    // below, and still counts as right. In the second row the 1 is true and so is missing from the
    // wrong text, which names only the other two; the winner then loses 1 where the first row
    // gains 5.
    const struct {
        const char* story;
        std::string group;
        std::vector<int> declared;
        std::vector<long long> bets;
        int type;
        const char* wrongText;
    } cases[] = {
        {"rightly", "", {1, 20}, {-5, 5}, 2, ""},
        {"wrongly", "", {1, 23, 10}, {1, -1}, 3, "Chíu, 2 Tôm"},
    };
    for (const auto& [story, group, declared, bets, type, wrongText] : cases) {
        SCOPED_TRACE(story);
        restart({.populated = false});
        const auto players = start({"41 42 43 46 47 50 51 54 55 58 59 62 63 66 67 70 71 74 75", winning}, "", group);
        Person& winner = *players[1];
        play(*players[0], {{"cmd", 2}, {"c", 41}});
        const JsonDocument chance = players[0]->await("pm99");
        EXPECT_EQ(chance["uid"].asInt(), winner.id);
        EXPECT_EQ(chance["c"].asInt(), 41);
        if (!group.empty()) {
            elapse(3s);
            EXPECT_THAT(winner.unread(), testing::Not(testing::Contains("pm53"))) << "waits for the button";
            winner.send("g", {{"cmd", 98}});
        }
        const JsonDocument win = players[0]->await("pm53");
        EXPECT_EQ(win["cbu"].toString(), "[40,41]");
        EXPECT_EQ(win["csl"].toString(), "[1,3,20,27]");
        // The 19 cards held and the 41 just discarded.
        EXPECT_EQ(win["lc"].size(), 20u);

        winner.send("g", {{"cmd", 96}, {"pn", 2}, {"csl", declared}});
        // Nobody has drawn, so the whole stock is still there to be shown.
        EXPECT_EQ(players[0]->await("pm55")["lc"].size(), 23u);
        const JsonDocument end = players[0]->await("em");
        // Reading the message with the client's own model checks the field names and layout as
        // well as the values.
        const auto result = Z708::Core::parseModel<Z708::Core::EndMathChanModel>(end.toString());
        EXPECT_EQ(result->getTypeU(), type);
        EXPECT_EQ(result->getUserID_U(), winner.id);
        EXPECT_FALSE(result->getResultStr().empty());
        EXPECT_EQ(result->listNick.size(), 2u);
        EXPECT_EQ(result->getCuocSai(), wrongText) << "named as the client names them";
        players[0]->await("du");
        EXPECT_EQ(winnings(2), bets);
    }
}

TEST_F(ChanTable, AnEmptyStockIsADraw)
{
    const TemporaryHome home;
    const auto players = start(kTwoHands, "");
    play(*players[0], {{"cmd", 2}, {"c", 44}});
    // Nobody eats: whoever has the turn draws, or passes the drawn card on, until the stock runs out.
    for (int moves = 0; sandbox->view("p1").turn != 0; ++moves) {
        // The 23 cards of the stock allow at most 23 draws and 23 passes, 46 moves in all, so this
        // bound only stops a game that fails to end.
        ASSERT_LT(moves, 60);
        const int seat = sandbox->view("p1").turn;
        // Draws and passes alternate strictly because neither hand holds three twins, so no chíu
        // can step in between.
        const bool draws = moves % 2 == 0;
        // Seats count from 1 and the vector from 0.
        play(*players[seat - 1], {{"cmd", draws ? 4 : 5}, {"pn", seat}});
    }
    EXPECT_EQ(players[0]->await("pm55")["lc"].size(), 0u);
    const auto result = Z708::Core::parseModel<Z708::Core::EndMathChanModel>(players[0]->await("em").toString());
    EXPECT_EQ(result->getTypeU(), 0);
    EXPECT_TRUE(result->getResultStr().empty());
    EXPECT_EQ(result->listNick.size(), 2u) << "the detail lines make it a result";
    EXPECT_EQ(winnings(2), (std::vector<long long>{0, 0}));
}

TEST_F(ChanTable, ASnapshotRebuildsTheTable)
{
    const auto players = start(kTwoHands, "90");
    play(*players[0], {{"cmd", 2}, {"c", 44}});
    play(*players[1], {{"cmd", 3}, {"pn", 2}, {"prp", 1}, {"c", 45}, {"ca", 44}});
    play(*players[1], {{"cmd", 2}, {"c", 34}});

    // Connecting again in the middle of the game is what brings the snapshot.
    ASSERT_TRUE(players[0]->connect());
    const JsonDocument snapshot = players[0]->await("recodt");
    const JsonReader match = snapshot["mt"];
    // The first sees its own hand, 20 cards less the 44. The stock further down is still 23, as
    // the second ate instead of drawing.
    EXPECT_EQ(match["c"].size(), 19u);
    EXPECT_EQ(match["cp"].asInt(), 1);
    EXPECT_EQ(match["na"].asInt(), Chan::Draw);
    EXPECT_EQ(match["lcard"].asInt(), 34);
    EXPECT_EQ(match["prp"].asInt(), 2);
    EXPECT_EQ(match["rct"].asInt(), 23);
    // Index 1 is the second player: the eaten pair is kept as a group of its own, apart from the
    // discarded 34.
    EXPECT_EQ(match["upi"].at(1)["ccl"].toString(), "[[44,45]]");
    EXPECT_EQ(match["upi"].at(1)["bct"].toString(), "[34]");
}

} // namespace
} // namespace sandbox
