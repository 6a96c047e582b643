/*
 * Checks the Phom rules first as plain functions, then through matches at a sandbox table whose
 * hands and stock are fixed in advance. In the table tests start deals the cards, numbered
 * commands or passing time drive the turns, and the messages sent to the players are read back by
 * kind. The scripts depend on their order: each draw takes the next card of the stock, so a move
 * added or left out shifts the cards of all later draws. The move helper also checks that the
 * table refused nothing, so a request that is meant to be refused is sent directly.
 */
#include "SandboxFixture.h"

#include "sandbox/games/PhomRules.h"

namespace sandbox {
namespace {

using phom::parse;

std::string phomNames(const JsonReader& ids)
{
    std::vector<int> cards;
    ids.get(cards);
    return phom::names(Cards::fromIds(cards).value());
}

// The ids come in the order of the parsed set, not in the order written, and the names read back
// are sorted too: a meld sent as "4c 4d 4s" returns as "4s 4c 4d". Expected strings must therefore
// be written in sorted order.
JsonArray idsOf(std::string_view names)
{
    JsonArray ids;
    for (const int card : parse(names).ids())
        ids.add(card);
    return ids;
}

TEST(PhomHouseRules, KnowMeldsAndTheBestWayToLayThemDown)
{
    const struct {
        const char* cards;
        bool meld;
    } melds[] = {
        {"As 2s 3s", true},        {"Qs Ks As", false}, // the ace is low only
        {"5s 5c 5d 5h", true},     {"5s 5c", false},     {"4s 5c 6d", false},
        {"9h 10h Jh Qh Kh", true}, {"9h 10h Qh", false},
    };
    for (const auto& [cards, meld] : melds)
        EXPECT_EQ(phom::isMeld(parse(cards)), meld) << cards;

    // What matters is the points left over, not the number of melds or cards laid. In the first
    // row the run leaves two aces, 2 points, while the set would leave 2s 3s, 5 points. In the
    // third the run of four leaves two sevens, 14 points, while the set would leave 5s 6s 8s, 19
    // points.
    const struct {
        const char* hand;
        const char* loose;
    } arrangements[] = {
        {"As Ac Ad 2s 3s", "Ac Ad"},    // the run of the ace leaves fewer points than the set
        {"7s 7c 7d 7h 8s 9s", ""},      // three sevens, and the fourth in the run
        {"5s 6s 7s 7c 7d 8s", "7c 7d"}, // the long run leaves fewer points than the set
        {"Kh Qd Jc", "Jc Qd Kh"},
    };
    for (const auto& [hand, loose] : arrangements)
        EXPECT_EQ(phom::names(phom::arrange(parse(hand)).loose), loose) << hand;

    // Joining works in a chain: 8s fits 4s 5s 6s only once 7s has extended the run, while 4c
    // shares a rank but not the suit.
    EXPECT_EQ(phom::names(phom::joinersOf(parse("4s 5s 6s"), parse("3s 7s 8s 4c"))), "3s 7s 8s");
    // The last argument is how many of the offered cards must remain in the hand, so of the two
    // that fit just one may go.
    EXPECT_EQ(phom::joinersOf(parse("4s 5s 6s"), parse("7s 8s"), 1).size(), 1) << "one card stays for the discard";
}

class PhomTable : public SandboxFixture {
protected:
    /// The last of the unread messages of that kind.
    static JsonDocument latest(Person& person, const std::string& kind)
    {
        // Each await takes the oldest unread message of the kind, so a plain await could return
        // one from an earlier turn. Draining the rest leaves the newest, and at least one message
        // must arrive for the first await to succeed.
        JsonDocument message = person.await(kind);
        while (std::ranges::count(person.unread(), kind) > 0)
            message = person.await(kind);
        return message;
    }

    std::vector<Person*> start(std::vector<std::string> hands, std::string stock, std::string rules = {})
    {
        // The leader is the first seat and opens by discarding without a draw, which is why the
        // first hand in these tests has ten cards and the other nine.
        return deal({.game = kPhom, .rules = rules},
                    {.hands = std::move(hands), .leader = 1, .stock = std::move(stock)});
    }

