/*
 * Checks the wire format and the life of a connection: signing in, resuming after a cut, and
 * surviving broken input. A client first tries to connect, which succeeds as a resumption only
 * while a seat at a table is kept for it; otherwise it signs in with the pass from the web reply.
 * Tests cut a connection or stop the server, let time pass and then look at which messages arrive
 * and who still has a seat. The last test runs the real program in a shell to check its ports and
 * exit codes.
 */
#include "SandboxFixture.h"

#include "fixtures/TemporaryHome.h"
#include "sandbox/support/BigEndian.h"
#include "sandbox/support/Strings.h"

namespace sandbox {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Connection = SandboxFixture;

TEST(FrameCodec, MatchesAKnownCipherText)
{
    // RC4 of "Plaintext" under "Key" is BB F3 16 E8 D9 40 AF 0A D3.
    const std::string bytes = bigEndian32(14) + "\x01\x0Du/MW6NlArwrT";
    EXPECT_EQ((Frame{1, 13, "Plaintext"}.encode("Key")), bytes);

    FrameReader reader("Key", 100);
    // Feeding single bytes shows that the reader waits for a complete frame: it yields nothing
    // until the last byte is in.
    for (const char byte : bytes) {
        EXPECT_FALSE(reader.next());
        reader.feed({&byte, 1});
    }
    EXPECT_EQ(reader.next().value().json, "Plaintext");
}

TEST_F(Connection, SignInPushesGroupsLobbyAndListingThenOnlyHeartbeats)
{
    Person& an = person("an");
    EXPECT_FALSE(an.connect());
    an.signIn(kTienLen);
    an.send("gecr");
    elapse(21s);
    // A heartbeat every ten seconds gives two in 21 seconds. The "gecr" sent from the lobby adds
    // no message.
    EXPECT_THAT(an.unread(), ElementsAre("sys1", "lgi", "sys4", "sys15", "ping", "ping"));

    const JsonDocument menu = an.await("lgi"), room = an.await("sys4");
    EXPECT_EQ(menu["lgd"].at(0).at(0).asString(), variableOf(room["r"].at(8), "rid").toString());
    EXPECT_EQ(menu["lgd"].at(0).at(3).asString(), fmt::format("127.0.0.1:{}", sandbox->gamePort()));
    EXPECT_EQ(variableOf(room["ul"].at(0).at(4), "c").asString(), "1000000");
}

TEST_F(Connection, SignInNeedsThePassOfTheWebReplyAndEvictsAnEarlierOne)
{
    Person& first = player("an");
    Person& second = person("an");
    second.connect();
    // Kept aside because the loop overwrites the field with three wrong passes: none, the
    // account's password and the pass of the earlier sign-in.
    const std::string pass = second.gamePass;
    for (const std::string& wrong : {std::string(), std::string("secret1"), first.gamePass}) {
        second.gamePass = wrong;
        second.signIn(kTienLen);
        EXPECT_TRUE(second.await("sys1").has("ep")) << wrong;
    }
    second.send("qp");
    // A request on a connection that was refused must not lead to a seat.
    EXPECT_FALSE(sandbox->tableOf("an"));

    second.gamePass = pass;
    second.signIn(kSamLoc);
    second.await("sys15");
    EXPECT_TRUE(first.disconnected());
    EXPECT_THAT(first.unread(), Contains("los"));
}

TEST_F(Connection, ResumesOnlyAtATableAndReplaysWhoCame)
{
    Person& an = player("an");
    EXPECT_FALSE(an.connect()) << "from the lobby";
    an.signIn(kTienLen);
    an.await("sys15");
    Table& table = sandbox->addTable({.bots = 0});
    an.join(table);

    // The table outlives the game server, so "an" can resume afterwards and is told about "binh",
    // who came in the meantime.
    sandbox->stopGameServer();
    EXPECT_TRUE(an.disconnected());
    sandbox->startGameServer();
    player("binh").join(table);
    EXPECT_TRUE(an.connect());
    EXPECT_EQ(an.await("sys41")["u"].at(1).asString(), "binh");
    an.send("ping");
    elapse(10s);
    EXPECT_EQ(sandbox->tableOf("an"), &table);

    sandbox->cutConnection("an");
    // One second past two minutes, the seat is gone and the table passes to the player who
    // remains.
    elapse(121s);
    EXPECT_FALSE(an.connect()) << "the place is not kept for ever";
    EXPECT_EQ(table.ownerId(), sandbox->account("binh").id);
}

TEST_F(Connection, TheStartQuestionIsAskedAgainOfWhoWasAwayWhenItWentAndOfNobodyElse)
{
    Table& table = sandbox->addTable({.bots = 0});
    Person &an = player("an"), &binh = player("binh"), &chi = player("chi");
    for (Person* person : {&an, &binh, &chi})
        person->join(table);
    sandbox->cutConnection("binh");
    an.send("rsg", TableSettings{.bet = 3'000, .rules = "1,0"}.toJson());
    // Reading the question here matters for the count at the end, which must find no second one.
    chi.await("resg");
    chi.send("resg", {{"casm", true}});
    ASSERT_TRUE(binh.connect());
    binh.await("recodt");
    EXPECT_EQ(binh.await("resg")["bc"].asInt(), 3'000) << "after the snapshot";

    sandbox->cutConnection("chi");
    ASSERT_TRUE(chi.connect());
    chi.await("recodt");
    binh.send("resg", {{"casm", true}});
    // The start message comes after all the answers, so waiting for it gives a repeated question
    // time to show up before the counts.
    EXPECT_EQ(an.await("pm0")["upi"].size(), 3U) << "nobody lost the seat";
    EXPECT_EQ(std::ranges::count(chi.unread(), "resg"), 0) << "who had answered is not asked again";
    EXPECT_EQ(std::ranges::count(an.unread(), "resg"), 0) << "nor the owner";
}

TEST_F(Connection, AResumedClientThatIsNotAtItsTableIsAskedToSignIn)
{
    Person& an = player("an");
    an.join(sandbox->addTable());
    ASSERT_TRUE(an.connect());
    an.send("gecr");
    EXPECT_FALSE(an.await("sys49")["rs"].asBool());
    // Signing in to another game gives up the seat that the resumption had kept.
    an.signIn(kSamLoc);
    an.await("sys15");
    EXPECT_FALSE(sandbox->tableOf("an"));
}

TEST_F(Connection, GarbageDropsOnlyItsOwnConnection)
{
    Person& an = player("an");
    Random random(7);
    std::string noise;
    while (noise.size() < 3000)
        noise += static_cast<char>(random.between(0, 255));

    // Among the frames are one with no body, one that is not Base64, one with cut-off JSON and one
    // nested 20,000 deep. Read as a length, the letters "GET " come to over a billion bytes. The
    // web port gets noise, a length too large for 32 bits and a request line that never ends.
    const std::pair<int, std::string> cases[] = {
        {sandbox->gamePort(), noise},
        {sandbox->gamePort(), bigEndian32(2) + "ab"},
        {sandbox->gamePort(), bigEndian32(6) + "ab!!!!"},
        {sandbox->gamePort(), "GET / HTTP/1.1\r\n\r\n"},
        {sandbox->gamePort(), Frame{0, 1, "[1"}.encode(frameKey)},
        {sandbox->gamePort(), Frame{1, 0, std::string(20'000, '[')}.encode(frameKey)},
        {sandbox->gamePort(), Frame{7, 0, "{}"}.encode(frameKey)},
        {sandbox->webPort(), noise + "\r\n\r\n"},
        {sandbox->webPort(), "POST /api HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n"},
        {sandbox->webPort(), "GET /" + std::string(20'000, 'a')},
    };
    for (const auto& [port, bytes] : cases) {
        Socket vandal(port);
        vandal.write(bytes);
        elapse(500ms);
        vandal.read();
        EXPECT_TRUE(vandal.closed()) << testing::PrintToString(bytes.substr(0, 30));
    }
    // The player who was there before is still served on both ports, and the online count of one
    // leaves out the dropped connections.
    an.send("088");
    an.await("sys12");
    EXPECT_EQ(an.call("gettoponline")["data"].asInt(), 1);
}

TEST(SandboxProgram, AnnouncesItselfRefusesATakenPortAndStopsOnASignal)
{
    const TemporaryHome home;
    // Port 0 lets the system choose. Reading the pipe blocks until the first program reports its
    // ports; the expansions then cut the game port out of that line for the second program to
    // collide with. The script is passed in single quotes, so it must not contain any.
    const std::string script = R"sh(
        cd "$Z708_HOME"; mkfifo out
        "$0" --web-port 0 --game-port 0 --data data >out & read -r ready <out; echo "$ready"
        port=${ready#*game port }
        "$0" --web-port 0 --game-port "${port%%,*}" --data data; echo "second: $?"
        kill -TERM $!; wait $!; echo "first: $?")sh";
    const auto log = home.path() / "log";
    // The script ends with an echo, so a status of 0 says only that the shell ran; the exit codes
    // of both programs are judged from the log.
    ASSERT_EQ(
        std::system(fmt::format("sh -c '{}' '{}' >'{}' 2>&1", script, Z708_SANDBOX_PROGRAM, log.string()).c_str()), 0);
    for (const char* expected : {"Demo account: demo / ", "cannot listen on port", "second: 1", "first: 0"})
        EXPECT_THAT(readFile(log), HasSubstr(expected));
}

} // namespace
} // namespace sandbox
