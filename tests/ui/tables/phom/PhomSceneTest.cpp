/*
 * Drives a whole Phom table through the events that a server would send: a reconnect snapshot,
 * plays and the end of a match. The fixture's `reconnect` opens a new scene and loads a two-player
 * snapshot into it. Most tests then send further events to that scene, move time on where
 * something is delayed, and read back cards, markers, result rows and money labels.
 */
#include "ui/tables/phom/PhomScene.h"
#include "engine/widgets/SkeletalAnimation.h"

#include "ui/tables/common/TableTest.h"

#include <cmath>

namespace {

class PhomTable : public TableTest {
protected:
    /// The own user on seat 1 holds the three of hearts beside one meld of threes, and has the turn to discard.
    void reconnect(int eatenCard, bool laidDown, std::string_view otherMelds = "[]")
    {
        // Each call opens another scene, so nodes kept from an earlier call must not be used after
        // it.
        table = open<PhomScene>(GameId::Phom, 1, {2});
        // Card numbers go up by 4 from rank to rank: 8, 9, 10 and 11 all give 2 when divided by 4,
        // so card 11 in the hand has the rank of the meld. 52 lies past the deck's 0 to 51 and
        // stands for no known card. Doubled braces are how fmt writes a single one.
        const std::string players = fmt::format(
            R"([{{"pos": 1, "ul": false, "pn": 1, "uid": {}, "idowned": {}, "cr": [11, 40, 44], "csd": [],
                 "pl": [{{"id": 0, "eac": {}, "il": false, "lc": [8, 9, 10]}}]}},
                {{"pos": 2, "ul": false, "pn": 2, "uid": 2, "cr": [52, 52], "csd": [30], "pl": {}}}])",
            kOwnId, laidDown, eatenCard, otherMelds);
        ExtensionEventModel snapshot{
            "recodt", ExtensionEvent::Reconnect,
            fmt::format(R"({{"mt": {{"lcard": 30, "prp": 2, "cp": 1, "na": 2, "rct": 20, "upi": {}}}}})", players)};
        table->onDispatchExtensionEvent(&snapshot);
        advance(0.5F);
    }

    PhomScene* table = nullptr;
};

TEST_F(PhomTable, ASnapshotOffersASwapOnlyForAnEatenMeldNotYetLaidDown)
{
    const struct {
        const char* story;
        int eaten;
        bool laidDown;
        bool offered;
    } cases[] = {
        {"eaten", 9, false, true},
        {"eaten, but laid down", 9, true, false},
        {"nothing eaten", 52, false, false},
    };
    for (const auto& [story, eaten, laidDown, offered] : cases) {
        SCOPED_TRACE(story);
        reconnect(eaten, laidDown);
        EXPECT_EQ(table->myHand(), (CardIds{11, 40, 44}));
        EXPECT_EQ(table->ownHand().meldCards().size(), 3U);
        EXPECT_EQ(table->ownHand().button("B3").isVisible(), offered);
        EXPECT_EQ(table->deckCount(), 20);
        EXPECT_EQ(table->areaAt(1).discardRow().ids(), (CardIds{30}));
    }
}

TEST_F(PhomTable, AnotherPlayersSwapShowsItsMeldAsItNowStands)
{
    // Player 2 ate the five of spades into 12 16 20 (fours to sixes of spades) and swaps the four for the seven.
    reconnect(9, false, R"([{"id": 1, "eac": 16, "il": false, "lc": [12, 16, 20]}])");
    // Has to stop the test on a wrong count, since front() on an empty row is undefined.
    ASSERT_EQ(table->areaAt(1).meldCards().size(), 3U);
    EXPECT_EQ(table->areaAt(1).meldRow(0).cards.front()->children().size(), 1U)
        << "only the border: the others' melds come back unframed";
    // `ph` and `lpa` hold the meld after the swap and `phc` the one before it, so a table that
    // kept the old meld would still show 12. The ids are expected highest first.
    ExtensionEventModel swap{"pm", ExtensionEvent::Play, R"({"cmd": 5, "pn": 2, "vhp": false,
        "ph": {"id": 1, "eac": 16, "pn": 2, "lc": [16, 20, 24]},
        "phc": {"id": 1, "eac": 16, "pn": 2, "lc": [12, 16, 20]},
        "lpa": [{"id": 1, "eac": 16, "pn": 2, "lc": [16, 20, 24]}]})"};
    table->onDispatchExtensionEvent(&swap);
    EXPECT_EQ(table->areaAt(1).meldCards(), (CardIds{24, 20, 16}));
}

TEST_F(PhomTable, ResultRowsTakeTheirNotesFromTheDetailRowsAndSkipWhoLeft)
{
    reconnect(9, false);
    // The second row has no detail row; user 99 has left the table.
    const std::string rows = R"([[7, 2000, 1002000, 1, 0, "bay"], [2, -1000, 9000, 1, 0, "hai"],
                                 [99, -1000, 5000, 1, 0, "ba"]])";
    const std::string details = fmt::format("{},0,7,0,0,0,0,0,0,0,,,0,0,0,0,1,2000,1,1,1002000,bay", kOwnId);
    ExtensionEventModel snapshot{"recodt", ExtensionEvent::Reconnect,
                                 fmt::format(R"({{"DataResult": {{"rd": {}, "rmi": "{}"}}}})", rows, details)};
    table->onDispatchExtensionEvent(&snapshot);
    // The snapshot keeps all three rows, that of user 99 included, while the end of a match below
    // keeps one. The count is asserted because the next lines index the list.
    ASSERT_EQ(table->results().size(), 3U);
    EXPECT_NE(table->results()[0].resultText, "");
    EXPECT_EQ(table->results()[1].resultText, "") << "a missing detail row gives an empty note";

    ExtensionEventModel result{"em", ExtensionEvent::EndMatch,
                               fmt::format(R"({{"du": 2, "suc": true, "rd": {}, "rmi": "{}"}})", rows, details)};
    table->onDispatchExtensionEvent(&result);
    // The money labels come after a wait, so time has to pass first. They do not need a detail
    // row: the second player has none and still gets lc1.
    advance(1.5F);
    ASSERT_EQ(table->results().size(), 1U) << "only the rows that have their detail";
    EXPECT_TRUE(table->child("lc0")) << "the own gain rises";
    EXPECT_TRUE(table->child("lc1")) << "so does the other player's loss";
}

