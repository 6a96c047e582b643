/*
 * Checks the end of a Lieng match on the real scene: when each pot leaves for its winner, when it
 * hides, and when a returned bet comes back as chips. openTable seats three players and gathers
 * two pots, a play message may then return a bet, and endMatch starts the timeline that the tests
 * follow by advancing the clock. Their steps add up from endMatch, so changing one moves all later
 * checks in that test. One further test reopens a running match and tries to leave it.
 */
#include "ui/tables/xito/LiengScene.h"
#include "ui/tables/common/TableTest.h"

namespace {

class LiengSceneTest : public TableTest {
protected:
    /// The own user is player 1; users 2 and 4 are players 2 and 3, and each has a pot in the middle.
    void openTable()
    {
        table = open<LiengScene>(GameId::Lieng, 1, {2, 4});
        advance(0.2F);
        tell(ExtensionEvent::UserInfo, R"({"upi": [
            {"uid": 7, "pn": 1, "pos": 1, "pst": 0, "c": 20000},
            {"uid": 2, "pn": 2, "pos": 2, "pst": 0, "c": 9000},
            {"uid": 4, "pn": 3, "pos": 4, "pst": 0, "c": 9000}]})");
        play(R"("cmd": 23, "gdt": [{"c": 3000, "gci": 0, "lpn": [1, 2, 3]}, {"c": 1000, "gci": 1, "lpn": [2, 3]}])");
        // The chips need time to gather; the home positions are read only after this.
        advance(1);
        // The panels are kept as pointers while they are shown, because find no longer returns one
        // that has hidden itself after its flight.
        for (int number = 1; number <= 2; ++number)
            pots[number - 1] = find(fmt::format("Panel_GroupCoin_{}", number));
    }
    void tell(int eventId, std::string json)
    {
        // The command string has to go with the event id: a reconnect has one of its own, and
        // whatever is neither play nor reconnect goes out as "em".
        const char* command = eventId == ExtensionEvent::Play        ? "pm"
                              : eventId == ExtensionEvent::Reconnect ? "recodt"
                                                                     : "em";
        ExtensionEventModel event{command, eventId, std::move(json)};
        table->onDispatchExtensionEvent(&event);
    }
    void play(const std::string& fields) { tell(ExtensionEvent::Play, "{" + fields + "}"); }
    /// Player 2 wins the main pot and player 3 the side pot; the own player loses.
    void endMatch()
    {
        // The result is JSON holding a packed text, whose tail is JSON again. In the raw string
        // the backslashes stay as written, so they escape the inner quotes for the outer parser.
        // The tail gives pot 0 to player 2 and pot 1 to player 3.
        tell(ExtensionEvent::EndMatch,
             R"({"du": 2, "suc": true, "rd": [[2, 3000, 12000], [4, 0, 9000], [7, -2000, 18000]],
            "rmi": "2,2,12000,5,10^11^12,0|4,3,9000,2,20^21^22,0|7,1,18000,1,30^31^32,4#2##pots${\"pn\":2,\"dgw\":[{\"c\":3000,\"gci\":0}]}|{\"pn\":3,\"dgw\":[{\"c\":1000,\"gci\":1}]}"})");
    }
    /// The panel of a pot, which hides itself once it has flown.
    Node& pot(int number) const { return *pots.at(number - 1); }
    Node& anchorOf(int userId) const { return *std::as_const(*table).seats().getPlayerWithUserId(userId)->parent(); }

    LiengScene* table = nullptr;
    std::array<Node*, 2> pots{};
};

