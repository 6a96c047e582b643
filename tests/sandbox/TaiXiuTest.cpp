/*
 * Tests the dice game from two sides. Throws are first judged without a table and compared with
 * the client's own board for all 216 results. Then people and bots bet at tables on the stepped
 * clock: a round announces a digest of its hidden throw, takes bets, reveals the throw, pays, and
 * pauses before the next. Awaiting a message drops the ones before it, so the tests await them in
 * the order in which the table sends them.
 */
#include "SandboxFixture.h"

#include <set>

#include "games/models/TaiXiuModels.h"
#include "games/rules/InfoTaiXiu.h"
#include "sandbox/games/DiceRules.h"
#include "sandbox/games/TaiXiu.h"
#include "sandbox/support/Crypto.h"

namespace sandbox {
namespace {

TEST(TaiXiuDice, JudgesThrowsByTheHouseRules)
{
    // Spots 1 to 6 are the faces, and a total of n is spot 18 + n: 2, 2, 5 makes 9, spot 27. The
    // same throw wins 14 for the faces 2 and 5 together, 37 for the double two, 48 for small and
    // 51 for an odd total.
    const struct {
        dice::Throw dice;
        std::vector<int> winners;
    } cases[] = {
        {{2, 2, 5}, {2, 5, 14, 27, 37, 48, 51}},
        {{4, 5, 6}, {4, 5, 6, 19, 20, 21, 33, 49, 51}},
        {{6, 3, 1}, {1, 3, 6, 8, 11, 18, 28, 48, 52}},
        // A triple wins none of the even chances, and totals 3 and 18 have no spot.
        {{1, 1, 1}, {1, 36, 42, 50}},
        {{3, 3, 3}, {3, 27, 38, 44, 50}},
        {{6, 6, 6}, {6, 41, 47, 50}},
    };
    for (const auto& [thrown, winners] : cases)
        EXPECT_EQ(dice::winners(thrown), winners) << dice::text(thrown);

    // The gain leaves out the stake: a face shown twice gains 2. A lost bet and a number off the
    // board, such as 0 or 53, both give nothing.
    const struct {
        int betId;
        dice::Throw dice;
        std::optional<int> gain;
    } gains[] = {
        {1, {1, 1, 1}, 3},   {2, {2, 2, 5}, 2},  {5, {2, 2, 5}, 1},   {3, {2, 2, 5}, {}}, {14, {2, 5, 5}, 5},
        {22, {1, 1, 2}, 50}, {27, {2, 2, 5}, 6}, {31, {6, 6, 1}, 8},  {37, {2, 2, 2}, 8}, {42, {1, 1, 1}, 150},
        {50, {4, 4, 4}, 24}, {48, {4, 4, 2}, 1}, {49, {4, 4, 4}, {}}, {0, {1, 2, 3}, {}}, {53, {1, 2, 3}, {}},
    };
    for (const auto& [betId, thrown, gain] : gains)
        EXPECT_EQ(dice::multiplier(betId, thrown), gain) << betId << " on " << dice::text(thrown);
}

TEST(TaiXiuDice, AgreesWithTheClientsBoardOnEveryThrow)
{
    namespace board = Z708::Core::InfoTaiXiu;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b)
            for (int c = 1; c <= 6; ++c) {
                std::vector<int> client = board::getResult(a, b, c);
                // The sandbox lists winners in ascending order; the client's order need not be the
                // same.
                std::ranges::sort(client);
                ASSERT_EQ(dice::winners({a, b, c}), client) << a << b << c;
                // The board marks a lost bet with -1.
                for (int betId = 1; betId <= dice::kLastBet; ++betId)
                    ASSERT_EQ(dice::multiplier(betId, {a, b, c}).value_or(-1), board::getTile(betId, a, b, c))
                        << betId << " on " << a << b << c;
            }
}

class TaiXiuTable : public SandboxFixture {
protected:
    static constexpr long long kGold = 1'000'000;

