/*
 * Plays whole rounds at the Tai Xiu table by tapping the client as a player would, against a
 * sandbox server in the same process, and checks what the screen shows against what the server
 * holds. A test joins, waits for betting to open, bets through the dialog, then lets the clock run
 * past the throw to the payout. Where the dice matter, the result is fixed before joining. The
 * first tests assert exact gold, dialogs and sound; the squarish and two-shape ones measure cells,
 * chips and panels on other screens. They share the fixture's table, sandbox and served room, so
 * the order of waits within a test matters.
 */
#include "core/SoundManager.h"
#include "engine/graphics/Renderer.h"
#include "engine/platform/Window.h"
#include "journeys/InBothShapes.h"
#include "journeys/TaiXiuJourney.h"
#include "ui/framework/chat/ListChat.h"
#include "ui/framework/rooms/UserInRoom.h"
#include "ui/tables/taixiu/TaiXiuHistory.h"

namespace {

TEST_F(TaiXiuJourney, ARoundThroughTapsBetsShowsTheDiceAndPaysTheWinner)
{
    // 2 + 2 + 5 = 9, an odd total on the small side with a pair of twos: one throw that lights
    // several kinds of spot at once.
    sandbox.fixNextDeal({.result = "2,2,5"});
    join();
    EXPECT_FALSE(table().isBettingOpen());
    awaitBetting();
    screenshot("taixiu-betting");

    // Taken before the first bet, because every later amount is checked as a difference from it.
    const long long before = gold();
    bet("Panel_Xiu", {"Button_Bet_1", "Button_Bet_2"}); // 3,000 on small
    // The two buttons add up in one dialog, 1,000 + 2,000, and the stake leaves the gold while
    // betting is still open, not at the payout.
    await("the own bet", [this, before] { return gold() == before - 3'000; });
    settle();
    EXPECT_EQ(find<BidDialog>(), nullptr) << "the dialog closes on confirming";
    // Chip piles are kept by board position, while kSmall is a bet id, so it has to be converted
    // first.
    const int small = tx::getPos(tx::kSmall);
    EXPECT_GT(ownChipsOn(small), 0);
    EXPECT_EQ(spot("Panel_Xiu")->child("M")->color(), Color(255, 255, 0)) << "the own spot is tinted";
    EXPECT_TRUE(showsText("G : 3.000")) << "the own stake";

    bet("Panel_T9", {"Button_Bet_1"});
    await("the second bet", [this, before] { return gold() == before - 4'000; });
    screenshot("taixiu-chips");

    // The last five seconds run in red, and then the shaker throws.
    await(
        "the last seconds", [this] { return table().secondsLeft() <= 5; }, 40);
    screenshot("taixiu-last-seconds");
    await(
        "the throw", [this] { return !table().isBettingOpen(); }, 10);
    advance(3);
    screenshot("taixiu-shaker");
    // 3 + 4.5 puts the screen 7.5 seconds after the close. The dice roll for 7 seconds before the
    // winners light, so the highlights below would be checked too early with a shorter wait.
    advance(4.5F);
    screenshot("taixiu-dice");
    // What 2,2,5 lights: small, total 9, the double two, odd, the single 2 and 5, and the pair
    // 2-5.
    for (const char* name : {"Panel_Xiu", "Panel_T9", "Panel_22", "Panel_Le", "Panel_D2", "Panel_D5", "Panel_25"})
        EXPECT_TRUE(spot(name)->child("HL")->isVisible()) << name;
    // A losing spot has to stay dark, or a board that lit everything would pass.
    EXPECT_FALSE(spot("Panel_Tai")->child("HL")->isVisible());
    advance(5);
    screenshot("taixiu-paid");
    // Small pays 1:1 and total 9 pays 1:6: the net is 3,000 + 6,000.
    EXPECT_TRUE(showsText("+9.000"));
    // The stakes come back with the winnings: after 4,000 staked, small returns 3,000 + 3,000 and
    // total 9 returns 1,000 + 6,000, so -4,000 + 6,000 + 7,000 = +9,000.
    EXPECT_EQ(gold(), before + 9'000);
    EXPECT_TRUE(showsText("G : " + formatGold(static_cast<double>(gold()))));
}

TEST_F(TaiXiuJourney, JoiningMidRoundLaysTheBoardAndRunsTheClock)
{
    join(3);
    awaitBetting();
    // The bots bet for a while; the player steps out to the lobby and comes back in the same round.
    advance(9);
    pressBack();
    awaitScene(SceneId::Lobby);
    // The request goes straight to the server with the room's id, so the player returns to this
    // very table and its running round.
    sendToServer(TableMessageFactory::getMessageRequestJoinRoom(served->id(), -1));
    awaitScene(SceneId::TaiXiu);
    settle();
    ASSERT_TRUE(table().isBettingOpen()) << "the board is open to a newcomer";
    EXPECT_LT(table().secondsLeft(), 25);
    // The player lays no bet in this test, so the chips counted are the bots'. They are summed
    // over the board because it does not matter which spots the bots chose.
    int chips = 0;
    for (int position = 0; position < tx::kSpotCount; ++position)
        chips += static_cast<int>(table().chipPiles().staked(position).size());
    EXPECT_GT(chips, 0) << "the chips already laid";
    screenshot("taixiu-joined");

    // In the background no frame runs and the clock falls behind; back in front, it is asked for again.
    const int shown = table().secondsLeft();
    // The time is in milliseconds, so 99,000 shows as 99 seconds. That is far from the true time,
    // so the check after resuming cannot pass unless the clock has been set again.
    table().onUpdateTime(99'000, 0);
    ASSERT_EQ(table().secondsLeft(), 99);
    app().onResume();
    settle();
    // The clock may tick once while the screen settles, hence the tolerance of one second.
    EXPECT_NEAR(table().secondsLeft(), shown, 1) << "the server's clock";
}

TEST_F(TaiXiuJourney, TheBoardIsDeadOutsideBettingAndTheBackKeyClosesBeforeLeaving)
{
    join();
    tap(spot("Panel_Tai"));
    settle();
    EXPECT_EQ(find<BidDialog>(), nullptr) << "nothing opens before betting";

    awaitBetting();
    tap(spot("Panel_14"));
    settle();
    ASSERT_NE(find<BidDialog>(), nullptr);
    EXPECT_TRUE(showsText("1:5"));
    screenshot("taixiu-bet-dialog");
    // The top bar stays in front of the board's dialogs, so the dialog's frame keeps below the star's pill.
    EXPECT_FALSE(find("star")->parent()->worldBounds().intersects(find("Panel_Bid")->worldBounds()));
    pressBack();
    settle();
    EXPECT_EQ(find<BidDialog>(), nullptr);
    EXPECT_EQ(sceneId(), SceneId::TaiXiu);

    tap(find<Button>("btnHistoryBet"));
    settle();
    EXPECT_NE(find<TaiXiuHistory>(), nullptr);
    // The title and the column heads stand on the dialog's panel, not on the bare backdrop.
    const auto* sheet = find<TaiXiuHistory>()->find<Panel>("Panel_Main");
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(sheet->picture().empty());
    // The union of two rectangles equals the first one exactly when the second lies inside it;
    // this form of containment check is used for the screen fit below too.
    for (const char* name : {"Text_Title", "Panel_Header"})
        EXPECT_EQ(sheet->worldBounds().united(find(name)->worldBounds()), sheet->worldBounds()) << name;
    screenshot("taixiu-history");
    pressBack();
    settle();
    EXPECT_EQ(find<TaiXiuHistory>(), nullptr);

    // With no dialog left to close, the same key now leaves the table.
    pressBack();
    awaitScene(SceneId::Lobby);
}

TEST_F(TaiXiuJourney, AWindowResizedToAnotherShapeKeepsTheBoardBetweenBandsOfItsOwnColour)
{
    join();
    awaitBetting();
    const engine::Size design = screenSize();
    // The offscreen driver's single buffer keeps the size that it was made with; a kept target follows the window.
    window().renderer().setFrameBuffer(engine::Renderer::FrameBuffer::Kept);
    // The width stays and the height grows by a third, 600 to 800 for example, so the unchanged
    // layout leaves bands above and below it.
    window().resize({design.width, design.height * 4 / 3});
    window().handleEvents();
    settle();
    screenshot("taixiu-resized");
    // Reads the middle of the third pixel row from the top, inside the upper band. Each call takes
    // a new screenshot, so the same check serves the table and then the lobby.
    const auto band = [this] {
        const engine::Image shot = screenshot();
        return shot.at(shot.width / 2, 2);
    };
    EXPECT_EQ(band(), kFeltEdge);
    EXPECT_EQ(screenSize(), design) << "the table keeps its layout";

    pressBack();
    awaitScene(SceneId::Lobby);
    settle();
    EXPECT_EQ(band(), kRoomEdge);
    screenshot("lobby-resized");
}

TEST_F(TaiXiuJourney, ChatPlayersAndTheSoundSwitchWorkBesideTheBoard)
{
    join(2);
    awaitBetting();
    tap(find<EditBox>("chatInput"));
    type("Tài nhé cả nhà");
    pressKey(EditKey::Enter);
    awaitText("Tài nhé cả nhà");
    EXPECT_TRUE(table().chatBox()->isShown()) << "the chat runs beside the board";

    EXPECT_TRUE(showsText(fmt::format("{} Online", served->members().size())));
    sandbox::User& bot = *served->seated().back();
    served->leave(bot);
    settle();
    EXPECT_TRUE(showsText(fmt::format("{} Online", served->members().size()))) << "the count follows who leaves";

    tap(find("Panel_Online"));
    settle();
    const auto* players = table().child<UserInRoom>(DialogTag::ZoneUsers);
    ASSERT_TRUE(players && players->isVisible());
    screenshot("taixiu-players");
    pressBack();
    settle();
    // Closing hides this list without removing it, so the pointer taken above is still read here;
    // the bet dialog and the history are no longer found once closed.
    EXPECT_FALSE(players->isVisible());
    EXPECT_EQ(sceneId(), SceneId::TaiXiu);

    EXPECT_TRUE(SoundManager::getInstance()->checkMusic()) << "one of the three tunes";
    tapWhenReady("menu");
    settle();
    tapText(tr("key_title_sub_menu_sound"));
    settle();
    EXPECT_FALSE(Switch::kSound.isOn());
    EXPECT_FALSE(SoundManager::getInstance()->checkMusic());
    tapWhenReady("menu");
    settle();
    tapText(tr("key_title_sub_menu_sound"));
    settle();
    // Both are checked after each tap: the switch could flip without the music following it.
    EXPECT_TRUE(Switch::kSound.isOn());
    EXPECT_TRUE(SoundManager::getInstance()->checkMusic());

    tapWhenReady("menu");
    settle();
    tapText(tr("key_title_sub_menu_exit_room"));
    awaitScene(SceneId::Lobby);
}

// TEST_F builds its fixture without arguments, so the screen shape is handed over in this
// constructor.
class TaiXiuSquarishJourney : public TaiXiuJourney {
protected:
    TaiXiuSquarishJourney() : TaiXiuJourney(kSquarish) {}
};

TEST_F(TaiXiuSquarishJourney, TheBoardAndItsPanelsFitTheScreen)
{
    sandbox.fixNextDeal({.result = "6,6,6"});
    join(2);
    awaitBetting();
    bet("Panel_666", {"Button_Bet_10"});
    advance(3);
    screenshot("taixiu-betting-4x3");
    const Rect window({}, kSquarish);
    for (int position = 0; position < tx::kSpotCount; ++position)
        EXPECT_EQ(window.united(spot(tx::getWidgetName(position))->worldBounds()), window) << position;
    for (const char* name : {"Panel_Chat", "Panel_Gold", "Panel_Cuoc", "Panel_Online", "btnHistoryBet"})
        EXPECT_EQ(window.united(table().find(name)->worldBounds()), window) << name;
    await(
        "the throw", [this] { return !table().isBettingOpen(); }, 40);
    advance(4);
    screenshot("taixiu-shaker-4x3");
    advance(8);
    screenshot("taixiu-paid-4x3");
    tap(find<Button>("btnHistoryBet"));
    settle();
    screenshot("taixiu-history-4x3");
}

TEST_F(TaiXiuSquarishJourney, TheBetDialogAndThePlayersFitTheScreen)
{
    join(2);
    awaitBetting();
    tap(spot("Panel_14"));
    settle();
    // Stops the test here if no dialog opened: the back key below would then leave the table
    // instead of closing the dialog.
    ASSERT_NE(find<BidDialog>(), nullptr);
    screenshot("taixiu-bet-dialog-4x3");
    pressBack();
    settle();

    tap(find("Panel_Online"));
    settle();
    const auto* players = table().child<UserInRoom>(DialogTag::ZoneUsers);
    ASSERT_TRUE(players && players->isVisible());
    screenshot("taixiu-players-4x3");
}

// Each TEST_P on it runs once for each shape, so cells are measured from their bounds on screen,
// not from fixed pixels.
class TaiXiuTour : public InBothShapes<TaiXiuJourney> {};
INSTANTIATE_IN_BOTH_SHAPES(TaiXiuTour);

/// The chips pile beside what a cell prints in light ink at its foot: a total's and a pair's rate, a single number's
/// die: no pixel of that ink changes when the chips are drawn.
TEST_P(TaiXiuTour, ChipsOnASmallCellLeaveItsRateUncovered)
{
    join();
    awaitBetting();
    const char* const cells[] = {"Panel_T9", "Panel_25", "Panel_D5"};
    for (const char* name : cells)
        for (int chip = 0; chip < 3; ++chip)
            bet(name, {"Button_Bet_1"});
    // The chips must have come to rest, as the two screenshots below may differ by the chips
    // alone.
    advance(1);
    const auto chips = findAll<Node>([](Node& node) { return node.name() == "phinh"; });
    // Three cells with three bets each. Without this, finding no chips would hide nothing and the
    // comparison would pass.
    ASSERT_GE(chips.size(), 9U);
    const engine::Image withChips = screenshot();
    for (Node* chip : chips)
        chip->setVisible(false);
    const engine::Image withoutChips = screenshot();
    constexpr int kFrame = 10; // the cell's gold frame and its rounded corners, which the chips may overlap
    for (const char* name : cells) {
        const Rect cell = spot(name)->worldBounds();
        int covered = 0;
        // Scans 14 rows at the cell's foot: with its bottom at 100, y runs from 110 to 123.
        for (int y = static_cast<int>(cell.bottom()) + kFrame; y < static_cast<int>(cell.bottom()) + 24; ++y)
            for (int x = static_cast<int>(cell.left()) + kFrame; x < static_cast<int>(cell.right()) - kFrame; ++x) {
                // World y counts up from the bottom and image rows count down from the top: in an
                // image 720 high, y 110 is row 609.
                const int row = withChips.height - 1 - y;
                // The ink is looked up in the picture without chips, since a chip lying over it
                // would hide it in the other.
                const Color ink = withoutChips.at(x, row);
                // Adds one for a pixel that is light in red and green and that the chips changed;
                // darker ground under a chip does not count.
                covered += ink.r > 150 && ink.g > 150 && withChips.at(x, row) != ink;
            }
        EXPECT_EQ(covered, 0) << "pixels of the ink of " << name << " under a chip";
    }
}

/// A pile of two columns stays inside its own cell, off its neighbours': on the narrow cells of a double and a triple,
/// and on the low cells of a single number.
TEST_P(TaiXiuTour, ChipsOfTwoColumnsStayInsideTheirCell)
{
    sandbox.fixNextDeal({.result = "3,3,3"});
    join(3);
    awaitBetting();
    const char* const cells[] = {"Panel_22", "Panel_333", "Panel_xxx", "Panel_66", "Panel_Le", "Panel_D4"};
    for (const char* name : cells) {
        tap(spot(name));
        settle();
        tap(find<EditBox>("amount"));
        type("1575"); // thirteen chips: a column of ten and three beside it
        // Enter ends the typing and leaves the dialog open; the bet is placed by the confirm
        // button.
        pressKey(EditKey::Enter);
        tap(find<Button>("Button_BetConfirm"));
        settle();
    }
    look("taixiu/tall-bets", 1.0F);
    for (int position = 0; position < tx::kSpotCount; ++position) {
        if (std::ranges::find(cells, tx::getWidgetName(position)) == std::end(cells))
            continue;
        const Rect cell = spot(tx::getWidgetName(position))->worldBounds();
        for (const RefPtr<Sprite>& chip : table().chipPiles().staked(position)) {
            const Rect lies = chip->worldBounds();
            // Sideways half a unit is allowed: in a cell starting at 100, a chip at 99.5 passes
            // and one at 99.4 fails. Upwards and downwards there is no slack.
            EXPECT_TRUE(lies.left() >= cell.left() - 0.5F && lies.right() <= cell.right() + 0.5F &&
                        lies.bottom() >= cell.bottom() && lies.top() <= cell.top())
                << "a chip off its cell " << tx::getWidgetName(position);
        }
    }
    await(
        "the throw", [this] { return !table().isBettingOpen(); }, 40);
    look("taixiu/tall-dice", 7.6F);
    look("taixiu/tall-paid", 3.2F);
}

TEST_P(TaiXiuTour, EveryStageOfARoundAndItsDialogs)
{
    sandbox.fixNextDeal({.result = "2,2,5"});
    join(3);
    // A short wait, so that the picture is taken before betting opens.
    look("taixiu/waiting", 0.1F);
    awaitBetting();
    look("taixiu/betting");
    // On 2,2,5 these four bets all win, so the paid picture shows winnings on small, a total, a
    // pair and odd.
    bet("Panel_Xiu", {"Button_Bet_1", "Button_Bet_2"});
    bet("Panel_T9", {"Button_Bet_1"});
    bet("Panel_25", {"Button_Bet_1"});
    bet("Panel_Le", {"Button_Bet_1"});
    look("taixiu/bets", 1.0F);
    tap(spot("Panel_666"));
    look("taixiu/bet-dialog");
    pressBack();
    settle();
    tap(find("Panel_Online"));
    look("taixiu/players");
    pressBack();
    settle();

    await(
        "the last seconds", [this] { return table().secondsLeft() <= 5; }, 40);
    look("taixiu/last-seconds", 0.1F);
    await(
        "the throw", [this] { return !table().isBettingOpen(); }, 10);
    // The waits add up from the close: 0.1 + 3 + 4.5 = 7.6 seconds at the dice, once the winners
    // are lit, and 12.6 at the payout.
    look("taixiu/closed", 0.1F);
    look("taixiu/shaker", 3);
    look("taixiu/dice", 4.5F);
    look("taixiu/paid", 5);
    tap(find<Button>("btnHistoryBet"));
    look("taixiu/history");
    pressBack();
    settle();

    // Back in the next round: after a cut, and as a newcomer who has not bet yet.
    awaitBetting();
    sandbox.cutConnection(kPlayer);
    // Looks for the one member who is not a bot. The search is made anew at each check, and its
    // result is read at once, so the player has to stay among the members while away.
    await("a new connection",
          [this] { return !(*std::ranges::find(served->members(), false, &sandbox::User::isBot))->isAway(); });
    look("taixiu/reconnected");
    pressBack();
    awaitScene(SceneId::Lobby);
    sendToServer(TableMessageFactory::getMessageRequestJoinRoom(served->id(), -1));
    awaitScene(SceneId::TaiXiu);
    look("taixiu/watched");
}

} // namespace
