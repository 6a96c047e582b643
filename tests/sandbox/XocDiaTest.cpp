/*
 * Runs rounds of a coin game at a sandbox table and checks the clock, the stakes, the payouts and
 * the bank. A round goes from pm2, the start, through the bets and their echoes to pm3, the lift,
 * and em, the settlement, and the tests await them in that order. The result is settled by the
 * start, when its digest is sent, so a test that fixes the coins does so before it awaits that
 * pm2. Stakes leave the account when they are laid and come back with the gain, which is why
 * account balances are compared in mid-round as well as at the end.
 */
#include "SandboxFixture.h"

#include "games/models/XocDiaModels.h"
#include "sandbox/games/XocDia.h"
#include "sandbox/support/Crypto.h"

#include <set>

namespace sandbox {
namespace {

using Z708::Core::parseModel;
using Z708::Core::XocDiaListUserBetsModel;
using Z708::Core::XocDiaResultModel;
using Z708::Core::XocDiaSetBetModel;

TEST(XocDiaCoins, JudgesTheCoinsByTheHouseRates)
{
    // By the number of red coins: the gain of bet ids 1..6, 0 for a losing bet.
    const struct {
        int reds;
        std::array<int, 6> gains;
    } cases[] = {
        {4, {10, 0, 0, 0, 1, 0}}, {0, {0, 10, 0, 0, 1, 0}}, {3, {0, 0, 3, 0, 0, 1}},
        {1, {0, 0, 0, 3, 0, 1}},  {2, {0, 0, 0, 0, 1, 0}}, // two and two: only even
    };
    // Bets 1 to 4 name an exact number of red coins, namely 4, 0, 3 and 1, while 5 and 6 stand for
    // even and odd. Two red coins therefore pay on bet 5 alone.
    for (const auto& [reds, gains] : cases)
        for (int betId = 1; betId <= coins::kLastBet; ++betId)
            EXPECT_EQ(coins::gain(betId, reds).value_or(0), gains[betId - 1]) << betId << " with " << reds << " red";
    // The ids just outside the range and a negative one must be no bets, and must have no gain
    // even with four red coins.
    for (int betId : {0, 7, -1})
        EXPECT_FALSE(coins::isBet(betId) || coins::gain(betId, 4)) << betId;
}

class XocDiaTable : public SandboxFixture {
protected:
    static constexpr long long kGold = 1'000'000;