    Person& seat(const std::string& name, Table& table)
    {
        Person& person = player(name, kTaiXiu);
        // Set after signing in and before the seat is taken, so that sums start from a known
        // 1,000,000.
        sandbox->setGold(name, kGold);
        person.join(table);
        return person;
    }
    static void bet(Person& person, int betId, long long coin)
    {
        person.send("g", {{"cmd", 0}, {"cid", betId}, {"bco", coin}});
    }
    /// The person's own next bet, as the table echoes it.
    static JsonDocument ownEcho(Person& person)
    {
        // Other people's bets arrive as the same message; they are dropped until the uid fits, or
        // until await gives up by throwing.
        for (;;)
            if (JsonDocument echo = person.await("pm0"); echo["uid"].asInt() == person.id)
                return echo;
    }
    // Throws std::bad_cast when the table plays another game.
    const TaiXiu& game(const Table& table) const { return dynamic_cast<const TaiXiu&>(*table.game()); }
};

TEST_F(TaiXiuTable, ARoundRunsOnTheClockAndPaysByTheBoard)
{
    Table& table = sandbox->addTable({.game = kTaiXiu, .bots = 0, .turnSeconds = 30});
    sandbox->fixNextDeal({.result = "2,2,5"});
    Person& an = seat("an", table);
    const long long bankBefore = game(table).bank().gold;

    JsonDocument matchId;
    do
        matchId = an.await("sys11");
    while (variableOf(matchId["vl"], "MID").asInt() == 0); // the table's before any round
    const JsonDocument start = an.await("pm2");
    const Millis opened = now;
    EXPECT_EQ(start["wbt"].asInt(), 30) << "in seconds";
    EXPECT_EQ(start["MID"].asInt(), variableOf(matchId["vl"], "MID").asInt());
    const std::string digest = start["md5r"].asString();

    bet(an, 48, 1'000); // small: wins one
    an.await("sys12");  // the gold, before the echo
    const JsonDocument echo = an.await("pm0");
    EXPECT_EQ(std::tuple(echo["uid"].asInt(), echo["cid"].asInt(), echo["bco"].asInt64()),
              std::tuple(an.id, 48, 1'000LL));
    bet(an, 27, 500);   // total 9: wins six
    bet(an, 49, 2'000); // big: lost
    bet(an, 53, 100);   // no such spot
    EXPECT_EQ(sandbox->account("an").gold, kGold - 3'500) << "stakes are taken when laid";

    elapse(10s);
    an.send("g", {{"cmd", 1997}});
    const long long left = an.await("pm1997")["wbt"].asInt64();
    // Ten of the 30 seconds are gone, plus some milliseconds for the messages sent.
    EXPECT_GT(left, 18'000) << "in milliseconds";
    EXPECT_LE(left, 20'000);

    const JsonDocument result = an.await("pm3");
    const Millis revealed = now;
    EXPECT_NEAR(static_cast<double>((revealed - opened).count()), 30'000, 500);
    EXPECT_EQ(result["or"].asString(), "2,2,5");
    // The digest was sent before the betting, so matching it with the key revealed now shows that
    // the throw was fixed by then.
    EXPECT_EQ(md5Hex("2,2,5" + result["ek"].asString()), digest);

    const JsonDocument end = an.await("em");
    EXPECT_LE(now - revealed, 12s);
    ASSERT_EQ(end["rd"].size(), 1U);
    // The 1,000 on small gains 1,000, the 500 on nine gains 3,000, and the 2,000 on big is lost.
    EXPECT_EQ(end["rd"].at(0).at(1).asInt64(), 1'000 + 3'000 - 2'000);
    // Laying the bets took 3,500; 2,000 and 3,500 come back for the two that won, 5,500 in all.
    EXPECT_EQ(sandbox->account("an").gold, kGold + 2'000);
    EXPECT_EQ(game(table).bank().gold, bankBefore - 2'000) << "the bank and the players sum to zero";

    an.await("pm2");
    EXPECT_GE(now - revealed, 15s);
}

TEST_F(TaiXiuTable, StakesAreCappedByGoldAndTheRoomsLimit)
{
    Table& table = sandbox->addTable({.game = kTaiXiu, .bots = 0, .bet = 1'000});
    Person& an = seat("an", table);
    Person& binh = seat("binh", table);
    sandbox->setGold("binh", 7'000);
    an.await("pm2");

    binh.send("g", {{"cmd", 0}, {"cid", 49}, {"bco", 50'000.0}}); // a stake may come as a double
    EXPECT_EQ(ownEcho(binh)["bco"].asInt64(), 7'000) << "all the gold, and no more";
    // Refused, since no gold is left.
    bet(binh, 48, 1'000);
    EXPECT_EQ(sandbox->account("binh").gold, 0);

    // A round allows 250 of the room's bets.
    bet(an, 48, 200'000);
    // 250 bets of 1,000 are 250,000, so of this stake only 50,000 fits, and the one after it is
    // refused.
    bet(an, 49, 200'000);
    EXPECT_EQ(ownEcho(an)["bco"].asInt64(), 200'000);
    EXPECT_EQ(ownEcho(an)["bco"].asInt64(), 50'000);
    bet(an, 51, 1'000);
    EXPECT_EQ(sandbox->account("an").gold, kGold - 250'000);
    // These are binh's bet without gold and an's beyond the limit; the two stakes that were cut
    // down are not refusals.
    EXPECT_EQ(table.game()->view().refusedMoves, 2);
}

TEST_F(TaiXiuTable, ANewcomerSeesTheBoardAndTheHistory)
{
    Table& table = sandbox->addTable({.game = kTaiXiu, .bots = 0, .turnSeconds = 30});
    sandbox->fixNextDeal({.result = "6,3,1"});
    Person& an = seat("an", table);
    an.await("pm2");
    bet(an, 48, 1'000);
    an.await("pm0");
    an.await("em");
    an.await("pm2");
    bet(an, 52, 2'000);
    elapse(5s);

    Person& binh = player("binh", kTaiXiu);
    // Sent by hand rather than through join, which would wait for sys4 and drop whatever came
    // before it.
    binh.send("jr", {{"rid", table.id()}, {"pos", -1}});
    const JsonDocument history = binh.await("pm99");
    EXPECT_EQ(history["l5brr"].size(), 0U) << "binh has not played";
    ASSERT_EQ(history["l5rr"].size(), 1U);
    EXPECT_EQ(history["l5rr"].at(0).asString(), "X|6,3,1|1");
    const JsonDocument board = binh.await("gd");
    // Five seconds and a few milliseconds are gone, so just under 25 are left, cut to whole
    // seconds.
    EXPECT_EQ(board["wbt"].asInt(), 24) << "seconds left";
    ASSERT_EQ(board["cif"].size(), 1U);
    EXPECT_EQ(board["cif"].at(0)["uid"].asInt(), an.id);
    EXPECT_EQ(board["cif"].at(0)["cif"].at(0)["cid"].asInt(), 52);
    EXPECT_EQ(board["cif"].at(0)["cif"].at(0)["bco"].asInt64(), 2'000);
    // And as the client reads them.
    const auto seen = Z708::Core::parseModel<Z708::Core::TaiXiuListUserBetsModel>(board.toString());
    ASSERT_EQ(seen->listUser.size(), 1U);
    ASSERT_EQ(seen->listUser[0]->listBet.size(), 1U);
    EXPECT_EQ(seen->listUser[0]->listBet[0]->getCoin(), 2'000);
    const auto past = Z708::Core::parseModel<Z708::Core::UserBetInfo>(history.toString());
    ASSERT_EQ(past->listHistory.size(), 1U);
    EXPECT_EQ(past->listHistory[0]->getID(), 1);
    EXPECT_EQ(past->listHistory[0]->listDice, (std::vector<int>{6, 3, 1}));

    // A reconnection brings the history again, now with the person's own finished round.
    ASSERT_TRUE(an.connect());
    const JsonDocument own = an.await("pm99");
    ASSERT_EQ(own["l5brr"].size(), 1U);
    // The entry opens with the round and its three dice, and closes with the bet: 1,000 on spot
    // 48.
    EXPECT_EQ(own["l5brr"].at(0).asString(), "1|6|3|1|x:1000|48:1000");
    const auto played = Z708::Core::parseModel<Z708::Core::UserBetInfo>(own.toString());
    ASSERT_EQ(played->listHistory.size(), 2U) << "the own round, then the room's";
    EXPECT_EQ(played->listHistory[0]->getCoinResult(), 1'000);
}

TEST_F(TaiXiuTable, TheClockAndThePlayersAreToldBetweenRoundsAndToWatchers)
{
    Table& table = sandbox->addTable({.game = kTaiXiu, .bots = 0, .turnSeconds = 30});
    Person& an = seat("an", table);
    an.await("pm2");
    Person& binh = player("binh", kTaiXiu);
    binh.send("jr", {{"rid", table.id()}, {"pos", -1}});
    binh.await("gd");
    elapse(4s);

    binh.send("g", {{"cmd", 1997}});
    const long long left = binh.await("pm1997")["wbt"].asInt64();
    EXPECT_GT(left, 25'000) << "a watcher is told the clock too";
    EXPECT_LE(left, 26'000);

    // Time runs on to the end of the round here; the next one has not opened, so the id is still
    // 1.
    an.await("em");
    an.send("g", {{"cmd", 1997}});
    const JsonDocument between = an.await("pm1997");
    EXPECT_EQ(between["wbt"].asInt64(), 0) << "no betting time is left between rounds";
    EXPECT_EQ(between["MID"].asInt(), 1);

    an.send("g", {{"cmd", 10}});
    const JsonDocument players = an.await("pm10");
    // A set, because the order of the list does not matter.
    std::set<int> ids;
    for (std::size_t i = 0; i < players["ul"].size(); ++i)
        ids.insert(players["ul"].at(i)["uid"].asInt());
    EXPECT_EQ(ids, (std::set<int>{an.id, binh.id}));
    // Asking for the clock or the players is not counted as a refused move, even from a watcher.
    EXPECT_EQ(table.game()->view().refusedMoves, 0);

    // Who comes back between rounds is told that no betting time is left.
    ASSERT_TRUE(an.connect());
    EXPECT_EQ(an.await("pm1997")["wbt"].asInt64(), 0);
}

TEST_F(TaiXiuTable, BotsBetAtAHumanPaceAndEveryDigestMatchesItsThrow)
{
    Table& table = sandbox->addTable({.game = kTaiXiu, .bots = 4});
    Person& an = seat("an", table);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        const std::string digest = an.await("pm2")["md5r"].asString();
        ASSERT_EQ(digest.size(), 32U);
        // The times at which bets were echoed, to the step.
        const Millis opened = now;
        std::vector<Millis> bets;
        // Unread messages stay in place, so `seen` carries on from step to step and counts a bet
        // once. The loop ends when pm3 is among them, which await then finds.
        for (std::size_t seen = 0; std::ranges::count(an.unread(), "pm3") == 0; step(100ms))
            for (const std::vector<std::string> names = an.unread(); seen < names.size(); ++seen)
                if (names[seen] == "pm0")
                    bets.push_back(now);
        const JsonDocument result = an.await("pm3");
        EXPECT_EQ(md5Hex(result["or"].asString() + result["ek"].asString()), digest);
        // Four bots bet a few times each, from a second after the start to some seconds before the close.
        EXPECT_GE(bets.size(), 4U);
        // Sixteen is four bets for each of the four bots.
        EXPECT_LE(bets.size(), 16U);
        ASSERT_FALSE(bets.empty());
        EXPECT_GE(bets.front() - opened, 1s);
        EXPECT_GE(now - bets.back(), 2s);
    }
}

} // namespace
} // namespace sandbox
