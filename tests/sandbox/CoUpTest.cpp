/*
 * Plays CoUp, where pieces start face down, and checks who gets to see which face, what may be
 * taken back and how the clocks run. The tests seat two players with a random or a written
 * position, send "g" commands and compare the replies with the game's own state. A face-down piece
 * moves by the square it stands on and turns over when it moves, so the server must keep the true
 * piece apart from what it shows. What a message reveals depends on its receiver: the taker, the
 * opponent or a watcher.
 */
#include "SandboxFixture.h"

#include "games/models/CoUpModels.h"
#include "sandbox/games/CoUp.h"

namespace sandbox {
namespace {

using namespace xiangqi;

/// The opening with every piece but the generals face down, each its own true piece.
constexpr auto kFaceDown =
    "r*n*b*a*ka*b*n*r*/9/1c*5c*1/p*1p*1p*1p*1p*/9/9/P*1P*1P*1P*1P*/1C*5C*1/9/R*N*B*A*KA*B*N*R* r";

class CoUpTable : public SandboxFixture {
protected:
    std::vector<Person*> sit(const std::string& position = {}, int minutes = 10)
    {
        // For this game the setting counts minutes of match time and not seconds of a turn: 10
        // shows up as clocks of 600 seconds.
        return deal({.game = kCoUp, .turnSeconds = minutes}, {.hands = {"", ""}, .position = position});
    }

    static void move(Person& person, int from, int to)
    {
        person.send("g", {{"cmd", 2}, {"pn", 0}, {"ido", from}, {"idn", to}, {"ikk", false}});
    }

