/*
 * Plays whole visits to a game table against the sandbox server and checks what surrounds the game
 * itself: the back key, the menu, the ways out, the result board, lost connections and the report
 * of time played. A test joins through the base journey, which keeps the server's table in served,
 * and then acts either as the player, with taps and key presses, or as the server, through served
 * and sandbox. Outcomes are read from the screen, from the requests that reached the server and
 * from the server's own state. The match has to be set up before joining, because a table with
 * bots deals soon after.
 */
#include "journeys/InBothShapes.h"
#include "journeys/TableFrameJourney.h"
#include "sandbox/server/Lobby.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/chat/ListChat.h"
#include "ui/framework/chat/ListEmotion.h"
#include "ui/framework/dialogs/DialogConnectNetworkLayer.h"
#include "ui/framework/dialogs/DialogExitGameLayer.h"
#include "ui/framework/dialogs/DialogNotifyDataLayer.h"
#include "ui/framework/dialogs/DialogNotifyLayer.h"
#include "ui/framework/rooms/CreateRoom.h"
#include "ui/framework/rooms/UserRoom.h"
#include "ui/tables/common/TopPanelTLMN.h"
#include "webservice/ConfigManager.h"
#include "webservice/models/PaymentModels.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class TableFrame : public TableFrameJourney {
protected:
    using TableFrameJourney::TableFrameJourney;

    /// What the back key could close, in a fixed order.
    std::string opened() const
    {
        // The order is that of the printed string, not the order of closing. Each name carries its
        // own trailing space, so expected strings end in one too, and nothing open gives "". The
        // menu entry dereferences the top panel, so this may be called only on a table's screen.
        const std::pair<const char*, bool> things[] = {{"result ", find<ResultEndGameDialog>()},
                                                       {"settings ", find<CreateRoom>()},
                                                       {"invite ", find<UserRoom>()},
                                                       {"leave ", find<DialogExitGameLayer>()},
                                                       {"emoticons ", find<ListEmotion>()},
                                                       {"chat ", find<ListChat>()},
                                                       {"notice ", find<DialogNotifyLayer>()},
                                                       {"terms ", find<DialogNotifyDataLayer>()},
                                                       {"menu ", find<TopPanelTLMN>()->isMenuOpen()}};
        std::string names;
        for (const auto& [name, open] : things)
            names += open ? name : "";
        return names;
    }

    /// Opens one of everything, as far as a player could not.
    void openEverything()
    {
        // The scene's handlers are called directly, so a dialog that already covers a button does
        // not stop the next one from opening.
        auto& table = dynamic_cast<SeatedTableScene&>(*screen());
        tapWhenReady("menu");
        table.onItemClicked(TopPanelTLMN::kResultItem);
        table.onItemClick(TopPanelTLMN::kSettingsButton);
        table.onItemClick(TopPanelTLMN::kChatButton);
        // Looks up the input of the chat opened one line earlier, so the two lines cannot be
        // swapped.
        find<EditBox>("chatInput")->endEditing();
        // Screen seat 0 is the own one and opens the emoticons. With two bots seat 3 is empty and
        // opens the invitation, so this needs a table with that seat free.
        table.onPlayerClicked(&seats()[0]);
        table.onPlayerClicked(&seats()[3]);
        showNotice("Thông báo");
        table.showDialogNotifyData("Bàn", "", 1'000, {}, false, GameId::TLMN, 20, false, nullptr);
        settle();
    }

    std::vector<std::string> pressBackUntilAskedHowToLeave()
    {
        // The state before the first press is the first entry, and one entry follows per press.
        // The limit of 10 entries ends the loop if the back key stops having an effect; the
        // comparison then fails instead of the test hanging.
        std::vector<std::string> seen{opened()};
        while (!find<DialogExitGameLayer>() && seen.size() < 10) {
            back();
            seen.push_back(opened());
        }
        return seen;
    }

    /// Nobody moves, so the match lasts.
    void joinEndlessMatch(int game = GameId::TLMN)
    {
        // Has to come before the join, which already waits for the deal. An hour per bot move and
        // 600 seconds per turn both outlast the seconds a test spends at the table.
        sandbox.setBotPace(std::chrono::hours(1));
        joinMatch({.game = game, .bots = 2, .turnSeconds = 600});
    }

    // Joining a table may pass through the lobby and connecting shakes hands, so tests note these
    // totals first and check the difference.
    std::size_t lobbyRequests() const { return sandbox.gameRequests(System::JoinLobby).size(); }
    std::size_t handshakes() const { return sandbox.gameRequests(System::Handshake).size(); }
};

