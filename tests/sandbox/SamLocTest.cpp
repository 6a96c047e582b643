/*
 * Plays Sam Loc hands from fixed deals through the sandbox's own servers and compares the
 * messages, the gold and the client's parsed results with the house rules. A hand opens with a
 * window for declaring Sam, so the table helper answers for the seats before moves are run; one
 * test leaves a seat silent to see the window run out.
 */
#include "SandboxFixture.h"

#include "fixtures/TemporaryHome.h"
#include "games/models/SLModels.h"

namespace sandbox {
namespace {

using Z708::Core::SLEndMatchModel;
using Row = Z708::Core::SLItemEndMatchModel;

class SamLocTable : public SandboxFixture {
protected:
    /// Seat 1 leads unless `declarer` declares Sam.
    std::vector<Person*> start(const std::vector<std::string>& hands, int declarer = 0)
    {
        const auto players = deal({.game = kSamLoc}, {hands, 1});
        // An answer from every seat lets play begin without waiting for the window; with declarer
        // 0 they all decline.
        for (int seat = 1; seat <= std::ssize(players); ++seat)
            players[seat - 1]->send("g", {{"cmd", 11}, {"is", seat == declarer}});
        return players;
    }
};

TEST_F(SamLocTable, PaysForCardsChopsCarelessnessAndSam)
{
    // The bets of a row sum to zero. In the held-back row seat 1 leads a three against a last
    // card, so it pays 1 for its own card and 3 for seat 3's; when it lays the eight first, seat 3
    // pays its own 3.
    const struct {
        const char* story;
        int declarer;
        std::vector<std::string> hands, moves;
        std::vector<long long> bets;
    } cases[] = {
        {"cards, a two, a full hand",
         0,
         {"As 2s 3s", "4s 2h", "3c 4c 4d 6s 7d 9s 10h Js Ks Kh"},
         {"1 As 2s 3s"},
         {22, -7, -15}},
        {"a chopped two", 0, {"2s 4d 5d", "7s 7c 7d 7h"}, {"1 2s", "2 7s 7c 7d 7h"}, {-12, 12}},
        {"held back before a last card", 0, {"3s Ks", "9s", "4s 5s 6d"}, {"1 3s", "2 9s"}, {-4, 4, 0}},
        {"laid the highest before it", 0, {"3s 8s", "9s", "4s 5s 6d"}, {"1 8s", "2 9s"}, {-1, 4, -3}},
        {"Sam made", 2, {"3s 4s", "As 9s", "5s 6s"}, {"2 As", "3", "1", "2 9s"}, {-20, 40, -20}},
        {"Sam blocked", 2, {"Ks 4s", "As 9s", "5s 6s"}, {"2 9s", "3", "1 Ks"}, {40, -40, 0}},
    };
    for (const auto& [story, declarer, hands, moves, bets] : cases) {
        SCOPED_TRACE(story);
        restart({.populated = false});
        run(start(hands, declarer), moves);
        EXPECT_EQ(winnings(hands.size()), bets);
    }
}

TEST_F(SamLocTable, NobodyHasTheTurnUntilTheWindowCloses)
{
    const auto players = deal({.game = kSamLoc}, {{"3s 4d", "5s 6d"}, 1});
    Person& leader = *players[0];
    EXPECT_EQ(leader.await("pm0")["pgf"].asInt(-1), 0);
    leader.send("g", {{"cmd", 11}, {"is", false}});
    leader.play("3s");
    EXPECT_TRUE(leader.await("pm2").has("em"));
    elapse(12s);
    EXPECT_FALSE(sandbox->hasTurn("p1"));
    EXPECT_TRUE(leader.await("pm10")["ier"].asBool());

    // This declaration comes too late: the run below still finds the turn with seat 1.
    players[1]->send("g", {{"cmd", 11}, {"is", true}});
    run(players, {"1 3s"});
    EXPECT_TRUE(leader.await("pm2")["ib"].asBool());

    ASSERT_TRUE(players[1]->connect());
    const JsonDocument snapshot = players[1]->await("recodt");
    EXPECT_EQ(namesIn(snapshot["c"]), "5s 6d");
    EXPECT_EQ(namesIn(snapshot["ldc"]), "3s");
    // A play has just been made, so nearly the whole turn of 20 seconds is left.
    EXPECT_NEAR(snapshot["to"].asInt(), 20'000, 200);
}

TEST_F(SamLocTable, TheClientReadsTheOutcomes)
{
    const TemporaryHome home;
    auto players = start({"3s Ks", "9s", "4s 5s 6d"});
    run(players, {"1 3s", "2 9s"});
    // An id is four times the rank counted from three, plus the suit from spades to hearts: 6d is
    // 3 * 4 + 2 = 14. The fourth list has no player behind it.
    EXPECT_EQ(players[0]->await("pm7")["lc"].toString(), "[[40],[],[14,8,4],[]]");
    Z708::Core::SamState warned;
    warned.isBao = true;
    auto rows = Z708::Core::parseModel<SLEndMatchModel>(players[0]->await("em").toString(), warned)->getItemMatch();
    EXPECT_EQ(rows.at(0)->getTypeWin(), Row::kWinner);
    EXPECT_EQ(rows.at(1)->getCardLength(), 3);
    EXPECT_EQ(rows.at(2)->getTypeWin(), Row::kPaysForWarning);

    restart({.populated = false});
    players = deal({.game = kSamLoc, .rules = "1,0"}, {{"", "Js Jh Qd Qc Ks Kh Kd As Ac 2h"}});
    rows = Z708::Core::parseModel<SLEndMatchModel>(players[0]->await("em").toString())->getItemMatch();
    EXPECT_EQ(rows.at(0)->getPlayerNo(), 2);
    EXPECT_EQ(rows.at(0)->getsubType(), 5) << "the rich hand";
}

} // namespace
} // namespace sandbox
