/*
 * Opens the Chan table with chosen seats taken and checks the start button, the seating, the top
 * bar and taps on seats. Each test calls open() first, then changes the room or sends the scene an
 * event. seating() gives one character for each place, beginning with the one the viewer looks
 * from: a digit for a user, o for a free seat, x for a closed one.
 */
#include "ui/tables/chan/ChanScene.h"

#include "ui/tables/common/TableTest.h"

namespace {

class ChanSceneTest : public TableTest {};

/// The owner is offered the start after a result only while the server has named no other dealer.
TEST_F(ChanSceneTest, TheOwnerIsOfferedTheStartOnlyWhenNoOtherDealerIsNamed)
{
    constexpr int kResultDialog = 333;
    // Dealer 0 means that onDealerUser is not called at all. User 2 is the opponent, so naming him
    // withholds the start, while naming 7 does not.
    for (const auto& [dealer, offered] : {std::pair(0LL, true), std::pair(2LL, false), std::pair(7LL, true)}) {
        auto* table = open<ChanScene>(250, 1, {2});
        room->intVariables["oid"] = kOwnId;
        if (dealer != 0)
            table->onDealerUser(dealer);
        Node* start = table->find("start");
        ASSERT_TRUE(start);
        // Hidden by hand, so that a visible button afterwards can come from the closing of the
        // result dialog alone.
        start->setVisible(false);
        table->onDialogCancel(kResultDialog, 0, nullptr);
        EXPECT_EQ(start->isVisible(), offered) << "dealer " << dealer;
    }
}

TEST_F(ChanSceneTest, AWatcherLooksFromTheFirstSeatUnlessTheTableIsForTwo)
{
    const struct {
        std::vector<int> taken;
        bool solo;
        const char* seating;
    } cases[] = {
        {{2, 3, 4}, false, "o234"},
        {{3}, false, "oo3o"},
        {{2}, true, "2xox"},
    };
    // With seats 2 to 4 taken, the free seat 1 comes first: "o234". At a table for two the one
    // player moves to the front, and the free seat faces him at the third place.
    for (const auto& [taken, solo, expected] : cases) {
        open<ChanScene>(GameId::Chan, kWatching, taken, solo);
        EXPECT_EQ(seating(), expected);
    }
}

TEST_F(ChanSceneTest, AWatcherStaysWhenTheLastPlayerLeaves)
{
    open<ChanScene>(GameId::Chan, kWatching, {2});
    bool toTheLobby = false;
    app().registerScene(SceneId::Lobby, [&](int) {
        toTheLobby = true;
        return nullptr;
    });
    leave(2);
    advance(1);
    EXPECT_FALSE(toTheLobby);
    EXPECT_EQ(seating(), "oooo") << "with the seats free to take";
}

TEST_F(ChanSceneTest, TheTopBarShowsTheBetInShort)
{
    open<ChanScene>(GameId::Chan, 1, {2});
    EXPECT_TRUE(showsText("1,000"));
    EXPECT_FALSE(showsText("1.000"));
}

TEST_F(ChanSceneTest, TheOwnerMayStartOnceASecondPlayerSitsBeforeAnyDealerIsNamed)
{
    auto* table = open<ChanScene>(GameId::Chan, 1, {});
    room->intVariables["oid"] = kOwnId;
    const Node* start = table->find("start");
    ASSERT_TRUE(start);
    EXPECT_FALSE(start->isVisible());
    admit(2, kWatching);
    sit(2, 2);
    EXPECT_TRUE(start->isVisible());
}

TEST_F(ChanSceneTest, SeatsAnswerTapsAtATournamentToo)
{
    auto* table = open<ChanScene>(GameId::Chan, 1, {2});
    room->isRtiFive = true;
    ASSERT_TRUE(tryTap(&std::as_const(*table).seats()[1])) << "another player's seat, to see the profile";
    // Half a second gives a notice time to appear; checked at once, its absence would prove
    // little.
    advance(0.5F);
    EXPECT_FALSE(showsText(tr("tournament_notify")));
}

} // namespace