class SquarishTableFrame : public TableFrameJourney {
protected:
    SquarishTableFrame() : TableFrameJourney(kSquarish) {}
};

using TableFrameLook = InBothShapes<TableFrame>;
// The TEST_P cases below run only because of this instantiation; the TEST_F cases use TableFrame
// directly and do not depend on it.
INSTANTIATE_IN_BOTH_SHAPES(TableFrameLook);

} // namespace

TEST_F(TableFrame, TheBackKeyClosesOneThingAPress)
{
    joinEndlessMatch();
    openEverything();
    // The first press takes the result board, the settings and the invitation away together; after
    // that one name goes per press. The empty entry is the bare table, and only the press after it
    // asks how to leave. That makes eight entries, within the helper's limit of ten.
    EXPECT_THAT(pressBackUntilAskedHowToLeave(),
                ElementsAre("result settings invite emoticons chat notice terms menu ",
                            "emoticons chat notice terms menu ", "chat notice terms menu ", "notice terms menu ",
                            "terms menu ", "menu ", "", "leave "));
    screenshot("table/leave");
    // Back on the question itself only closes it: the player is still at the table.
    back();
    EXPECT_EQ(opened(), "");
    EXPECT_EQ(sceneId(), SceneId::TLMN);
}

TEST_F(TableFrame, TheBackKeyClosesAGoldTransferOpenedFromAProfile)
{
    joinEndlessMatch();
    tapSeat(2);
    // The profile is filled from a web reply, so the transfer button is looked for only after that
    // has arrived.
    awaitWebReplies();
    settle();
    tap("transferGold");
    settle();
    ASSERT_TRUE(stage().scene()->child(DialogTag::TransferTo));
    back();
    // One press has to remove both the transfer and the profile beneath it; either one left behind
    // fails the check.
    EXPECT_FALSE(stage().scene()->child(DialogTag::TransferTo) || stage().scene()->child(DialogTag::PlayerProfile));
    EXPECT_EQ(sceneId(), SceneId::TLMN);
}

TEST_F(TableFrame, SamLocClosesTheNoticeFirst)
{
    // The same things are open as in the Tien Len test, but here the first press takes only the
    // notice and leaves the result board, settings and invitation in place.
    joinEndlessMatch(GameId::SamLoc);
    openEverything();
    back();
    EXPECT_EQ(opened(), "result settings invite emoticons chat terms menu ");
}

TEST_P(TableFrameLook, LeavingBetweenMatchesAsksNothing)
{
    join({.bots = 0});
    // Taken after the join, so that the lobby request made on the way in is not counted.
    const std::size_t before = lobbyRequests();
    tapWhenReady("menu");
    settle();
    picture("table/menu");
    tapText(tr("key_title_sub_menu_exit_room"));
    awaitScene(SceneId::Lobby);
    EXPECT_EQ(lobbyRequests(), before + 1);
    EXPECT_EQ(sandbox.gameRequests(System::JoinLobby).back().json, R"({"gr":"B1"})");
    // Without a match there is no question to answer and no "lrbu" either: the single lobby
    // request is what takes the player out of the table.
    EXPECT_THAT(sent("lrbu"), IsEmpty());
    EXPECT_FALSE(sandbox.tableOf(kPlayer));
    EXPECT_THAT(host->textsOf(PlatformRequest::TableOpened), SizeIs(1));
    EXPECT_THAT(host->textsOf(PlatformRequest::TableClosed), SizeIs(1));
}

TEST_F(TableFrame, APlayerMayLeaveAMatchAtOnce)
{
    joinMatch();
    chooseInMenu("key_title_sub_menu_exit_room");
    // This choice makes the exit immediate. Confirming without it, as the next test does, keeps
    // the player seated until the match is over.
    tapText(tr("exitroom_now"));
    tapText(tr("standup"));
    awaitScene(SceneId::Lobby);
    EXPECT_FALSE(sandbox.tableOf(kPlayer));
}

TEST_P(TableFrameLook, LeavingAfterTheMatchStandsUpOnce)
{
    joinMatch({.bots = 1});
    // With one bot, its standing up ends the match, and its return lets the next one start. The
    // reference is taken first because seat 2 has no user to look up between the two calls.
    const auto playToTheEnd = [this] {
        await("a match", [this] { return served->isPlaying(); });
        advance(2);
        // The opponent gives up, and sits down again.
        sandbox::User& bot = *served->userAt(2);
        served->stand(bot);
        served->sit(bot, 2);
        advance(4);
    };
    back();
    tapText(tr("standup"));
    settle();
    // The request is on its way but the match still runs, so the seat must be kept until
    // playToTheEnd has finished.
    EXPECT_TRUE(me().isSeated());
    playToTheEnd();
    EXPECT_FALSE(me().isSeated());
    EXPECT_EQ(seats().bottom().getUserInfo()->id, served->userAt(2)->id());
    picture("table/stood-up");

    // Screen seats count on from the one at the bottom. Server seat 2 is there now, so screen seat
    // 3 is server seat 1, the one just given up.
    tapSeat(3);
    playToTheEnd();
    EXPECT_TRUE(me().isSeated());
    // Two matches have ended but only the first led to a stand request: the wish to leave is used
    // up once and does not carry over to the new seat.
    EXPECT_THAT(sandbox.gameRequests(System::Stand), SizeIs(1));
}

