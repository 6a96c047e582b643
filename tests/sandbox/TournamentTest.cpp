/*
 * Drives simulated clients through the Tien Len tournament to check that it has its own port, its
 * own chips and a round clock. A client connects to the tournament port, signs in with the group
 * Tournament and awaits messages by name: sys4 describes the room, sys15 follows on entry, and tif
 * carries the round number and the time left. The tests move time themselves with step or elapse,
 * so rounds and turns run out without real waiting.
 */
#include "SandboxFixture.h"

namespace sandbox {
namespace {

constexpr long long kGold = AccountCalls::kStartingGold;

class TournamentServer : public SandboxFixture {
protected:
    /// Signed in to the tournament of Tien Len, in its lobby.
    Person& entrant(const std::string& name)
    {
        // Waiting for sys15 reads past the entry messages but leaves the first tif for the caller
        // to await.
        Person& added = person(name);
        added.connect(sandbox->tournamentPort());
        added.signIn(kTienLen, "Tournament");
        added.await("sys15");
        return added;
    }

    // In the tournament the live user's gold field holds chips, while sandbox->account(name) still
    // gives the real gold, so the two are not interchangeable.
    long long chipsOf(const std::string& name) { return sandbox->userOf(name)->account.gold; }
};

TEST_F(TournamentServer, TheHallListsItOnItsOwnServerOnlyForTienLen)
{
    Person& an = person("an");
    an.connect();
    an.signIn(kTienLen);
    const JsonDocument menu = an.await("lgi");
    const JsonReader last = menu["lgd"].at(4);
    EXPECT_EQ(last.at(1).asString(), "Tournament");
    EXPECT_EQ(last.at(3).asString(), fmt::format("127.0.0.1:{}", sandbox->tournamentPort()));
    EXPECT_EQ(last.at(7).asInt(), 5);
    EXPECT_NE(sandbox->tournamentPort(), sandbox->gamePort());

    // The hall's server does not hold it: asking for it there lists the lobby the player is in.
    an.request(System::JoinLobby, {{"gr", "Tournament"}});
    EXPECT_EQ(an.await("sys4")["r"].at(0).asInt(), 11);

    an.signIn(kSamLoc);
    EXPECT_EQ(an.await("lgi")["lgd"].size(), 4u) << "Sam Loc has no tournament";
}

TEST_F(TournamentServer, ItsSignInNamesTheGroupAndGivesChipsApartFromGold)
{
    Person& an = person("an");
    an.connect(sandbox->tournamentPort());
    // No group, two other groups, then the right group with the wrong game. The connection must
    // outlive each refusal, since the accepted sign-in below reuses it.
    const struct {
        int game;
        std::string group;
    } refused[] = {{kTienLen, ""}, {kTienLen, "B1"}, {kTienLen, "Nowhere"}, {kSamLoc, "Tournament"}};
    for (const auto& [game, group] : refused) {
        an.signIn(game, group);
        EXPECT_TRUE(an.await("sys1").has("ep")) << game << " " << group;
    }

    an.signIn(kTienLen, "Tournament");
    const JsonDocument room = an.await("sys4");
    EXPECT_EQ(room["r"].at(0).asInt(), 51);
    EXPECT_EQ(variableOf(room["r"].at(8), "rti").asInt(), 5);
    // Here c is the balance in play, the chips, and rcou the one set aside, the gold.
    const JsonReader own = room["ul"].at(0).at(4);
    EXPECT_EQ(variableOf(own, "c").asString(), "200000");
    EXPECT_EQ(variableOf(own, "rcou").asString(), std::to_string(kGold));

    an.await("sys15");
    const JsonDocument clock = an.await("tif");
    EXPECT_EQ(clock["tid"].asInt(), 1);
    // Milliseconds: less than one minute of the 30 may have gone, so the value lies above
    // 1,740,000 and at most at 1,800,000.
    EXPECT_GT(clock["rm"].asInt64(), 29 * 60'000);
    EXPECT_LE(clock["rm"].asInt64(), 30 * 60'000);

    // Back in the hall the two balances change places.
    an.connect();
    an.signIn(kTienLen);
    EXPECT_EQ(variableOf(an.await("sys4")["ul"].at(0).at(4), "rcou").asString(), "200000");
}

TEST_F(TournamentServer, EachNewRoundSendsItsClockToTheLobbyAndTheTables)
{
    Person& an = entrant("an");
    Person& binh = entrant("binh");
    // One listener sits at a table and the other stays in the lobby. Both read the first clock
    // before the step, so that the next await meets round 2.
    binh.join(sandbox->addTable({.bots = 1, .group = "Tournament"}));
    for (Person* person : {&an, &binh})
        EXPECT_EQ(person->await("tif")["tid"].asInt(), 1) << person->name << " on entry";

    step(Tournament::kRound);
    for (Person* person : {&an, &binh}) {
        const JsonDocument clock = person->await("tif");
        EXPECT_EQ(clock["tid"].asInt(), 2) << person->name;
        EXPECT_GT(clock["rm"].asInt64(), 29 * 60'000);
        EXPECT_LE(clock["rm"].asInt64(), 30 * 60'000);
    }
}

// A round that begins while the line is down is told on the way back; a session that has ended is not taken up.
TEST_F(TournamentServer, ASessionTakenUpAgainAtATableHearsTheClockAndOneEndedSignsInAfresh)
{
    sandbox->setTournamentRound(20s); // within the two minutes that a place is kept
    Person& an = entrant("an");
    an.join(sandbox->addTable({.bots = 1, .group = "Tournament"}));
    an.await("tif");
    sandbox->cutConnection("an");
    // 21 seconds cross one 20-second boundary, leaving about 19,000 ms of round 2, which is why
    // the bound below is 18,000.
    step(21s);
    // The result tells whether the old session was taken up; no sign-in follows, so the clock must
    // come unasked.
    ASSERT_TRUE(an.connect(sandbox->tournamentPort()));
    const JsonDocument clock = an.await("tif");
    EXPECT_EQ(clock["tid"].asInt(), 2);
    EXPECT_GT(clock["rm"].asInt64(), 18'000);

    sandbox->endSession("an");
    EXPECT_TRUE(an.disconnected());
    EXPECT_FALSE(an.connect(sandbox->tournamentPort()));
    EXPECT_EQ(sandbox->tableOf("an"), nullptr);
}

TEST_F(TournamentServer, TablesPlayForChipsAndCountLeavesAndTurnsRunOut)
{
    Table& table = sandbox->addTable({.bots = 0, .group = "Tournament"});
    Person& first = entrant("p1");
    Person& second = entrant("p2");
    first.join(table);
    second.send("jr", {{"rid", table.id()}, {"pos", -1}});
    EXPECT_EQ(variableOf(second.await("sys4")["r"].at(8), "rti").asInt(), 5);
    second.await("tif");

    // The hands must be fixed before both players are ready, because that starts the deal.
    sandbox->fixNextDeal({{"3c 9s Ks", "4s 10s Js"}, 1});
    first.send("rsg", table.settings().toJson());
    second.send("resg", {{"casm", true}});
    elapse(100ms);
    ASSERT_TRUE(sandbox->hasTurn("p1"));

    elapse(std::chrono::seconds(table.settings().turnSeconds + 1));
    EXPECT_FALSE(sandbox->hasTurn("p1"));
    EXPECT_THAT(first.unread(), testing::Not(testing::Contains("ttau"))) << "not in the middle of the match";

    // Leaving ends this two-player match, which releases the totals: ULOP counts leaves and to
    // counts turns run out, so p2 has 1 and 0, p1 has 0 and 1.
    second.send("lrbu");
    const JsonDocument left = second.await("ttau");
    EXPECT_EQ(left["ULOP"].asInt(), 1);
    EXPECT_EQ(left["to"].asInt(), 0);
    const JsonDocument ranOut = first.await("ttau");
    EXPECT_EQ(ranOut["to"].asInt(), 1) << "once the match is over";
    EXPECT_EQ(ranOut["ULOP"].asInt(), 0);

    elapse(1s);
    EXPECT_GT(chipsOf("p1"), Tournament::kEntryChips);
    // What p1 gains p2 loses, so the sum stays at two entry amounts.
    EXPECT_EQ(chipsOf("p1") + chipsOf("p2"), 2 * Tournament::kEntryChips);
    for (const char* name : {"p1", "p2"})
        EXPECT_EQ(sandbox->account(name).gold, kGold) << name << "'s gold is not at stake";
}

} // namespace
} // namespace sandbox
