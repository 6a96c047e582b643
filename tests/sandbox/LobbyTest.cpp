/*
 * Drives the lobby and the life of a table through several people's connections: listing, entering
 * groups, creating, inviting, sitting, starting, leaving and winning the jackpot. A request goes
 * out from one person, and the test then waits for the message it should cause, often on somebody
 * else's connection, before it looks at the sandbox's own tables and accounts. Someone taken from
 * player() can send at once, while someone from person() first connects and signs in by hand. The
 * last test drops the script and throws random requests at the tables, checking their state after
 * each step.
 */
#include "SandboxFixture.h"

#include <set>

namespace sandbox {
namespace {

using testing::Contains;
using testing::Not;
using Lobbies = SandboxFixture;

// The fields left out, such as the turn time, keep the defaults of TableSettings. The result
// serves for creating, inviting and changing settings alike, and callers add further fields to it.
JsonObject settings(long long bet, bool solo = false)
{
    return TableSettings{.bet = bet, .rules = "1,0", .solo = solo}.toJson();
}

TEST_F(Lobbies, EveryGameListsTablesAndANewcomerPlaysWithinSecondsOrIsToldWhyNot)
{
    restart({});
    Person& an = person("an");
    for (const GameKind& kind : gameKinds()) {
        SCOPED_TRACE(kind.id);
        an.connect();
        an.signIn(kind.id);
        const JsonDocument listing = an.await("sys15");
        EXPECT_GT(listing["rl"].size(), 0U);
        for (const JsonReader& room : listing["rl"].elements())
            EXPECT_LT(variableOf(room.at(8), "ttp").asInt(), room.at(7).asInt()) << "a seat is free";

        // The wait is measured on the fixture's clock, so the six seconds below do not depend on
        // how fast the test itself runs.
        const Millis asked = now;
        an.send("qp");
        EXPECT_EQ(an.await("sys4").has("ep"), !kind.create);
        // At a house betting table the round opens by itself; elsewhere the owner's start is to be confirmed.
        an.await(kind.roundsOnClock ? "pm2" : kind.create ? "resg" : "msg");
        EXPECT_LT(now - asked, 6s);
        // Leave the table before the next game's turn; a person who still has a place would be
        // taken back to it on connecting.
        an.request(System::JoinLobby, {{"gr", "B1"}});
    }
}

TEST_F(Lobbies, GroupsAreNamedByNameOrIdAndNeedGold)
{
    Person& an = player("an");
    // Takes the listing off as well as the answer, so that the next call does not meet messages
    // left over from this one.
    const auto enter = [&](const char* group) {
        an.request(System::JoinLobby, {{"gr", group}});
        const std::string name = an.await("sys4")["r"].at(1).asString();
        an.await("sys15");
        return name;
    };
    EXPECT_EQ(enter("VIP"), "VIP");
    sandbox->setGold("an", 5);
    EXPECT_EQ(enter("31"), "VIP") << "the way back from a table is always open";
    EXPECT_EQ(enter("12"), "B2");
    // A refusal answers with the group the person is already in: with 5 gold A is out of reach,
    // and below an unknown name ends the same way, both times in B2.
    EXPECT_EQ(enter("A"), "B2");
    EXPECT_EQ(enter("nowhere"), "B2");
}

TEST_F(Lobbies, ListsAThousandTables)
{
    // The tables must exist before the sign-in, because the listing checked is the one that the
    // sign-in brings.
    sandbox->fillLobby(kTienLen, 1000);
    Person& an = person("an");
    an.connect();
    an.signIn(kTienLen);
    EXPECT_EQ(an.await("sys15")["rl"].size(), 1000U);
}

TEST_F(Lobbies, ATableIsCreatedSharedAndClosed)
{
    Person &an = player("an"), &binh = player("binh"), &chi = player("chi");
    // Too small, too large, and 2^62, which still fits a long long but would overflow as soon as
    // it is doubled.
    for (const long long bet : {500LL, 70'000LL, 1LL << 62}) {
        an.send("cr", settings(bet));
        EXPECT_TRUE(an.await("sys4").has("ep")) << bet;
    }
    // A solo table seats two, so of the two who join below the second finds no seat and watches.
    an.send("cr", settings(2'000, true));
    EXPECT_EQ(an.await("du")["uid"].asInt(), an.id);
    const int id = binh.await("sys6")["r"].at(0).asInt();
    const Table& table = *sandbox->table(id);
    binh.join(table);
    chi.join(table);
    EXPECT_EQ(table.seated().size(), 2U) << "the third watches";
    EXPECT_FALSE(variableOf(an.await("sys11")["vl"], "arn").exists());

    chi.send("ch", {{"uid", an.id}, {"nn", "an"}, {"mess", "Chào"}});
    EXPECT_EQ(an.await("sc")["ns"].asString(), "chi");
    binh.send("ple", {{"uid", an.id}, {"emn", "3.swf"}});
    EXPECT_EQ(an.await("ple")["uid"].asInt(), an.id) << "a Phom eat shows on the eater's and the victim's seats";
    binh.send("ple", {{"uid", chi.id + 100}, {"emn", "3.swf"}});
    EXPECT_EQ(an.await("ple")["uid"].asInt(), binh.id) << "nobody at the table has that id";

    // The owner stands up and the ownership passes to binh. This also frees the seat that chi,
    // until now a watcher, takes below.
    an.request(System::Stand, {{"uid", binh.id}});
    const JsonDocument stood = chi.await("sys18");
    EXPECT_EQ(stood["u"].asInt(), an.id);
    EXPECT_EQ(stood["ron"].asInt(), binh.id);
    chi.send("jr", {{"rid", id}, {"pos", 4}});
    EXPECT_EQ(an.await("sys17")["p"].asInt(), 4);

    for (Person* leaver : {&an, &binh, &chi})
        leaver->request(System::JoinLobby, {{"gr", "B1"}});
    EXPECT_EQ(an.await("sys44")["r"].asInt(), id);
    // Ask by the id kept from the start: the table closes with its last member, so the reference
    // taken above may no longer be used.
    EXPECT_FALSE(sandbox->table(id));
}

TEST_F(Lobbies, ASlowHouseGivesEveryTableItsTurnTime)
{
    // The house's turn time overrides whatever a table asks for, both for one created by a person
    // and for one added by the sandbox with 15.
    restart({.populated = false, .turnSeconds = 90});
    Person& an = player("an");
    an.send("cr", settings(2'000));
    an.await("du");
    EXPECT_EQ(sandbox->tableOf("an")->settings().turnSeconds, 90) << "created with 20";
    EXPECT_EQ(sandbox->addTable({.game = kPhom, .turnSeconds = 15}).settings().turnSeconds, 90);
}

TEST_F(Lobbies, OnlyTheOwnerSetsAndStartsAndWhoDoesNotAgreeStands)
{
    Table& table = sandbox->addTable({.bots = 0});
    Person &an = player("an"), &binh = player("binh"), &chi = player("chi"), &dung = player("dung");
    for (Person* person : {&an, &binh, &chi, &dung})
        person->join(table);
    binh.send("rsg", settings(9'000));
    binh.await("msg");
    an.send("rsg", settings(3'000));
    EXPECT_EQ(binh.await("resg")["bc"].asInt(), 3'000);
    binh.send("resg", {{"casm", true}});
    chi.send("resg", {{"casm", false}});
    EXPECT_EQ(an.await("pm0")["upi"].size(), 2U);
    EXPECT_EQ(dung.await("stn")["uid"].asInt(), sandbox->account("dung").id) << "said nothing, and is told so";
    EXPECT_EQ(dung.await("pm0")["lc"].size(), 0U) << "said nothing, and now watches";
    // By now dung's notice and the deal have arrived, so a notice meant for chi would be here too.
    EXPECT_EQ(std::ranges::count(chi.unread(), "stn"), 0) << "who declined chose to watch";

    binh.send("asfnm", settings(7'000));
    binh.await("msg");
    // A change made during a match is kept back until its end: the bet stays at 3,000 while they
    // play and becomes 5,000 only after the result.
    an.send("asfnm", settings(5'000));
    EXPECT_EQ(table.settings().bet, 3'000);
    binh.send("lrbu");
    an.await("em");
    EXPECT_EQ(table.settings().bet, 5'000);
}

TEST_F(Lobbies, AnInvitationFromTheLobbyMakesATableOnlyWhenAccepted)
{
    Person &an = player("an"), &binh = player("binh");
    binh.send("cfi", {{"uid", an.id}, {"cft", true}});
    EXPECT_FALSE(sandbox->tableOf("binh")) << "never invited";
    // The refusal has to come first, since an accepted invitation leaves both at a table and the
    // check for no table could not follow it.
    for (const bool accept : {false, true}) {
        an.send("iv", settings(4'000).add("uid", binh.id));
        EXPECT_EQ(binh.await("iv")["nn"].asString(), "an");
        // The answer carries a bet of its own, 1,000, to show that the table is made with the
        // inviter's 4,000.
        binh.send("cfi", settings(1'000).append({{"uid", an.id}, {"cft", accept}}));
        EXPECT_EQ(an.await("cfi")["cft"].asBool(), accept);
        EXPECT_EQ(sandbox->tableOf("an") != nullptr, accept);
    }
    ASSERT_EQ(sandbox->tableOf("an"), sandbox->tableOf("binh"));
    EXPECT_EQ(sandbox->tableOf("an")->settings().bet, 4'000);
}

TEST_F(Lobbies, BotsAcceptInvitationsComeToANewTableAndGoWhenItsPersonDoes)
{
    restart({});
    Person& an = player("an");
    an.send("gauil");
    const int bot = an.await("gauil")["uifl"].at(1).at(0).asInt();
    an.send("af", {{"rec", bot}});
    EXPECT_EQ(an.await("caf")["ms"].asInt(), 1);
    an.send("iv", settings(1'000).add("uid", bot));
    EXPECT_EQ(an.await("sys41")["u"].at(0).asInt(), bot);
    elapse(20s);
    // Keep the id while an is still at the table; after leaving, tableOf could not find it any
    // more.
    const int id = sandbox->tableOf("an")->id();
    // The person, the invited bot and one more who came unasked during the 20 seconds.
    EXPECT_EQ(sandbox->table(id)->seated().size(), 3U);

    sandbox->fixNextDeal({.leader = 1});
    an.send("rsg", settings(1'000));
    an.await("pm0");
    an.request(System::JoinLobby, {{"gr", "B1"}});
    // The table closes although bots were still sitting at it, because no person is left.
    EXPECT_EQ(an.await("sys44")["r"].asInt(), id);
    EXPECT_LT(sandbox->account("an").gold, AccountCalls::kStartingGold) << "leaving does not dodge the loss";
}

/// In the lobby a bot who is a friend already would ask nothing, so each request comes from a stranger; at a table,
/// from a bot of that table.
TEST_F(Lobbies, ABotAsksAPersonToBeFriendsOnTheGameServer)
{
    Person& an = player("an");
    std::set<int> askers;
    for (int request = 0; request < 2; ++request) {
        sandbox->askFriendFromBot("an");
        const JsonDocument asked = an.await("af");
        EXPECT_EQ(asked["rec"].asInt(), an.id);
        askers.insert(asked["uid"].asInt());
        // Agreeing makes this bot a friend, so the next request has to come from another. The set
        // drops duplicates, and a size of two therefore proves two different askers.
        an.send("caf", {{"rec", asked["uid"].asInt()}, {"agr", "1"}});
    }
    EXPECT_EQ(askers.size(), 2U);

    const Table& table = sandbox->addTable({.bots = 1});
    an.join(table);
    sandbox->askFriendFromBot("an");
    // The search result is dereferenced unchecked, which holds because the table was added with
    // one bot.
    const User* bot = *std::ranges::find_if(table.members(), &User::isBot);
    EXPECT_EQ(an.await("af")["uid"].asInt(), bot->id());
}

TEST_F(Lobbies, AFixedDealWaitsForATableWithAPersonAtIt)
{
    // A table keeps the place of a person whose connection went, and goes on dealing with its bots meanwhile.
    const Table& left = sandbox->addTable({.bots = 2});
    player("an").join(left);
    sandbox->cutConnection("an");
    // Fixed only after the connection is cut, so that the first table has nobody present when it
    // next deals. If that deal took these cards, binh would not receive them below.
    sandbox->fixNextDeal({{"3c 4d 4h 9h", "5s 6s"}});
    const int dealtBefore = left.matchesDealt();
    // Goes on second by second until a new match is dealt, for two minutes at most, and the
    // assertion after it tells the two endings apart.
    for (int second = 0; second < 120 && left.matchesDealt() == dealtBefore; ++second)
        elapse(1s);
    ASSERT_GT(left.matchesDealt(), dealtBefore) << "the bots dealt meanwhile";

    Table& table = sandbox->addTable({.bots = 0});
    Person& binh = player("binh");
    Person& chi = player("chi");
    binh.join(table);
    chi.join(table);
    // Sending the table's own settings back changes nothing and just asks for the start.
    binh.send("rsg", table.settings().toJson());
    for (Person* person : {&binh, &chi})
        person->send("resg", {{"casm", true}});
    EXPECT_EQ(namesIn(binh.await("pm0")["lc"]), "3c 4d 4h 9h");
}

TEST_F(Lobbies, AnInstantWinTakesTheJackpotAndEarnsStars)
{
    Table& table = sandbox->addTable({.bots = 1, .bet = 20'000, .group = "VIP"});
    Person& an = player("an");
    an.request(System::JoinLobby, {{"gr", "VIP"}});
    an.await("sys15");
    an.join(table);
    const long long jackpot = an.await("jpi")["c"].asInt64();
    an.send("jpat", {{"iat", true}});
    an.send("shlr", {{"sm", 1}, {"iat", true}});
    sandbox->fixNextDeal({{"2s 2c 2d 2h 3s 5s 7s 9s Js Ks 4h 6h 6d"}});
    // The bot was at the table first and owns it, so the question comes without an asking for a
    // start.
    an.await("resg");
    an.send("resg", {{"casm", true}});
    an.await("pm1");
    EXPECT_EQ(an.await("jpi")["arn"]["c"].asInt64(), jackpot + 4'000);
    an.await("em");
    // Both players pay a tenth of the bet, 2,000 each, into the pot, which makes jackpot + 4,000.
    // The winner takes it all, less the 2,000 paid in, and four bets of 20,000 from the bot.
    EXPECT_EQ(sandbox->account("an").gold, AccountCalls::kStartingGold + jackpot + 2'000 + 4 * 20'000);
    EXPECT_EQ(sandbox->account("an").stars, 20);
}

TEST_F(Lobbies, WhoCannotAffordTheBetWatches)
{
    Person& an = player("an");
    // Too little for a table with the default settings; this amount has to follow if the default
    // bet changes.
    sandbox->setGold("an", 14'999);
    const Table& table = sandbox->addTable();
    an.join(table);
    // Joining alone already leaves the person watching, so ask for a seat outright and see that
    // refused as well.
    an.send("jr", {{"rid", table.id()}, {"pos", 1}});
    EXPECT_THAT(an.unread(), Contains("msg"));
    EXPECT_THAT(an.unread(), Not(Contains("sys17")));
    EXPECT_FALSE(table.userAt(1));
}

/// Whatever the order of requests, everybody is in one place and every table has its owner and its seats in order.
TEST_F(Lobbies, RequestsInAnyOrderLeaveTheTablesSound)
{
    restart({});
    Person* people[] = {&player("an"), &player("binh"), &player("chi"), &player("dung")};
    // Commands listed twice are drawn twice as often.
    const char* const commands[] = {"jr",  "jr",  "qp",   "cr",   "lrbu",  "iv", "iv",   "cfi", "cfi",
                                    "rsg", "rsg", "resg", "resg", "asfnm", "g",  "jpat", "af",  "caf"};
    // The fixed seed repeats the same run, so the step number printed by a failed check leads back
    // to the same request. Both ends of between() are included, as the indexes drawn here show.
    Random random(5);
    const auto anybody = [&]() -> Person& { return *people[random.between(0, 3)]; };
    const auto coin = [&] { return random.between(0, 3) > 0; };

    int seenPlaying = 0;
    for (int i = 0; i < 2000; ++i) {
        Person& person = anybody();
        // Taken from another random person, so that many requests name a table that really exists.
        const Table* seen = sandbox->tableOf(anybody().name);
        const int whim = random.between(0, 39);
        // When connect() brings the person back to a table, the whim is still 0 and falls through
        // to the lobby request further down.
        if (whim == 0 && !person.connect())
            person.signIn(coin() ? kTienLen : kSamLoc);
        else if (whim == 1)
            person.signIn(coin() ? kTienLen : kSamLoc);
        else if (whim == 2)
            person.request(System::Stand, {});
        else if (whim < 5)
            person.request(System::JoinLobby, {{"gr", coin() ? "B1" : "VIP"}});
        else
            person.send(commands[random.between(0, std::ssize(commands) - 1)],
                        settings(random.between(0, 30) * 1'000, !coin())
                            .append({{"rid", seen ? seen->id() : 1001},
                                     {"pos", random.between(-1, 5)},
                                     {"uid", coin() ? anybody().id : 1'000'000 + random.between(0, 40)},
                                     {"rec", anybody().id},
                                     {"cft", coin()},
                                     {"casm", coin()},
                                     {"iat", coin()},
                                     {"cmd", 3}}));
        person.send("ping");
        person.socket->read();
        // Over 2,000 rounds this adds up to 1,400 seconds, so matches begin and end among the
        // requests.
        step(700ms);

        const Table* table = sandbox->tableOf(person.name);
        if (!table)
            continue;
        seenPlaying += table->isPlaying();
        ASSERT_EQ(std::ranges::count(table->members(), person.id, &User::id), 1) << i;
        const std::vector<User*> seated = table->seated();
        ASSERT_LE(std::ssize(seated), table->settings().capacity) << i;
        // Compares neighbours only, so it finds a shared seat because seated() lists people in the
        // order of their seats.
        ASSERT_EQ(std::ranges::adjacent_find(seated, {}, &User::seat), seated.end()) << i;
        ASSERT_EQ(std::ranges::count(seated, table->ownerId(), &User::id), seated.empty() ? 0 : 1) << i;
    }
    // Guards the test itself: without matches under way, the checks above would pass on idle
    // tables and prove little.
    EXPECT_GT(seenPlaying, 100);
}

} // namespace
} // namespace sandbox