TEST_F(TableFrame, ASpectatorLeavesAMatchAtOnceEvenWithoutAGroup)
{
    // Four bots fill the table, so the player can only watch, and a single back press leaves
    // without a question. The group in the request has to be right even though the client's list
    // of groups is empty.
    joinMatch({.bots = 4});
    rooms().clearGroups();
    pressBack();
    awaitScene(SceneId::Lobby);
    EXPECT_EQ(sandbox.gameRequests(System::JoinLobby).back().json, R"({"gr":"B1"})");
}

TEST_F(TableFrame, ASpectatorGoesWithTheLastPlayer)
{
    join({.bots = 4});
    for (sandbox::User* bot : served->seated()) {
        // The scene is checked before each bot goes, so the table has to stay open while even one
        // is still seated.
        settle();
        EXPECT_EQ(sceneId(), SceneId::TLMN);
        served->leave(*bot);
    }
    awaitScene(SceneId::Lobby);
}

TEST_F(TableFrame, ALostRoomEndsInTheLobby)
{
    joinMatch();
    const RefPtr<Z708Room> room = currentRoom();
    sandbox.sendFrame(kPlayer, sandbox::Frame::system(System::RoomLost, {{"r", served->id()}}));
    // Waits on the scene's id alone, so that the count is read while the table is still closing.
    // The one reference left is the test's own room pointer; a higher count would mean that the
    // old scene still holds the room.
    await("the lobby", [this] { return sceneId() == SceneId::Lobby; });
    EXPECT_EQ(room->referenceCount(), 1) << "the table, still closing, has let go of the room";
    awaitScene(SceneId::Lobby);
    EXPECT_FALSE(sandbox.tableOf(kPlayer));
}

TEST_F(TableFrame, ThereIsOneResultBoardAndTheNextDealClosesIt)
{
    // Precedes the join, since the bot's presence is enough for a deal to follow.
    sandbox.fixNextDeal({.leader = 2});
    join({.bots = 1});
    back(); // the terms
    chooseInMenu("key_title_sub_menu_result");
    EXPECT_TRUE(showsText(tr("no_result")));
    screenshot("table/no-result");
    // The tap clears the tick. After endMatch the board is then expected to open without being
    // asked for.
    tap("hideNextTime"); // ticked at first
    await("the deal", [this] { return served->isPlaying(); });
    settle();
    EXPECT_FALSE(find<ResultEndGameDialog>());

    advance(2);
    endMatch();
    await("the board", [this] { return find<ResultEndGameDialog>() != nullptr; });
    EXPECT_LT(find<ResultEndGameDialog>()->z(), find<TopPanelTLMN>()->z()) << "the top bar stays in reach";
    // Asks for the board while it is already open, which must not stack a second one.
    dynamic_cast<TableScene&>(*screen()).onItemClicked(TopPanelTLMN::kResultItem);
    EXPECT_THAT(findAll<ResultEndGameDialog>(), SizeIs(1));
    EXPECT_THAT(findAll<GameResultItemCell>(), SizeIs(2));
    screenshot("table/result");
    back();
    EXPECT_FALSE(find<ResultEndGameDialog>());
    EXPECT_EQ(sceneId(), SceneId::TLMN);
}

TEST_F(TableFrame, TheMenuOpensTheTopUpAndItsCardRefreshesTheGold)
{
    join({.bots = 0});
    // The builder returns an empty node, so the test proves that the menu opens this dialog, not
    // what the dialog contains.
    DialogRegistry::getInstance()->add<dialogs::TopUp>([](const dialogs::TopUp&) { return make<Node>(); });
    chooseInMenu("key_title_sub_menu_purchase");
    EXPECT_TRUE(screen()->child(DialogTag::TopUp));

    const std::size_t before = sent("088").size();
    // Two card replies with different statuses are fed in, and together they may add just one
    // "088" message.
    for (const char* answer : {R"({"status":0})", R"({"status":1})"}) {
        Purchase reply;
        reply.parse(answer);
        screen()->onWebserviceSuccess(std::string(Api::kUseCard), &reply);
    }
    back();
    EXPECT_THAT(sent("088"), SizeIs(before + 1));
    EXPECT_FALSE(screen()->child(DialogTag::TopUp));
}

