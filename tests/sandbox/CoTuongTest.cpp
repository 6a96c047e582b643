/*
 * Plays scenes of CoTuong against a running sandbox and checks the messages that come back, the
 * board held by the server and the ratings in the accounts. Most tests seat two players through
 * the fixture, send numbered commands in "g" messages and wait for the "pm" messages that follow.
 * Boards are lists of 90 points counted row by row from blue's end, nine to a row, so 70 is row 7,
 * column 7, and red's general opens on 85. One test needs no table: it checks the rating
 * arithmetic and its storage in a database of its own.
 */
#include "SandboxFixture.h"

#include "games/models/CoTuongModels.h"
#include "sandbox/accounts/Accounts.h"
#include "sandbox/games/ChessGame.h"
#include "sandbox/server/Catalogue.h"

#include <unistd.h>

#include <filesystem>

namespace sandbox {
namespace {

using testing::ElementsAre;

// The board is looked up through the table of "p1", so `sit` has to run before `position`.
class CoTuongTable : public SandboxFixture {
protected:
    /// Seats "p1" (red) and "p2" (blue) and deals the position, by default the opening.
    std::vector<Person*> sit(const std::string& position = {}, int turnSeconds = 20)
    {
        return deal({.game = kCoTuong, .turnSeconds = turnSeconds}, {.hands = {"", ""}, .position = position});
    }

    // Both sides send 0 as "pn"; the answer to red's move still carries 1, so the mover is not
    // taken from this field.
    static void move(Person& person, int from, int to, bool takesGeneral = false)
    {
        person.send("g", {{"cmd", 2}, {"pn", 0}, {"ido", from}, {"idn", to}, {"ikk", takesGeneral}});
    }