    // The gold is set before the person joins, so the table meets the account with the sum that
    // the test wants.
    Person& seat(const std::string& name, Table& table, long long gold = kGold)
    {
        Person& person = player(name, kXocDia);
        sandbox->setGold(name, gold);
        person.join(table);
        return person;
    }
    static void bet(Person& person, int betId, long long coin)
    {
        person.send("g", {{"cmd", 0}, {"cid", betId}, {"bco", coin}});
    }
    /// The person's own next answer of that kind, as the table sends it to everybody.
    static JsonDocument ownEcho(Person& person, const std::string& kind = "pm0")
    {
        // Echoes of other people's bets are read and dropped here, so a later await will not find
        // them.
        for (;;)
            if (JsonDocument echo = person.await(kind); echo["uid"].asInt() == person.id)
                return echo;
    }
    const XocDia& game(const Table& table) const { return dynamic_cast<const XocDia&>(*table.game()); }
};

TEST_F(XocDiaTable, ARoundRunsOnTheClockAndPaysByTheRates)
{
    Table& table = sandbox->addTable({.game = kXocDia, .bots = 0, .turnSeconds = 25});
    // Fixed before anybody sits down, so that the first round already falls with three red coins.
    sandbox->fixNextDeal({.result = "3"});
    Person& an = seat("an", table);
    const long long bankBefore = game(table).houseBank().gold;

    const JsonDocument start = an.await("pm2");
    const Millis opened = now;
    EXPECT_EQ(start["wbt"].asInt(), 25) << "in seconds";
    EXPECT_GT(start["wbt"].asInt(), start["ts"].asInt() + 4);
    EXPECT_EQ(start["oid"].asInt(), -1) << "the house holds the bank";
    // The digest binds the table to its result: pm3 hands out the key ek, and the md5 of the
    // number of red coins followed by that key must give these same 32 digits.
    const std::string digest = start["md5r"].asString();
    ASSERT_EQ(digest.size(), 32U);

    bet(an, 6, 1'000); // odd: wins one
    an.await("sys12"); // the gold, before the echo
    const JsonDocument echo = an.await("pm0");
    EXPECT_EQ(echo["uid"].asInt(), an.id);
    EXPECT_EQ(echo["cif"].asString(), "6:1000");
    bet(an, 3, 500);   // three red: wins three
    bet(an, 1, 2'000); // four red: lost
    bet(an, 7, 100);   // no such spot
    EXPECT_FALSE(an.await("pm-1")["em"].asString().empty());
    an.send("g", {{"cmd", 0}, {"cid", 5}, {"bco", 250.0}}); // as the client sends it
    EXPECT_EQ(ownEcho(an)["cif"].asString(), "5:250");
    // 1,000 + 500 + 2,000 + 250; the 100 on the unknown spot is not taken.
    EXPECT_EQ(sandbox->account("an").gold, kGold - 3'750) << "stakes are taken when laid";

    elapse(10s);
    an.send("g", {{"cmd", 1997}});
    // Of the 25 seconds 10 have gone, and betting stops 3 before the lift, which leaves about 12.
    const long long left = an.await("pm1997")["wbt"].asInt64();
    EXPECT_GT(left, 10'000) << "in milliseconds, to the close of betting";
    EXPECT_LE(left, 12'000);

    // Betting closes three seconds before the lift, as the client's closing count shows.
    elapse(Millis(left) + 100ms);
    bet(an, 5, 1'000);
    EXPECT_FALSE(an.await("pm-1")["em"].asString().empty());

    const JsonDocument result = an.await("pm3");
    const Millis revealed = now;
    EXPECT_NEAR(static_cast<double>((revealed - opened).count()), 25'000, 500);
    EXPECT_EQ(result["or"].asInt(), 3);
    EXPECT_EQ(result["md5r"].asString(), digest);
    EXPECT_EQ(md5Hex("3" + result["ek"].asString()), digest);
    const auto seen = parseModel<XocDiaResultModel>(result.toString());
    EXPECT_EQ(seen->getOrginalResult(), XocDiaResultModel::kThreeRed);
    EXPECT_FALSE(seen->getIsChan());

    const JsonDocument end = an.await("em");
    EXPECT_LE(now - revealed, 6s);
    ASSERT_EQ(end["rd"].size(), 1U);
    // Bet 6 gains 1,000 and bet 3 three times 500, while bets 1 and 5 lose 2,000 and 250.
    EXPECT_EQ(end["rd"].at(0).at(1).asInt64(), 1'000 + 1'500 - 2'000 - 250);
    // Of the 3,750 laid, 4,000 comes back: 2,000 for bet 6 and 4 * 500 for bet 3, each with its
    // stake.
    EXPECT_EQ(sandbox->account("an").gold, kGold + 250);
    EXPECT_EQ(game(table).houseBank().gold, bankBefore - 250) << "the bank and the players sum to zero";

    an.await("pm2");
    EXPECT_GE(now - revealed, 8s);
    // The unknown spot and the late bet are the two.
    EXPECT_EQ(table.game()->view().refusedMoves, 2);
}

TEST_F(XocDiaTable, StakesAreCappedByGoldAndTheRoomsLimit)
{
    Table& table = sandbox->addTable({.game = kXocDia, .bots = 0, .bet = 1'000});
    Person& an = seat("an", table);
    Person& binh = seat("binh", table, 7'000);
    an.await("pm2");

    // A stake above the person's gold is cut to what is there instead of being refused. The next
    // bet finds nothing left and is refused.
    bet(binh, 5, 50'000);
    EXPECT_EQ(ownEcho(binh)["cif"].asString(), "5:7000") << "all the gold, and no more";
    bet(binh, 6, 1'000);
    EXPECT_EQ(sandbox->account("binh").gold, 0);

    // A round allows 250 of the room's bets.
    bet(an, 5, 200'000);
    // The limit of 250 * 1,000 counts a person's stakes on different spots together. The first bet
    // used 200,000 of it, so this one is cut to 50,000.
    bet(an, 6, 200'000);
    EXPECT_EQ(ownEcho(an)["cif"].asString(), "5:200000");
    const JsonDocument cut = ownEcho(an);
    EXPECT_EQ(cut["cif"].asString(), "6:50000");
    // With the limit used up, a further bet is refused and takes no gold.
    bet(an, 1, 1'000);
    EXPECT_EQ(sandbox->account("an").gold, kGold - 250'000);
    EXPECT_EQ(table.game()->view().refusedMoves, 2);

    // As the client reads an echo.
    const auto seen = parseModel<XocDiaSetBetModel>(cut.toString());
    EXPECT_EQ(seen->getUserID(), an.id);
    ASSERT_EQ(seen->listBet.size(), 1U);
    EXPECT_EQ(std::tuple(seen->listBet[0]->getBetID(), seen->listBet[0]->getCoin()), std::tuple(6, 50'000.0));
}

TEST_F(XocDiaTable, BetsAreDoubledCancelledAndRepeated)
{
    Table& table = sandbox->addTable({.game = kXocDia, .bots = 0});
    sandbox->fixNextDeal({.result = "4"});
    Person& an = seat("an", table);
    an.await("pm2");

    an.send("g", {{"cmd", 11}});
    an.await("pm-1"); // nothing to repeat yet
    bet(an, 5, 1'000);
    bet(an, 1, 2'000);
    // A second bet on the same spot adds to the first: 1,000 + 500 is doubled as one bet of 1,500.
    bet(an, 5, 500);
    an.send("g", {{"cmd", 21}});
    EXPECT_EQ(ownEcho(an, "pm21")["cif"].asString(), "5:1500@1:2000") << "one bet for each spot";
    // 3,500 was laid, and doubling takes the same again.
    EXPECT_EQ(sandbox->account("an").gold, kGold - 7'000);
    an.await("em");
    // Even returns twice its 3,000, and four red returns eleven times its 4,000, the stake
    // included.
    EXPECT_EQ(sandbox->account("an").gold, kGold - 7'000 + 3'000 * 2 + 4'000 * 11);

    // Read between two rounds, when nothing is staked, because the cancel further down must bring
    // the account back to exactly this sum.
    const long long before = sandbox->account("an").gold;
    an.await("pm2");
    // The repeat takes the stakes as they stood after doubling, 3,000 and 4,000, and not as they
    // were first laid.
    an.send("g", {{"cmd", 11}});
    EXPECT_EQ(ownEcho(an, "pm11")["cif"].asString(), "5:3000@1:4000") << "the last round's bets";
    bet(an, 6, 1'000);
    an.send("g", {{"cmd", 12}});
    const JsonDocument cancelled = ownEcho(an, "pm12");
    EXPECT_EQ(cancelled["cif"].asString(), "5:3000@1:4000@6:1000") << "every bet of the round";
    EXPECT_EQ(sandbox->account("an").gold, before);
    const auto seen = parseModel<XocDiaSetBetModel>(cancelled.toString());
    EXPECT_EQ(seen->listBet.size(), 3U);
    an.send("g", {{"cmd", 12}});
    an.await("pm-1"); // nothing left to cancel
}

TEST_F(XocDiaTable, APlayerTakesAndLeavesTheBank)
{
    Table& table = sandbox->addTable({.game = kXocDia, .bots = 0, .bet = 1'000});
    sandbox->fixNextDeal({.result = "4"});
    Person& an = seat("an", table);
    Person& binh = seat("binh", table, XocDia::kBankInBets * 1'000);
    an.await("pm2");

    // Commands 14 and 16 ask for the bank and give it up. pm23 tells the others at the table, with
    // incl false for taking and true for leaving; oid still names the house, since the change
    // waits for the next start.
    binh.send("g", {{"cmd", 14}});
    const JsonDocument taken = an.await("pm23");
    EXPECT_EQ(std::tuple(taken["uid"].asInt(), taken["nn"].asString(), taken["incl"].asBool(), taken["oid"].asInt()),
              std::tuple(binh.id, std::string("binh"), false, -1));
    an.send("g", {{"cmd", 14}});
    an.await("pm-1");    // one bank at a time
    bet(binh, 5, 1'000); // the bank passes at the next start: until then binh bets
    ownEcho(binh);
    an.await("em");
    const long long houseBefore = game(table).houseBank().gold;

    // A fixed result serves one deal, so the second round needs its own.
    sandbox->fixNextDeal({.result = "4"});
    EXPECT_EQ(an.await("pm2")["oid"].asInt(), binh.id);
    bet(binh, 5, 1'000);
    EXPECT_FALSE(binh.await("pm-1")["em"].asString().empty()) << "the bank cannot bet";
    // The bank pays eleven for one on four red, and must be able to.
    const long long bankGold = sandbox->account("binh").gold;
    // On four red the bank pays ten times the stake on top of giving it back, so the stake is cut
    // to a tenth of the bank's gold.
    bet(an, 1, 100'000);
    EXPECT_EQ(ownEcho(an)["cif"].asString(), fmt::format("1:{}", bankGold / 10));
    bet(an, 6, 5'000); // odd loses with four red, so the bank can take it
    EXPECT_EQ(ownEcho(an)["cif"].asString(), "6:5000");

    // Giving up the bank in mid-round counts from the next start: binh still has a row in this
    // round's em and pays the winner.
    binh.send("g", {{"cmd", 16}});
    const JsonDocument left = an.await("pm23");
    EXPECT_EQ(std::tuple(left["uid"].asInt(), left["incl"].asBool(), left["oid"].asInt()),
              std::tuple(binh.id, true, -1));
    const JsonDocument end = an.await("em");
    long long sum = 0;
    for (const JsonReader& row : end["rd"].elements()) {
        sum += row.at(1).asInt64();
        if (row.at(0).asInt() == binh.id) {
            // The division comes first, as in the cut stake: ten times bankGold / 10 goes out, and
            // the 5,000 lost on odd comes in.
            EXPECT_EQ(row.at(1).asInt64(), 5'000 - bankGold / 10 * 10) << "the bank's net";
        }
    }
    EXPECT_EQ(sum, 0) << "a player's bank pays out of its own gold";
    EXPECT_EQ(game(table).houseBank().gold, houseBefore);
    // The bank's gold went to the winner, so what remains is the 5,000 from the bet on odd.
    EXPECT_EQ(sandbox->account("binh").gold, 5'000);
    EXPECT_EQ(an.await("pm2")["oid"].asInt(), -1) << "back to the house";
}

TEST_F(XocDiaTable, ABankWhoseHolderLeftGoesBackToTheHouse)
{
    Table& table = sandbox->addTable({.game = kXocDia, .bots = 0});
    Person& an = seat("an", table);
    Person& binh = seat("binh", table);
    an.await("pm2");
    binh.send("g", {{"cmd", 14}});
    an.await("pm23");
    // binh leaves before the start that would have given him the bank, so the next round opens
    // with the house as the holder.
    binh.request(System::JoinLobby, {{"gr", "B1"}});
    const JsonDocument notice = an.await("pm23");
    EXPECT_EQ(std::tuple(notice["uid"].asInt(), notice["incl"].asBool()), std::tuple(binh.id, true));
    EXPECT_EQ(an.await("pm2")["oid"].asInt(), -1);
    EXPECT_EQ(game(table).owner(), nullptr);
}

TEST_F(XocDiaTable, ANewcomerSeesTheBoardAndThePastResults)
{
    Table& table = sandbox->addTable({.game = kXocDia, .bots = 0, .turnSeconds = 25});
    Person& an = seat("an", table);
    // The three results differ, so a history in the wrong order would show.
    for (const char* reds : {"3", "0", "2"}) {
        sandbox->fixNextDeal({.result = reds});
        an.await("pm2");
        an.await("em");
    }
    const std::string digest = an.await("pm2")["md5r"].asString();
    bet(an, 2, 2'000);
    elapse(5s);

    Person& binh = player("binh", kXocDia);
    binh.send("jr", {{"rid", table.id()}, {"pos", -1}});
    const JsonDocument board = binh.await("gd");
    EXPECT_EQ(board["sta"].asInt() == 3, false) << "betting";
    // 5 of the 25 seconds have passed. Unlike pm2, gd counts in milliseconds, and unlike pm1997,
    // it counts to the lift and not to the close of betting.
    EXPECT_NEAR(board["wbt"].asDouble(), 20'000, 500) << "milliseconds to the lift";
    EXPECT_EQ(board["oid"].asInt(), -1);
    EXPECT_EQ(board["md5r"].asString(), digest);
    EXPECT_EQ(board["lrm"].asString(), "3,0,2");
    const auto seen = parseModel<XocDiaListUserBetsModel>(board.toString());
    EXPECT_EQ(seen->listResult, (std::vector<int>{3, 0, 2}));
    ASSERT_EQ(seen->listUser.size(), 1U);
    EXPECT_EQ(seen->listUser[0]->getUserID(), an.id);
    ASSERT_EQ(seen->listUser[0]->listBet.size(), 1U);
    EXPECT_EQ(seen->listUser[0]->listBet[0]->getBetID(), 2);
    EXPECT_EQ(seen->listUser[0]->listBet[0]->getCoin(), 2'000);

    an.await("pm3");
    // Connecting again brings the board anew, now with the state that follows the lift.
    ASSERT_TRUE(an.connect());
    EXPECT_EQ(an.await("gd")["sta"].asInt(), 3) << "after the lift";
}

TEST_F(XocDiaTable, BotsBetAtAHumanPaceAndEveryDigestMatchesItsCoins)
{
    Table& table = sandbox->addTable({.game = kXocDia, .bots = 4});
    Person& an = seat("an", table);
    std::set<int> seen;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        const std::string digest = an.await("pm2")["md5r"].asString();
        const Millis opened = now;
        std::vector<Millis> bets;
        // an lays nothing, so a pm0 seen here is a bot's. unread() lists the waiting names without
        // taking them, and read marks how far the list has been gone through, so a bet is timed
        // once, to within the 100 ms of a step.
        for (std::size_t read = 0; std::ranges::count(an.unread(), "pm3") == 0; step(100ms))
            for (const std::vector<std::string> names = an.unread(); read < names.size(); ++read)
                if (names[read] == "pm0")
                    bets.push_back(now);
        // The loop ended with pm3 waiting, so now is the time of the lift to within a step, and
        // the gap after the last bet is measured from there.
        const JsonDocument result = an.await("pm3");
        const int reds = result["or"].asInt();
        seen.insert(reds);
        ASSERT_TRUE(reds >= 0 && reds <= 4);
        EXPECT_EQ(md5Hex(std::to_string(reds) + result["ek"].asString()), digest);
        EXPECT_EQ(XocDia::digestOf(reds, result["ek"].asString()), digest);
        // Four bots bet a few times each, after the shake and not in the last seconds.
        EXPECT_GE(bets.size(), 4U);
        EXPECT_LE(bets.size(), 16U);
        ASSERT_FALSE(bets.empty());
        EXPECT_GE(bets.front() - opened, std::chrono::seconds(XocDia::kShakeSeconds));
        EXPECT_GE(now - bets.back(), 4s);
    }
    EXPECT_GE(seen.size(), 3U) << "the coins fall differently";
}

} // namespace
} // namespace sandbox