TEST_F(LiengSceneTest, ThePotsFlyToTheirWinnersOneAfterAnotherAndAReturnedBetComesBackAtThreeSeconds)
{
    openTable();
    play(R"("cmd": 24, "pn": 1, "c": 500)");
    ASSERT_TRUE(pots[0] && pots[1]) << "both pots are shown";
    // Both homes are noted before the flight, since each panel must return there for the next
    // match.
    const Vec2 mainHome = pot(1).position(), sideHome = pot(2).position();
    // A position is relative to the parent, so the winner's anchor is taken to world space and
    // then into the space of the pot's parent.
    const Vec2 mainTarget = pot(1).parent()->toLocal(anchorOf(2).toWorld({}));
    const Vec2 sideTarget = pot(2).parent()->toLocal(anchorOf(4).toWorld({}));
    endMatch();

    advance(2.55F); // the first winning row's pots leave at 2.6 s
    EXPECT_EQ(pot(1).position(), mainHome);
    advance(0.2F);
    EXPECT_NE(pot(1).position(), mainHome) << "the main pot is on its way";
    EXPECT_EQ(pot(2).position(), sideHome) << "the second winner's pot waits its turn";
    // Counted at 2.75 s, before the bet returns at 3 s, so that just the three new chips make the
    // difference.
    const std::size_t before = anchorOf(kOwnId).children().size();

    advance(0.3F); // 3.05 s
    EXPECT_EQ(anchorOf(kOwnId).children().size(), before + 3) << "three chips come back to the own returned bet";
    advance(0.1F);
    EXPECT_EQ(pot(1).position(), mainTarget);
    EXPECT_TRUE(pot(1).isVisible());

    advance(0.3F); // 3.45 s: the main pot has gone home hidden; the side pot left at 3.4 s
    EXPECT_FALSE(pot(1).isVisible());
    EXPECT_EQ(pot(1).position(), mainHome);
    EXPECT_NE(pot(2).position(), sideHome);
    // 3.95 s: the side pot left at 3.4 s and has landed. It still shows here and is hidden by 4.25
    // s.
    advance(0.5F);
    EXPECT_EQ(pot(2).position(), sideTarget);
    advance(0.3F);
    EXPECT_FALSE(pot(2).isVisible());
    EXPECT_EQ(pot(2).position(), sideHome);
}

TEST_F(LiengSceneTest, AReturnedBetRisesFromJustAboveTheMiddleOfTheTable)
{
    openTable();
    play(R"("cmd": 24, "pn": 1, "c": 500)");
    endMatch();
    // Just before 3 s, so that the children noted below include none of the returning chips.
    advance(2.95F);
    Node& own = anchorOf(kOwnId);
    std::vector<const Node*> before;
    for (const RefPtr<Node>& child : own.children())
        before.push_back(child.get());
    // Now 3.01 s: the chips have been under way for about a hundredth of a second and still lie
    // near their start, hence the tolerance of 12.
    advance(0.06F);

    // Lieng's middle lies 40 above the centre of the screen, not the 70 of Xi To.
    const Vec2 start = own.toLocal({kDesignWidth / 2, screenSize().height / 2 + 40});
    int returned = 0;
    // Older chips on the anchor have the same name, so the new ones are told apart by address.
    for (const RefPtr<Node>& chip : own.children())
        if (chip->name() == "phinh" && std::ranges::count(before, chip.get()) == 0) {
            ++returned;
            EXPECT_LT((chip->position() - start).length(), 12) << "the chip starts at the table's middle";
        }
    EXPECT_EQ(returned, 3);
}

TEST_F(LiengSceneTest, ATableOpenedOnARunningMatchKnowsTheOwnPlayerIsInIt)
{
    openTable();
    // No start message is sent after this one, so the knowledge that the own user is playing has
    // to come from the reconnect data.
    tell(ExtensionEvent::Reconnect, R"({"uid": 7, "isp": true, "mt": {"cp": 2, "tr": 15000, "nac": 90,
        "lc": [10, 20, 30], "gdt": [{"c": 3000, "gci": 0, "lpn": [1, 2, 3]}],
        "upi": [{"uid": 7, "pn": 1, "pos": 1, "pst": 0, "c": 20000},
                {"uid": 2, "pn": 2, "pos": 2, "pst": 0, "c": 9000},
                {"uid": 4, "pn": 3, "pos": 4, "pst": 0, "c": 9000}]}})");
    advance(0.5F);
    pressBack(); // puts the buy-in away
    advance(0.5F);
    pressBack();
    advance(0.5F);
    EXPECT_TRUE(findText(tr("exitroom_now"))) << "leaving asks whether now or after the match";
}

TEST_F(LiengSceneTest, OnlyTheOwnReturnedBetBringsChipsBack)
{
    openTable();
    play(R"("cmd": 24, "pn": 2, "c": 500)"); // another player's bet came back, not the own
    endMatch();
    advance(2.95F);
    // Taken at 2.95 s and compared at 3.05 s, the span in which an own returned bet would add
    // three chips.
    const std::size_t before = anchorOf(kOwnId).children().size();
    advance(0.1F);
    EXPECT_EQ(anchorOf(kOwnId).children().size(), before);
}

} // namespace