TEST_F(TableFrame, SilenceEndsTheConnectionOnlyDuringAMatch)
{
    join({.bots = 0});
    const std::size_t before = handshakes();
    sandbox.setSilent(true);
    // Fifty silent seconds without a match must change nothing, though the client goes on pinging
    // about once a second. The same silence during a match, below, is too long to be tolerated.
    advance(50);
    EXPECT_FALSE(find<DialogConnectNetworkLayer>());
    EXPECT_NEAR(static_cast<double>(sent("ping").size()), 50, 2);
    sandbox.setSilent(false);

    served->enter(me().lobby->idleBot(1'000), 2);
    sandbox.fixNextDeal({.leader = 1});
    settle();
    tapWhenReady("start");
    advance(1);
    sandbox.setSilent(true);
    // No new handshake may come within 37 seconds of silence, and one must come in the 10 after
    // that, so the limit lies between 37 and 47 seconds.
    advance(37);
    EXPECT_EQ(handshakes(), before);
    await(
        "a new connection", [&] { return handshakes() > before; }, 10);
    sandbox.setSilent(false);
    // Both sides have to agree: the server no longer counts the player as away, and the client has
    // closed its box.
    await("the table again", [this] { return !me().isAway() && !find<DialogConnectNetworkLayer>(); });
    EXPECT_EQ(sceneId(), SceneId::TLMN);
}

TEST_P(TableFrameLook, ACutConnectionIsResumedAtTheSameTable)
{
    joinEndlessMatch();
    // Kept to prove that the very same scene object carries on after the reconnection, rather than
    // a newly built one.
    const Z708BaseScene* table = screen();
    sandbox.stopGameServer();
    await("the box", [this] { return find<DialogConnectNetworkLayer>() != nullptr; });
    picture("table/disconnected");
    sandbox.startGameServer();
    await("the way back", [this] { return !me().isAway() && !find<DialogConnectNetworkLayer>(); });
    settle();
    EXPECT_EQ(screen(), table);
    EXPECT_TRUE(seats().bottom().getIsPlaying());
}

TEST_F(TableFrame, APlaceThatWasNotKeptEndsInTheLobby)
{
    join({.bots = 0});
    sandbox.stopGameServer();
    // The server stays down until the seat is given up. Started sooner, it would let the player
    // resume at the table, as in the test above.
    await(
        "the place to be given up", [this] { return !sandbox.tableOf(kPlayer); }, 130);
    sandbox.startGameServer();
    awaitScene(SceneId::Lobby);
}

TEST_P(TableFrameLook, BackOnTheKickedNoticeGoesToTheHall)
{
    joinMatch({.game = GameId::SamLoc, .bots = 4});
    sandbox.kick(kPlayer);
    awaitText(tr("title_be_kick"));
    look("table/kicked");
    pressBack();
    awaitScene(SceneId::Hall);
}

TEST_F(TableFrame, MinutesOfPlayAreReported)
{
    // The lobby is entered first so that the interval can be set before the match; the join then
    // finds the lobby open and does not enter it again.
    enterLobby();
    ConfigManager::getInstance()->getConfigGameModel()->setTimeToUpdateTimePlay(1);
    joinEndlessMatch();
    // The join has already let 2 seconds of play pass, so this makes about 57 and the next step
    // about 62, on either side of the one-minute interval.
    advance(55);
    EXPECT_THAT(sent("utp"), IsEmpty());
    advance(5);
    EXPECT_THAT(sent("utp"), ElementsAre(R"({"mutc":1})"));

    served->stand(me());
    // With about 62 seconds played, 65 more would pass the second minute if they counted. No new
    // report shows that time spent standing does not.
    advance(65);
    EXPECT_THAT(sent("utp"), SizeIs(1));
}

TEST_F(SquarishTableFrame, EverySeatIsOnTheScreen)
{
    joinMatch({.bots = 2});
    // Covers empty seats as well as taken ones; a failure prints the index of the seat that sticks
    // out.
    for (const Z708Player* seat : seats()) {
        const Rect bounds = seat->worldBounds();
        EXPECT_TRUE(bounds.left() >= 0 && bounds.bottom() >= 0 && bounds.right() <= screenSize().width &&
                    bounds.top() <= screenSize().height)
            << seat->seatIndex;
    }
    screenshot("table/squarish");
    tapWhenReady("chat");
    screenshot("table/squarish-chat");
}