    void move(Person& person, const JsonObject& request)
    {
        ASSERT_TRUE(sandbox->hasTurn(person.name));
        // The count is compared with its value before the request, not with zero, so a refusal
        // provoked earlier in the same test does not spoil later moves. An ASSERT here ends this
        // helper alone; the test that called it goes on.
        const int refused = sandbox->view(person.name).refusedMoves;
        person.send("g", request);
        elapse(50ms);
        ASSERT_EQ(sandbox->view(person.name).refusedMoves, refused) << request.toString();
    }
    void discard(Person& person, std::string_view card) { move(person, {{"cmd", 2}, {"c", parse(card).lowest()}}); }
    void draw(Person& person) { move(person, {{"cmd", 6}}); }
};

/// Two players from the deal to the result: an eat, both lay-downs, a card sent, points and pay-outs.
TEST_F(PhomTable, PlaysAMatchFromTheDealToTheResult)
{
    // The stock is drawn from left to right: p2 gets 3h, 8h and Ah, and p1 gets 9s, 4c and 4s.
    // When p2 eats the 2s it draws nothing in that turn, so 4c goes to p1.
    auto players = start({"As Ac Ad 2s 5s 6s 7s Jc Qd Kh", "2c 2d 4h 8c 8d 10s Jd Qh Ks"}, "3h 9s 4c 8h 4s Ah");
    Person& p1 = *players[0];
    Person& p2 = *players[1];
    const JsonDocument dealt = p2.await("pm0");
    EXPECT_EQ(dealt["pgf"].asInt(), 1);
    EXPECT_EQ(dealt["upi"].size(), 2U);
    EXPECT_EQ(dealt["lc"].size(), 9U);
    EXPECT_EQ(p1.await("pm0")["lc"].size(), 10U);

    discard(p1, "Kh");
    const JsonDocument thrown = latest(p2, "pm2");
    EXPECT_EQ(thrown["np"].asInt(), 2);
    EXPECT_EQ(thrown["na"].asInt(), 90);
    draw(p2);
    const JsonDocument seen = latest(p1, "pm6");
    EXPECT_EQ(seen["c"].asInt(), 52) << "another's draw is face down";
    EXPECT_FALSE(seen.has("ec"));
    EXPECT_EQ(latest(p2, "pm6")["c"].asInt(), parse("3h").lowest());
    discard(p2, "Ks");
    draw(p1);
    discard(p1, "2s");

    // An eat needs two loose cards that make a meld with the last discard.
    p2.send("g", {{"cmd", 3}, {"c", parse("2s").lowest()}, {"lc", idsOf("2c 4h")}});
    elapse(50ms);
    EXPECT_EQ(sandbox->view("p2").refusedMoves, 1);
    // With 2c 2d the thrown 2s makes a set of three, so the same request that failed with 2c 4h
    // now passes. The refusal left the turn with p2, otherwise move would stop at its first check.
    move(p2, {{"cmd", 3}, {"c", parse("2s").lowest()}, {"prp", 1}, {"lc", idsOf("2c 2d")}});
    const JsonDocument eaten = p1.await("pm3");
    EXPECT_EQ(eaten["pn"].asInt(), 2);
    EXPECT_EQ(eaten["ph"]["pn"].asInt(), 1) << "the victim";
    EXPECT_EQ(eaten["ph"]["eac"].asInt(), parse("2s").lowest());
    EXPECT_EQ(phomNames(eaten["ph"]["lc"]), "2c 2d");
    EXPECT_EQ(eaten["psk"].asInt(), 1);
    EXPECT_EQ(eaten["sta"].asInt(), 1);
    EXPECT_EQ(eaten["na"].asInt(), 2);

    discard(p2, "Qh");
    draw(p1);
    discard(p1, "Qd");
    draw(p2);
    discard(p2, "Jd");
    EXPECT_TRUE(latest(p1, "pm2")["vhp"].asBool()) << "the last lap begins";

    // The 4s drawn here lengthens 5s 6s 7s to a run of four. The proposal that follows covers
    // seven of the ten cards, and 4c 9s Jc stay loose.
    draw(p1);
    EXPECT_EQ(latest(p1, "pm6")["na"].asInt(), 4);
    const JsonDocument proposal = p1.await("pm55");
    ASSERT_EQ(proposal["lc"].size(), 2U);
    EXPECT_EQ(phomNames(proposal["lc"].at(0)), "As Ac Ad");
    EXPECT_EQ(phomNames(proposal["lc"].at(1)), "4s 5s 6s 7s");
    move(p1, {{"cmd", 4}, {"lc", idsOf("As Ac Ad 4s 5s 6s 7s")}});
    const JsonDocument laid = latest(p2, "pm4");
    EXPECT_EQ(laid["ph"].size(), 2U);
    EXPECT_EQ(laid["ph"].at(0)["eac"].asInt(), 52) << "nothing eaten";
    EXPECT_EQ(laid["pl"].size(), 0U) << "nobody has laid down to send to";
    discard(p1, "Jc");
    EXPECT_TRUE(latest(p2, "pm2")["nch"].asBool());

    draw(p2);
    // Just the eights are named here, yet the message shows two melds, because the eaten 2s 2c 2d
    // goes down with them.
    move(p2, {{"cmd", 4}, {"lc", idsOf("8c 8d 8h")}});
    const JsonDocument second = latest(p1, "pm4");
    ASSERT_EQ(second["ph"].size(), 2U) << "the eaten meld is laid too";
    EXPECT_EQ(phomNames(second["ph"].at(0)["lc"]), "2s 2c 2d");
    ASSERT_EQ(second["pl"].size(), 1U);
    // The id of the laid aces comes from the table's own proposal and has to be sent back with the
    // card, since it tells which meld the Ah joins.
    const int aces = second["pl"].at(0)["ph"].asInt();
    EXPECT_EQ(phomNames(second["pl"].at(0)["lc"]), "Ah");
    move(p2, {{"cmd", 7}, {"pl", JsonArray{JsonObject{{"ph", aces}, {"lc", idsOf("Ah")}}}}});
    EXPECT_EQ(phomNames(p1.await("pm7")["pl"].at(0)["lc"]), "Ah");
    discard(p2, "10s");

    const JsonDocument hands = p1.await("pm12");
    // After the last discards p1 holds 4 + 9 = 13 points and p2 holds 3 + 4 = 7, so p2 wins. Had
    // the Ah not been sent to the aces, p2 would have kept a card more.
    EXPECT_EQ(phomNames(hands["lc"].at(0)["cr"]), "4c 9s");
    EXPECT_EQ(phomNames(hands["lc"].at(1)["cr"]), "3h 4h");
    const JsonDocument result = p1.await("em");
    EXPECT_EQ(result["rd"].at(0).at(0).asInt(), p2.id) << "the winner comes first";
    EXPECT_EQ(result["rmi"].asString().substr(0, result["rmi"].asString().find('|')),
              fmt::format("{},0,7,0,0,0,0,0,0,0,,,0,0,0,0,1,2000,2,2,{},{}", p2.id, sandbox->account("p2").gold,
                          sandbox->account("p2").nick));
    EXPECT_EQ(winnings(2), (std::vector<long long>{-2, 2})) << "one for the eat, one for second place";
}

TEST_F(PhomTable, AHandAllInMeldsWinsWithU)
{
    const struct {
        const char* story;
        std::string rules;
        std::vector<long long> bets;
    } cases[] = {
        {"at once", "", {5, -5}},
        {"when asked under rule 10", "10", {5, -5}},
    };
    for (const auto& [story, rules, bets] : cases) {
        SCOPED_TRACE(story);
        restart({.populated = false});
        // After throwing Kh, p1 draws 5h and holds As 2s 3s, 5c 5d 5h and 9d 10d Jd, nine cards in
        // melds with Qc as the one to spare. The Qd goes to p2 in between, so the two stock cards
        // must stay in this order.
        auto players = start({"As 2s 3s 5c 5d 9d 10d Jd Qc Kh", "2c 4h 8c 8d 10s Jc Qh Ks Kc"}, "Qd 5h", rules);
        Person& p1 = *players[0];
        Person& p2 = *players[1];
        discard(p1, "Kh");
        move(p2, {{"cmd", 6}});
        discard(p2, "Kc");
        // With no rule given, the draw itself ends the match. Under rule 10 the draw brings pm16
        // to the player, and the win comes after command 15.
        if (!rules.empty()) {
            move(p1, {{"cmd", 6}});
            EXPECT_EQ(p1.await("pm16")["pn"].asInt(), 1);
            p1.send("g", {{"cmd", 15}});
        } else {
            p1.send("g", {{"cmd", 6}});
        }
        const JsonDocument u = p2.await("pm53");
        EXPECT_EQ(u["ty"].asInt(), 2);
        EXPECT_EQ(u["pn"].asInt(), 1);
        p2.await("em");
        EXPECT_EQ(winnings(2), bets);
    }
}

/// Before laying down an eaten meld may take other cards of the hand, whoever's turn it is; in the lay-down turn the
/// proposal follows the hand as it now is, and a lay-down that names the meld's cards too lays the same.
TEST_F(PhomTable, AnEatenMeldIsRebuiltAtAnyTimeBeforeLayingDown)
{
    // p1 draws Kc and 4h, p2 the other three. The eaten 4s can stand with 4c 4d or with 5s 6s,
    // which is what lets the meld change shape below.
    auto players = start({"4c 4d 2s 5s 6s 7s Jc Qd Kh 9h", "2c 2d 4s 8c 8d 10s Jd Qh Ks"}, "3h 9c Kc 3d 4h");
    Person& p1 = *players[0];
    Person& p2 = *players[1];
    discard(p1, "Kh");
    draw(p2);
    discard(p2, "4s");
    move(p1, {{"cmd", 3}, {"c", parse("4s").lowest()}, {"lc", idsOf("4c 4d")}});
    const int meld = p1.await("pm3")["ph"]["id"].asInt();
    discard(p1, "Qd");
    // The list names the whole new meld, with the eaten 4s in each version. The check is an EXPECT
    // because GoogleTest's ASSERT macros cannot be used in a function that returns a value.
    const auto swap = [&](std::string_view cards) {
        const int refused = sandbox->view("p1").refusedMoves;
        p1.send("g", {{"cmd", 5}, {"id", meld}, {"lc", idsOf(cards)}});
        elapse(50ms);
        EXPECT_EQ(sandbox->view("p1").refusedMoves, refused) << cards;
        return latest(p2, "pm5");
    };

    EXPECT_FALSE(swap("4s 5s 6s")["vhp"].asBool()) << "in the other's turn";
    draw(p2);
    discard(p2, "Ks");
    EXPECT_EQ(phomNames(swap("4c 4d 4s")["ph"]["lc"]), "4s 4c 4d") << "before the draw";
    draw(p1);
    discard(p1, "Kc");
    draw(p2);
    discard(p2, "Qh");
    draw(p1);
    // The meld now holds 4s 4c 4d, so the proposal is made from the other cards, and 5s 6s 7s is
    // the run among them.
    EXPECT_EQ(phomNames(p1.await("pm55")["lc"].at(0)), "5s 6s 7s");

    // Taking 5s 6s into the eaten meld breaks up the proposed run but frees 4c 4d, which make a
    // set with the 4h just drawn. The table then sends a new pm55 without being asked.
    EXPECT_TRUE(swap("4s 5s 6s")["vhp"].asBool()) << "in the lay-down turn";
    const JsonDocument fresh = latest(p1, "pm55");
    ASSERT_EQ(fresh["lc"].size(), 1U);
    EXPECT_EQ(phomNames(fresh["lc"].at(0)), "4c 4d 4h");
    move(p1, {{"cmd", 4}, {"lc", idsOf("4s 5s 6s 4c 4d 4h")}});
    const JsonDocument laid = latest(p2, "pm4");
    ASSERT_EQ(laid["ph"].size(), 2U);
    EXPECT_EQ(phomNames(laid["ph"].at(0)["lc"]), "4s 5s 6s");
    EXPECT_EQ(phomNames(laid["ph"].at(1)["lc"]), "4c 4d 4h");
}

TEST_F(PhomTable, ATimedOutTurnIsPlayedForThePlayer)
{
    // Nobody sends a move in this test. The first wait runs out p1's opening turn, where a card
    // must be thrown, and the second runs out p2's turn, which begins with a draw.
    auto players = start({"As 2s 3s 5c 5d 6h 9d 10d Jc Kh", "2c 4h 8c 8d 10s Jd Qh Ks Kc"}, "7c");
    elapse(25s);
    const JsonDocument thrown = players[1]->await("pm2");
    EXPECT_EQ(thrown["pn"].asInt(), 1);
    EXPECT_EQ(thrown["c"].asInt(), parse("Kh").lowest()) << "the card that costs most points";
    elapse(21s);
    EXPECT_EQ(players[0]->await("pm6")["pn"].asInt(), 2) << "a draw";
}

} // namespace
} // namespace sandbox