TEST_F(PhomTable, AResultRowWithARankNoTableHasShowsNoRankButTheResult)
{
    reconnect(9, false);
    const std::string rows = R"([[7, 2000, 1002000, 1, 0, "bay"]])";
    // Both ends of a 32-bit int and zero: a lookup that took the rank unchecked would read outside
    // its table. The same scene takes all three results, so a count of 1 also shows that a new
    // result replaces the last.
    for (const char* rank : {"2147483647", "-2147483648", "0"}) {
        const std::string details = fmt::format("{},0,7,0,0,0,0,0,0,0,,,0,0,0,0,{},2000,1,1,1002000,bay", kOwnId, rank);
        ExtensionEventModel result{"em", ExtensionEvent::EndMatch,
                                   fmt::format(R"({{"du": 2, "suc": true, "rd": {}, "rmi": "{}"}})", rows, details)};
        table->onDispatchExtensionEvent(&result);
        advance(1.5F);
        EXPECT_EQ(table->results().size(), 1U) << rank;
        EXPECT_TRUE(findAll<SkeletalAnimation>().empty()) << rank << ": no U is shown for a rank";
    }
}

TEST_F(PhomTable, TheStarMarkerGoesToTheSeatThatTheServerNames)
{
    reconnect(9, false);
    // The calls share one table, so the second also checks that the first keeper loses the marker.
    // Number 3 has no player here.
    const auto star = [this](int keeper) {
        ExtensionEventModel leave{"pm", ExtensionEvent::Play,
                                  fmt::format(R"({{"cmd": 50, "pn": 3, "np": 1, "sta": {}}})", keeper)};
        table->onDispatchExtensionEvent(&leave);
        return std::pair{table->ownHand().showsBich(), table->areaAt(1).showsBich()};
    };
    EXPECT_EQ(star(2), std::pair(false, true)) << "the other player, at the right";
    EXPECT_EQ(star(1), std::pair(true, false)) << "the own hand, and the other loses it";
    EXPECT_EQ(star(4), std::pair(false, false)) << "nobody holds that number";
}

TEST_F(PhomTable, OnlyTheOwnUserNamedHostChangesTheStartButton)
{
    table = open<PhomScene>(GameId::Phom, 1, {2});
    // The button must be changed in place, since this reference is read after both calls.
    const Node& start = *table->child("start");
    table->onDealerUser(kOwnId);
    ASSERT_TRUE(start.isVisible()) << "the own user may start";
    table->onDealerUser(2);
    EXPECT_TRUE(start.isVisible()) << "another host leaves it";
}

/// Each change of gold ends its rise wholly on the screen, nearer its own seat than any other, the top one included.
TEST_F(PhomTable, EachChangeOfGoldRisesOnTheScreenNearestItsOwnSeat)
{
    table = open<PhomScene>(GameId::Phom, 1, {2, 3, 4});
    const std::string rows = fmt::format(R"([[{}, 3000, 1003000, 1, 0, "a"], [2, -1000, 9000, 1, 0, "b"],
                                             [3, -1000000, 5000, 1, 0, "c"], [4, -1000, 9000, 1, 0, "d"]])",
                                         kOwnId);
    // An empty `rmi` is enough here, as the money labels are made from `rd`.
    ExtensionEventModel result{"em", ExtensionEvent::EndMatch,
                               fmt::format(R"({{"du": 2, "suc": true, "rd": {}, "rmi": ""}})", rows)};
    table->onDispatchExtensionEvent(&result);
    // Past the wait before the money and the whole rise, before it has faded.
    advance(1.1F + 2.0F);
    screenshot("phom-changes-of-gold");
    // Starts as null pointers, so that a seat without a player is caught by the assert below; the
    // index check keeps other players from writing outside the array.
    std::array<const Z708Player*, 4> seats{};
    for (const Z708Player* seat : findAll<Z708Player>())
        if (seat->seatIndex >= 0 && seat->seatIndex < 4)
            seats[seat->seatIndex] = seat;
    const Rect screen({}, screenSize());
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Node* change = table->child(fmt::format("lc{}", i));
        ASSERT_TRUE(change && seats[i]);
        const Rect shown = change->worldBounds();
        // Cutting a box to the screen leaves it unchanged only if it lies wholly inside.
        EXPECT_EQ(shown.intersection(screen), shown) << testing::PrintToString(shown);
        const auto distance = [&shown](const Z708Player* seat) {
            const Vec2 apart = seat->worldBounds().center() - shown.center();
            return std::hypot(apart.x, apart.y);
        };
        // The own seat is let through first, because a distance is never smaller than itself.
        for (int other = 0; other < 4; ++other)
            EXPECT_TRUE(other == i || distance(seats[i]) < distance(seats[other])) << "seat " << other;
    }
}

} // namespace