    const xiangqi::Position& position()
    {
        // The cast to a reference throws if the table plays a game that is no `ChessGame`, which
        // fails the test at once.
        return dynamic_cast<const ChessGame&>(*sandbox->tableOf("p1")->game()).position();
    }
};

TEST_F(CoTuongTable, PlaysLegalMovesAndRefusesTheRest)
{
    const auto players = sit();
    Person &red = *players[0], &blue = *players[1];
    const JsonDocument start = blue.await("pm0");
    EXPECT_EQ(start["pgf"].asInt(), 1);
    EXPECT_EQ(start["upi"].size(), 2u);
    EXPECT_EQ(start["tiso"].at(0)["mco"].asInt(), 0);
    EXPECT_EQ(red.await("pm12")["pgf"].asInt(), 1);
    red.await("pm18");

    // A copy, because `position()` returns a reference to the live board, which would later be
    // compared with itself.
    const xiangqi::Position opening = position();
    // The squares follow from row and column: 82 to 72 is a single diagonal step, 84 to 74 ends in
    // column 2 while the palace spans columns 3 to 5, and 91 is past the last point, 89.
    move(blue, 19, 22);    // not his turn
    move(red, 82, 72);     // no horse move
    move(red, 84, 74);     // an advisor keeps to the palace
    move(red, 64, 1 + 90); // off the board
    // The move that follows is legal and is accepted when it is sent again below, so only this
    // call can account for its refusal.
    sandbox->refuseNextMove();
    move(red, 70, 67); // refused by the house
    // One refusal for blue and four for red, matching the five moves sent; they are read here so
    // that the next "pm2" awaited is the accepted move.
    for (Person* person : {&blue, &red, &red, &red, &red})
        EXPECT_EQ(person->await("pm2")["ERROR_CODE"].asInt(), 1);
    EXPECT_EQ(position(), opening);

    move(red, 70, 67); // the cannon to the middle file
    const JsonDocument played = blue.await("pm2");
    EXPECT_FALSE(played.has("ERROR_CODE"));
    EXPECT_EQ(played["pn"].asInt(), 1);
    EXPECT_EQ(played["np"].asInt(), 2);
    EXPECT_EQ(played["ido"].asInt(), 70);
    EXPECT_EQ(played["pnw"].asInt(), 67);
    EXPECT_FALSE(played["ikc"].asBool());
    // Red counts files from his right, so column 7 is file 2 and column 4 is file 5: the cannon
    // (P) goes sideways (=) from 2 to 5.
    EXPECT_EQ(played["htd"].asString(), "P2=5");
    EXPECT_EQ(played["arb"].size(), 90u);
    // "arb" holds the kind of piece on each point, 5 for a cannon and 0 for an empty point; "arc"
    // holds the colour, 2 for red.
    EXPECT_EQ(played["arb"].at(67).asInt(), 5);
    EXPECT_EQ(played["arc"].at(67).asInt(), 2);
    EXPECT_EQ(played["arb"].at(70).asInt(), 0);

    // Someone who arrives after the move gets the same board and notation in one snapshot.
    Person& watcher = player("watcher", kCoTuong);
    watcher.join(*sandbox->tableOf("p1"));
    const JsonDocument snapshot = watcher.await("gd");
    EXPECT_EQ(snapshot["arb"].at(67).asInt(), 5);
    EXPECT_EQ(snapshot["hta"].asString(), "P2=5");
    EXPECT_EQ(snapshot["htap"].asString(), "1");
}

TEST_F(CoTuongTable, AMateEndsTheGameWithTheScoreAndTheGold)
{
    // The chariot on 45 goes up its file to 0 and checks the general on 4 along the empty top row.
    // The other chariot, on 17, holds the whole second row, so the general has no way out.
    const auto players = sit("4k4/8R/9/9/9/R8/9/9/9/3K5 r");
    Person &red = *players[0], &blue = *players[1];
    red.await("pm12");
    move(red, 45, 0);
    const JsonDocument mate = blue.await("pm2");
    EXPECT_TRUE(mate["IsChieuTuong"].asBool());
    EXPECT_TRUE(mate["IsChieuBi"].asBool());
    const JsonDocument win = blue.await("pm13");
    EXPECT_EQ(win["pnw"].asInt(), 1);
    EXPECT_EQ(win["pnl"].asInt(), 2);
    const JsonDocument score = blue.await("pm20");
    EXPECT_EQ(score["rpi"].at(0)["mco"].asInt(), 1);
    EXPECT_EQ(score["rpi"].at(0)["mct"].asInt(), 0);

    // The players' variables carry the new ratings before the result, whose records repeat them.
    const JsonDocument redVariables = blue.await("sys12");
    // Two "sys12" messages arrive, red's first; the user id tells whose ratings they are.
    EXPECT_EQ(redVariables["u"].asInt(), red.id);
    // Equal ratings give an expected score of one half, so the winner gains 16 and the loser gives
    // up the same 16.
    EXPECT_EQ(variableOf(redVariables["vl"], "es").asInt(), kStartingRating + 16);
    EXPECT_EQ(variableOf(blue.await("sys12")["vl"], "es").asInt(), kStartingRating - 16);
    const JsonDocument result = blue.await("em");
    ASSERT_EQ(result["rd"].size(), 2u);
    EXPECT_EQ(result["rd"].at(0).at(1).asInt64(), 1'000);
    EXPECT_EQ(result["rd"].at(1).at(1).asInt64(), -1'000);
    // The same text goes through the client's own parser, which proves that the record layout
    // suits its reader and not just this test.
    const auto parsed = Z708::Core::parseModel<Z708::Core::CoTuongEndMatchModel>(result.toString());
    EXPECT_EQ(parsed->getWinner(), 1) << "the client reads the records of \"rmi\"";
    ASSERT_EQ(parsed->getItemMatch().size(), 2u);
    EXPECT_EQ(parsed->getItemMatch()[0]->getInfo(), "Thắng");
    EXPECT_EQ(parsed->getItemMatch()[1]->getPlayerNo(), 2);
    EXPECT_EQ(parsed->getItemMatch()[0]->getElo(), kStartingRating + 16);
    EXPECT_EQ(parsed->getItemMatch()[1]->getElo(), kStartingRating - 16);

    // A newcomer sees the ratings too, and they are the game's own.
    Person& watcher = player("watcher", kCoTuong);
    watcher.send("jr", {{"rid", sandbox->tableOf("p1")->id()}, {"pos", -1}});
    const JsonDocument joined = watcher.await("sys4");
    // Stays 0 if red is missing from the list, so the check after the loop fails in that case too.
    int seen = 0;
    for (std::size_t i = 0; i < joined["ul"].size(); ++i) {
        const JsonReader user = joined["ul"].at(i);
        if (user.at(0).asInt() == red.id)
            seen = variableOf(user.at(4), "es").asInt();
    }
    EXPECT_EQ(seen, kStartingRating + 16);
    // The other chess game keeps its own rating, which this result must leave alone.
    EXPECT_EQ(Accounts::rating(sandbox->account("p1"), kCoUp), kStartingRating);
}

// The figures fit the Elo formula with a step of 32. For 1200 against 1600 the expected score is
// 1/11, so a win brings 32 × 10/11 = 29.09, rounded to 29, and a loss costs 2.91, rounded to 3.
TEST(ChessRatings, MoveByTheSurpriseOfTheResultSumToZeroAndAreKept)
{
    struct Case {
        int own, other;
        double score;
        int change;
    };
    for (const Case& c : {Case{1200, 1200, 1, 16}, Case{1200, 1200, 0.5, 0}, Case{1200, 1600, 1, 29},
                          Case{1600, 1200, 1, 3}, Case{1600, 1200, 0.5, -13}, Case{1200, 1600, 0, -3}})
        EXPECT_EQ(ratingChange(c.own, c.other, c.score), c.change) << c.own << " " << c.other << " " << c.score;

    // The process id in the name keeps test runs at the same time from sharing a file.
    const auto file = std::filesystem::temp_directory_path() / fmt::format("ratings-{}.db", ::getpid());
    {
        // The inner block closes this database before the file is opened again, so the rating read
        // afterwards must come from the disk.
        Database database(file.string());
        Accounts accounts(database);
        Account& person = *accounts.create("an", "secret1", 1000);
        Account& bot = accounts.createBot(1000);
        // Noted beforehand because the check compares changes and does not assume that a bot
        // begins at the starting rating.
        const int botBefore = Accounts::rating(bot, kCoUp);
        accounts.rateGame(person, bot, kCoUp, 0);
        // Both sides are negative: what the person loses equals what the bot gains.
        EXPECT_EQ(Accounts::rating(person, kCoUp) - kStartingRating, botBefore - Accounts::rating(bot, kCoUp));
        EXPECT_LT(Accounts::rating(person, kCoUp), kStartingRating);
        EXPECT_EQ(Accounts::rating(person, kCoTuong), kStartingRating);
    }
    Database database(file.string());
    Accounts accounts(database);
    EXPECT_LT(Accounts::rating(*accounts.find("an"), kCoUp), kStartingRating) << "kept across a restart";
    std::filesystem::remove(file);
}

TEST_F(CoTuongTable, HandicapTakesUpToThreePiecesButNeverTheGeneralOrTheMiddleSoldier)
{
    const auto players = sit();
    Person &red = *players[0], &blue = *players[1];
    const auto handicap = [&](int cmd, int point) {
        blue.send("g", {{"cmd", cmd}, {"pn", 2}, {"indexCoChap", point}, {"valueCoChap", 0}, {"colorCoChap", 1}});
    };
    handicap(7, 0); // before his phase began
    EXPECT_EQ(blue.await("pm7")["ERROR_CODE"].asInt(), 1);

    blue.send("g", {{"cmd", 8}, {"pn", 2}, {"beginCoChap", true}, {"endCoChap", false}});
    const JsonDocument began = red.await("pm8");
    EXPECT_EQ(began["pn"].asInt(), 2);
    EXPECT_TRUE(began["beginCoChap"].asBool());
    // Blue's chariot, his general, his middle soldier and red's general, then a horse, the other
    // chariot and an elephant. With 0, 1 and 8 gone the limit of three is reached, so 2 is
    // refused.
    for (const int point : {0, 4, 31, 85, 1, 8, 2})
        handicap(7, point);
    for (const bool accepted : {true, false, false, false, true, true, false}) // general, middle soldier, red's
        EXPECT_EQ(blue.await("pm7").has("ERROR_CODE"), !accepted);
    // Command 6 puts a piece back: the horse (4) stands on 1 again, and 0 and 8 remain on the list
    // of pieces taken off.
    handicap(6, 1);
    const JsonDocument back = red.await("pm6");
    EXPECT_EQ(back["arb"].at(1).asInt(), 4);
    EXPECT_EQ(back["arb"].at(0).asInt(), 0);
    EXPECT_EQ(back["acs2"].toString(), "[0,8]");

    blue.send("g", {{"cmd", 8}, {"pn", 2}, {"beginCoChap", false}, {"endCoChap", true}});
    EXPECT_TRUE(red.await("pm8")["endCoChap"].asBool());
    EXPECT_EQ(red.await("pm12")["pgf"].asInt(), 1);
    handicap(7, 2); // too late
    EXPECT_EQ(blue.await("pm7")["ERROR_CODE"].asInt(), 1);
    const GameView view = sandbox->view("p1");
    // Blue's sixteen pieces less the two still off the board; the view's hands are indexed by
    // player number.
    EXPECT_EQ(view.hands.at(2).size(), 14u);
    EXPECT_THAT(view.elsewhere, ElementsAre(0, 8));
}

TEST_F(CoTuongTable, OffersAndResignationsWaitForTheOpponentsWord)
{
    const auto players = sit();
    Person &red = *players[0], &blue = *players[1];
    red.await("pm18");
    blue.send("g", {{"cmd", 9}, {"pn", 2}}); // not on his turn
    // Leaves time for a wrongly forwarded offer to arrive before its absence is checked.
    elapse(100ms);
    EXPECT_THAT(red.unread(), testing::Not(testing::Contains("pm14")));
    red.send("g", {{"cmd", 9}, {"pn", 1}});
    const JsonDocument offer = blue.await("pm14");
    EXPECT_EQ(offer["pn"].asInt(), 1);
    EXPECT_EQ(offer["nnxh"].asString(), sandbox->account("p1").nick);
    blue.send("g", {{"cmd", 14}, {"pn", 2}, {"iah", false}, {"nncf", "p2"}});
    EXPECT_FALSE(red.await("pm16")["iah"].asBool());

    red.send("g", {{"cmd", 10}, {"pn", 1}});
    EXPECT_EQ(blue.await("pm15")["pn"].asInt(), 1);
    // The resignation takes effect through this acceptance, after which the win goes to player 2.
    blue.send("g", {{"cmd", 15}, {"pn", 2}, {"iat", true}, {"nncf", "p2"}});
    EXPECT_TRUE(red.await("pm17")["iat"].asBool());
    EXPECT_EQ(red.await("pm13")["pnw"].asInt(), 2);
    // Red's record is again the first, though he lost, so records follow the seats and not the
    // result.
    EXPECT_EQ(red.await("em")["rd"].at(0).at(1).asInt64(), -1'000);
}

TEST_F(CoTuongTable, ATimeOutPassesAndTheOpponentMayTakeTheOpenGeneral)
{
    // The chariot on 40 faces red's general on 85 down an empty file. Red lets his ten seconds run
    // out without answering the check.
    const auto players = sit("3k5/9/9/9/4r4/9/9/9/9/4K4 r", 10);
    Person &red = *players[0], &blue = *players[1];
    red.await("pm12");
    const JsonDocument passed = blue.await("pm3");
    EXPECT_EQ(passed["pn"].asInt(), 1);
    EXPECT_EQ(passed["np"].asInt(), 2);
    // Names the player who may take, the general's point and the point of the piece that can take
    // it.
    const JsonDocument chance = blue.await("pm19");
    EXPECT_EQ(chance["pnk"].asInt(), 2);
    EXPECT_EQ(chance["pok"].asInt(), 85);
    EXPECT_EQ(chance["vkl"].asInt(), 40);

    move(blue, 40, 85, true);
    EXPECT_TRUE(red.await("pm2")["ikc"].asBool());
    EXPECT_EQ(red.await("pm13")["pnw"].asInt(), 2);
}

} // namespace
} // namespace sandbox