    const CoUp& game() { return dynamic_cast<const CoUp&>(*sandbox->tableOf("p1")->game()); }
};

TEST_F(CoUpTable, FaceDownPiecesMoveAsTheirSquareAndShowTheirFaceOnlyWhenMoved)
{
    // Has to come before the deal: the seed fixes which true pieces lie under the backs, so each
    // run meets the same disguises.
    sandbox->reseed(7);
    const auto players = sit();
    Person &red = *players[0], &blue = *players[1];
    const JsonDocument start = blue.await("pm0");
    ASSERT_EQ(start["bue"].size(), 90u);
    int faceDown = 0;
    for (int point = 0; point < kPoints; ++point)
        faceDown += start["bue"].at(point).asInt();
    // All 32 pieces but the two generals.
    EXPECT_EQ(faceDown, 30);
    red.await("pm12");

    const Position dealt = game().position();
    int disguised = -1; // a red piece that is not what its square says
    // Red's half begins at point 45. The search ends at the first piece whose true kind differs
    // from its square's, since only such a piece can show whether the snapshot leaks the truth.
    for (int point = 45; point < kPoints && disguised < 0; ++point)
        if (dealt.at(point).hidden && dealt.at(point).piece != startPiece(point))
            disguised = point;
    // Stops the test before -1 could be used as an index.
    ASSERT_GE(disguised, 0);
    Person& watcher = player("watcher", kCoUp);
    watcher.join(*sandbox->tableOf("p1"));
    const JsonDocument snapshot = watcher.await("gd");
    EXPECT_EQ(snapshot["arb"].at(disguised).asInt(), startPiece(disguised)) << "never the true piece";
    EXPECT_EQ(snapshot["tRTV"].asString(), "600,600,1");

    move(red, 64, 67); // whatever stands on the cannon's square moves as a cannon
    const JsonDocument played = blue.await("pm2");
    // After the move the true piece is shown and its back is gone, while the untouched piece on 70
    // stays face down.
    EXPECT_EQ(played["arb"].at(67).asInt(), dealt.at(64).piece);
    EXPECT_EQ(played["bue"].at(67).asInt(), 0);
    EXPECT_EQ(played["bue"].at(70).asInt(), 1);
    // A range, because a little of the match time may pass before the move is played.
    EXPECT_GE(played["tRTP"].asInt(), 590);
    EXPECT_LE(played["tRTP"].asInt(), 600);
}

TEST_F(CoUpTable, OnlyAnOpenMoveMayBeTakenBackAndEveryAskCounts)
{
    const auto players = sit("4k4/9/9/9/9/9/9/9/9/R*2K4R r fd");
    Person &red = *players[0], &blue = *players[1];
    // Red asks with 21 and blue replies: 4 grants the request, any other value passed here sends a
    // refusal.
    const auto askAndAnswer = [&](int cmd) {
        red.send("g", {{"cmd", 21}});
        EXPECT_EQ(blue.await("pm21")["pn"].asInt(), 1);
        blue.send("g", cmd == 4 ? JsonObject{{"cmd", 4}} : JsonObject{{"cmd", 22}, {"aon", false}});
    };
    red.await("pm12");
    move(red, 89, 80);
    blue.await("pm2");
    askAndAnswer(22);
    EXPECT_FALSE(red.await("pm22")["aon"].asBool());
    askAndAnswer(4);
    const JsonDocument undone = blue.await("pm4");
    EXPECT_EQ(undone["np"].asInt(), 1);
    EXPECT_EQ(undone["cou"].asInt(), 1);
    // The chariot (6) is back on its corner and, as the next checks show, the entire position
    // equals the one dealt, with red to move.
    EXPECT_EQ(undone["arb"].at(89).asInt(), 6);
    EXPECT_EQ(undone["hta"].asString(), "");
    EXPECT_EQ(game().position(), *Position::read("4k4/9/9/9/9/9/9/9/9/R*2K4R r fd"));

    move(red, 81, 72); // the face-down chariot shows its face
    blue.await("pm2");
    red.send("g", {{"cmd", 21}});
    // The request has had time to arrive, so its absence means that the server did not pass it on
    // once a face had been shown.
    elapse(200ms);
    EXPECT_THAT(blue.unread(), testing::Not(testing::Contains("pm21")));
}

TEST_F(CoUpTable, TheTakerSeesWhatHeTookFaceDownAndTheOthersSeeItsBack)
{
    const auto players = sit(kFaceDown);
    Person &red = *players[0], &blue = *players[1];
    Person& watcher = player("watcher", kCoUp);
    watcher.join(*sandbox->tableOf("p1"));
    red.await("pm12");
    // Between 64 and 1 only the cannon on 19 stands in the file, which gives the single screen
    // that a cannon needs to capture.
    move(red, 64, 1); // the cannon over its screen onto the face-down horse
    const JsonDocument taken = red.await("pm23");
    // Entries read "kind,count", and "#" parts the two players' captures. Red sees the horse as 4;
    // blue and the watcher get 8, the mark of a back.
    EXPECT_EQ(taken["ce"].asString(), "4,1#");
    const auto parsed = Z708::Core::parseModel<Z708::Core::CoUpChessEatModel>(taken.toString());
    EXPECT_EQ(parsed->listChessEatOne, std::vector<int>{4});
    EXPECT_EQ(parsed->listNumberEatOne, std::vector<int>{1});
    EXPECT_TRUE(parsed->listChessEatTwo.empty());
    // Each player's own captures come before the "#", so red's capture stands after it for blue.
    // The watcher gets red's side first.
    EXPECT_EQ(blue.await("pm23")["ce"].asString(), "#8,1");
    EXPECT_EQ(watcher.await("pm23")["ce"].asString(), "8,1#");
}

TEST_F(CoUpTable, APlayerWhoReturnsMidGameIsSentThePiecesTakenAsHeSawThem)
{
    const auto players = sit(kFaceDown);
    Person &red = *players[0], &blue = *players[1];
    red.await("pm12");
    // Red thinks for five seconds, so his clock stops at 595 when he moves; afterwards only blue's
    // runs, and the value holds through both reconnections.
    elapse(5s);
    move(red, 64, 1); // the cannon over its screen onto the face-down horse
    // Waiting for the capture makes sure that the move has been played before a connection is cut.
    red.await("pm23");
    const struct {
        Person& away;
        const char* name;
        const char* taken;
        const char* clocks;                                                   // the own clock comes first
    } cases[] = {{red, "p1", "4,1#", "595,"}, {blue, "p2", "#8,1", ",595,"}}; // only the taker saw its face
    for (const auto& [away, name, taken, clocks] : cases) {
        sandbox->cutConnection(name);
        elapse(1s);
        ASSERT_TRUE(away.connect()) << name;
        const std::string times = away.await("gd")["tRTV"].asString();
        // Red's 595 must open the text for red himself and begin right after the first comma for
        // blue, whose own clock comes first.
        EXPECT_EQ(times.find(clocks), name == std::string_view("p1") ? 0 : times.find(',')) << name << " " << times;
        EXPECT_EQ(away.await("pm23")["ce"].asString(), taken) << name;
    }
}

TEST_F(CoUpTable, APlayerOffersADrawThreeTimesAGame)
{
    const auto players = sit();
    Person &red = *players[0], &blue = *players[1];
    red.await("pm12");
    // "cou" tells how many offers remain after each refusal; the fourth offer never reaches blue.
    for (const int left : {2, 1, 0}) {
        red.send("g", {{"cmd", 9}, {"pn", 1}});
        blue.await("pm14");
        blue.send("g", {{"cmd", 14}, {"pn", 2}, {"iah", false}, {"nncf", "p2"}, {"ald", false}});
        const JsonDocument answer = red.await("pm16");
        EXPECT_FALSE(answer["iah"].asBool());
        EXPECT_EQ(answer["cou"].asInt(), left);
    }
    red.send("g", {{"cmd", 9}, {"pn", 1}});
    elapse(200ms);
    EXPECT_THAT(blue.unread(), testing::Not(testing::Contains("pm14")));
}

TEST_F(CoUpTable, TimeAndResignationEndTheGame)
{
    const struct {
        const char* story;
        bool resigns;
        bool onTime;
    } cases[] = {{"a move may take a tenth of the match", false, false}, {"resigned", true, true}};
    for (const auto& [story, resigns, notOnTime] : cases) {
        SCOPED_TRACE(story);
        // Each case starts from a fresh sandbox, so the same two names can be seated again.
        restart({.populated = false});
        const auto players = sit();
        Person &red = *players[0], &blue = *players[1];
        red.await("pm12");
        if (resigns)
            red.send("g", {{"cmd", 10}, {"pn", 1}});
        // Blue sends nothing in either case: here a resignation ends the game without his consent.
        const JsonDocument win = blue.await("pm13");
        EXPECT_EQ(win["pnw"].asInt(), 2);
        EXPECT_EQ(win["lt"].asBool(), notOnTime);
        // Running out of time uses up some of red's ten minutes, while resigning at once leaves
        // them whole.
        EXPECT_EQ(game().clockOf(1) < 10min, !resigns);
    }
}

} // namespace
} // namespace sandbox
