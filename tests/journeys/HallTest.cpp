/*
 * Plays the hall of games as a player would, in a client that talks to a sandbox of the web
 * service and the game server. A test first prepares what the sandbox will say or withhold, then
 * signs in, taps, drags or presses the back key, and waits until the expected text, node or scene
 * appears. Replies have to be scripted before the request that fetches them, since the hall asks
 * for its data by itself. Several tests stop a server or hold back one of its frames, and check
 * that the game chosen last is still the one whose lobby opens, on the client and on the server
 * alike.
 */
#include "core/net/Z708ConnectionManager.h"
#include "journeys/InBothShapes.h"
#include "journeys/Journey.h"
#include "ui/frontdoor/FrontDoor.h"
#include "ui/frontdoor/hall/GameItem.h"
#include "ui/frontdoor/hall/MainGameScene.h"
#include "ui/frontdoor/hall/PageBar.h"
#include "ui/frontdoor/lobby/TopLobbyPanel.h"
#include "webservice/ConfigManager.h"
#include "webservice/ProfileManager.h"
#include "webservice/WebServiceManager.h"

namespace {

using testing::ElementsAre;

// Takes the place of the mailbox dialog with a mail's detail already open, so that the back key
// has two things to close: first the detail, then the dialog.
class OpenMail : public Node, public IMailbox {
public:
    bool isMailDetailVisible() const override { return showsDetail_; }
    void hideMailDetail() override { showsDetail_ = false; }

private:
    bool showsDetail_ = true;
};

class Hall : public Journey {
protected:
    using Journey::Journey;

    /// As "o*o" for the second of three pages; empty without a page bar.
    std::string dots() const
    {
        // Builds one letter a dot, '*' where the picture is the selected one. The cast is
        // unchecked, so this holds as long as the page bar has nothing but sprites for children.
        std::string shown;
        if (const auto* bar = find<PageBar>())
            for (const auto& dot : bar->children())
                shown += static_cast<Sprite&>(*dot).picture().name() == "home/select_page.png" ? '*' : 'o';
        return shown;
    }

    void chooseFromMenu(std::string_view key)
    {
        // The menu has to come to rest before its entry is looked up by text, and the dialog that
        // the entry opens before the caller goes on.
        tapWhenReady("Panel_Menu");
        settle();
        tapText(tr(std::string(key)));
        settle();
    }

    void replyWith(const std::string& api, const JsonArray& rows)
    {
        // Wraps the rows in the envelope of a successful answer, status 1 with the rows under
        // "data". Empty rows therefore make a valid answer without content, not a failure.
        sandbox.disturbReply(api, {.body = JsonObject{{"status", 1}, {"data", rows}}.toString()});
    }

    static bool isConnected() { return Z708ConnectionManager::getInstance()->isConnect(); }
};

TEST_F(Hall, TheShelfScrollsFreelyAndItsDotShowsThePageInView)
{
    signIn();
    const TableView& shelf = *find<TableView>("games");
    // The twelve built-in games at 280 each make 3360. Were the last page filled up with blanks,
    // the width would be greater.
    EXPECT_EQ(shelf.contentSize().width, 12 * 280.F) << "the last page is padded";
    EXPECT_EQ(dots(), "*oo");

    // Held still before the finger lifts, so that nothing is flung: the shelf stays where it was let go of.
    const struct {
        // Each drag starts from where the one before left the shelf: 100, then 100 + 450 = 550,
        // 550 + 200 = 750, 750 - 150 = 600, 600 + 1500 = 2100. The second dot lights somewhere
        // between 550 and 600, and does so whichever way the shelf came.
        float way;
        float scrolled;
        const char* dots;
    } drags[] = {{100, 100, "*oo"}, {450, 550, "*oo"}, {200, 750, "o*o"}, {-150, 600, "o*o"}, {1500, 2100, "oo*"}};
    for (const auto& [way, scrolled, shown] : drags) {
        drag({800, 320}, {800 - way, 320}, 0.25F, 0.3F);
        advance(1);
        EXPECT_NEAR(shelf.scrolled(), scrolled, 1) << way;
        EXPECT_EQ(dots(), shown) << way;
    }
    // A negative turn moves towards the end. The comparison is exact because the shelf must stop
    // at its limit, however far the wheel would carry it.
    turnWheel(screenSize().center(), -5);
    advance(1);
    EXPECT_EQ(shelf.scrolled(), shelf.maxScrolled());
    EXPECT_EQ(dots(), "oo*");
    // The rightmost centre among the tiles belongs to the last game. With the shelf at its end it
    // must lie half a tile, 140, inside the right edge.
    float lastTile = 0;
    for (const GameItem* tile : findAll<GameItem>())
        lastTile = std::max(lastTile, tile->worldBounds().center().x);
    EXPECT_FLOAT_EQ(lastTile, shelf.worldBounds().right() - 280 / 2.F) << "the last tile is not at the end";
    // Turning back from the very end makes the distance to the limit the length of one notch.
    turnWheel(screenSize().center(), 1);
    advance(1);
    EXPECT_LT(shelf.maxScrolled() - shelf.scrolled(), 280) << "one notch went further than a tile";
    EXPECT_FALSE(isLoading()) << "a drag chose a game";
}

TEST_F(Hall, OnlyTheTileItselfOpensItsGame)
{
    signIn();
    turnWheel(screenSize().center(), -30);
    advance(1);
    const Node& firstDot = *find<PageBar>()->children().front();
    // Looks for the rightmost tile whose right edge is still on the screen, so that its centre and
    // its lower edge can both be tapped.
    Rect tile;
    for (const GameItem* shown : findAll<GameItem>())
        if (shown->worldBounds().right() <= screenSize().width && shown->worldBounds().left() > tile.left())
            tile = shown->worldBounds();
    // Two near misses: the centre of a page dot, and a point five units off the bottom edge of the
    // tile. Neither may start loading, change the scene or open a connection.
    for (const Vec2 place : {firstDot.toWorld(firstDot.size().center()), Vec2(tile.center().x, tile.bottom() - 5)}) {
        tapAt(place);
        advance(1);
        EXPECT_FALSE(isLoading()) << "a tap beside the tiles chose a game";
        EXPECT_EQ(sceneId(), SceneId::Hall);
        EXPECT_FALSE(isConnected());
    }
    // The same tile opens its lobby when hit in the middle, which shows that the misses above were
    // aimed at a tile ready to answer.
    tapAt(tile.center());
    awaitScene(SceneId::Lobby);
}

TEST_F(Hall, TheOpenMenuDimsTheHallBehindIt)
{
    signIn();
    EXPECT_FALSE(find("veil"));
    tap("Panel_Menu");
    settle();
    const Node* veil = find("veil");
    ASSERT_TRUE(veil);
    // Two opposite corners are enough: a rectangle that contains both covers the whole screen.
    EXPECT_TRUE(veil->worldBounds().contains({0, 0}));
    EXPECT_TRUE(veil->worldBounds().contains({screenSize().width, screenSize().height}));
    pressBack();
    settle();
    EXPECT_FALSE(find("veil"));
}

TEST_F(Hall, TheServersListReplacesTheBuiltInOneUnlessItIsEmpty)
{
    // Scripted before signing in, because the hall fetches its list on arrival. The empty list
    // leaves the twelve built-in games standing.
    replyWith("listgame", {});
    signIn();
    EXPECT_EQ(find<TableView>("games")->count(), 12);

    replyWith("listgame", JsonArray{JsonObject{{"gameid", 999}, {"gamename", "Trò mới"}}});
    // A fresh start makes the client ask again, now with a list of one game.
    launch();
    awaitText("Trò mới");
    // No picture goes with the id 999, so the tile falls back to the default one. A single game
    // fills no second page, hence no page bar and an empty string of dots.
    EXPECT_EQ(find("game999")->find<Sprite>("Sprite_Icon")->picture().name(), "home/game_default.png");
    EXPECT_EQ(dots(), "");
}

TEST_F(Hall, ShowsThePlayersNewsAndCountsWhoIsOnline)
{
    // Two of the three messages have "isread" at "0", which is the 2 expected on the badge in the
    // menu.
    replyWith("messages",
              JsonArray{JsonObject{{"isread", "0"}}, JsonObject{{"isread", "1"}}, JsonObject{{"isread", "0"}}});
    // The row bears the player's own id, without which its gold would be ignored. The dot in
    // "975.500" separates thousands, and the hall shows it as a comma.
    replyWith("userinfo",
              JsonArray{JsonObject{
                  {"uid", std::to_string(sandbox.account(kPlayer).id)}, {"gold", "975.500"}, {"birth", "30-04"}}});
    signIn();
    EXPECT_TRUE(findText("975,500"));
    EXPECT_TRUE(find("Sprite_Status"));
    tap("Panel_Menu");
    ASSERT_TRUE(find("number_notif"));
    EXPECT_EQ(find("number_notif")->find<Label>("label")->text(), "2");

    // Here "data" is a bare number, so the body is written out instead of going through replyWith.
    // The count is asked for every five seconds, and a wait of six takes in the next request.
    sandbox.disturbReply("gettoponline", {.body = R"({"status": 1, "data": 4321})"});
    awaitText("4321", 6);
}

TEST_F(Hall, OnlyThePlayersOwnDetailsReachTheProfile)
{
    signIn();
    const ProfileModel& profile = *ProfileManager::getInstance()->getProfile();
    // Sends a reply whose values end in the mark, then reads the profile back as one line. Mark 3
    // gives gold "503", star 3, "73", "Bang3", "093" and "Anh3", so each part of the line tells
    // which reply it came from.
    const auto detailsAfter = [&](int uid, const char* birth, int mark) {
        const auto marked = [mark](const char* field) { return fmt::format("{}{}", field, mark); };
        replyWith("userinfo", JsonArray{JsonObject{{"uid", std::to_string(uid)},
                                                   {"gold", marked("50")},
                                                   {"star", mark},
                                                   {"assid", marked("7")},
                                                   {"assname", marked("Bang")},
                                                   {"birth", birth},
                                                   {"phone", marked("09")},
                                                   {"fullname", marked("Anh")}}});
        WebServiceManager::getInstance()->getUserInfo(std::to_string(uid));
        awaitWebReplies();
        return fmt::format("{} {} {} {} {}/{}/{} {} {}", profile.getCoin(), profile.getStar(), profile.getAssID(),
                           profile.getAssNameID(), profile.getNgaySinh(), profile.getThangSinh(), profile.getNamSinh(),
                           profile.getPhone(), profile.getFullName());
    };
    const int ownId = sandbox.account(kPlayer).id;
    EXPECT_EQ(detailsAfter(ownId, "30-04-1990", 1), "501 1 71 Bang1 30/04/1990 091 Anh1");
    // Another player's id with mark 2 changes nothing: every value is still that of mark 1.
    EXPECT_EQ(detailsAfter(ownId + 1, "01-01-2000", 2), "501 1 71 Bang1 30/04/1990 091 Anh1") << "somebody else's";
    // An empty birth date splits the reply. Gold, star and the two guild values move on to mark 3,
    // while birth date, phone and full name stay at mark 1.
    EXPECT_EQ(detailsAfter(ownId, "", 3), "503 3 73 Bang3 30/04/1990 091 Anh1");
    // A date without a year lets phone and full name through with mark 4, yet the complete date
    // stored earlier is kept.
    EXPECT_EQ(detailsAfter(ownId, "02-09", 4), "504 4 74 Bang4 30/04/1990 094 Anh4");
}

TEST_F(Hall, AListOfEventsOpensTheirDialogOnce)
{
    signIn();
    int opened = 0;
    // Counts the openings and returns a blank node for the dialog. It must not come from the menu,
    // since nobody taps anything here.
    DialogRegistry::getInstance()->add<dialogs::Events>([&](const dialogs::Events& request) {
        EXPECT_FALSE(request.fromMenu);
        ++opened;
        return make<Node>();
    });
    const JsonArray one{JsonObject{{"evtName", "Tết"}}};
    // No events open nothing, the first list opens the dialog, and the same list again leaves the
    // count at 1.
    for (const auto& [events, expected] : {std::pair(JsonArray(), 0), std::pair(one, 1), std::pair(one, 1)}) {
        replyWith("listeventpromotion", events);
        WebServiceManager::getInstance()->getListEvent();
        awaitWebReplies();
        EXPECT_EQ(opened, expected);
    }
}

TEST_F(Hall, AnUploadedAvatarIsFetchedForTheBar)
{
    signIn();
    // The path points back into the sandbox, so that the client's request for the picture can be
    // seen among its web calls.
    replyWith("upavatarnew", JsonArray{JsonObject{{"avatarpath", sandbox.configEndpoint() + "/avatars/matna3.jpg"}}});
    WebServiceManager::getInstance()->upAvatar(home().write("portrait.png", "picture").string());
    await("the picture", [this] { return !sandbox.webCalls("matna3.jpg").empty(); });
}

TEST_F(Hall, TheConfigurationSwitchesEventsAndRewardsOff)
{
    // Stops at the sign-in screen, because both switches must be set before the hall is built.
    openSignIn();
    ConfigManager::getInstance()->getConfigGameModel()->setTatEvent(1);
    ConfigManager::getInstance()->getConfigGameModel()->setTatDoiThuong(1);
    signIn();
    EXPECT_FALSE(find("Panel_Fanpage") || find("Panel_Award"));
    tap("Panel_Menu");
    // This entry stays whatever the switches say. Finding it proves that the menu is open, without
    // which the absences checked next would mean nothing.
    EXPECT_TRUE(findText(tr("title_mess")));
    EXPECT_FALSE(findText(tr("title_events")) || findText(tr("title_sendgold")) || findText(tr("title_notify")));
}

TEST_F(Hall, ItsButtonsReachTheHostAndTheDialogsAndTheBackKeyClosesTheInnermost)
{
    signIn();
    tap("Panel_Fanpage");
    EXPECT_THAT(host->textsOf(PlatformRequest::OpenFanPage), ElementsAre(testing::EndsWith("/pages/fanpage")));
    tap("Panel_Purchase");
    EXPECT_TRUE(openedDialog(DialogTag::TopUp));
    pressBack();
    EXPECT_FALSE(openedDialog(DialogTag::TopUp));

    DialogRegistry::getInstance()->add<dialogs::Mailbox>([](const auto&) { return make<OpenMail>(); });
    DialogRegistry::getInstance()->add<dialogs::Guild>([](const auto&) { return make<Node>(); });
    chooseFromMenu("title_mess");
    // A bare node with the profile's tag lies over the mailbox. The first press takes it away and
    // leaves the mail's detail untouched, the second hides the detail, the third closes the
    // mailbox.
    stage().scene()->add<Node>({.tag = DialogTag::PlayerProfile});
    pressBack();
    EXPECT_TRUE(openedDialog<OpenMail>(DialogTag::Mailbox)->isMailDetailVisible());
    pressBack();
    EXPECT_FALSE(openedDialog<OpenMail>(DialogTag::Mailbox)->isMailDetailVisible());
    pressBack();
    EXPECT_FALSE(openedDialog(DialogTag::Mailbox));

    chooseFromMenu("title_group");
    // The inner part of the guild dialog is recognised by this name. It goes at the first press
    // and the dialog at the second; with nothing left open, the third asks about quitting.
    openedDialog(DialogTag::Guild)->add<Node>({.name = "QuanLyBangScroll"});
    pressBack();
    EXPECT_TRUE(find("BangHoiDialog") && !find("QuanLyBangScroll"));
    pressBack();
    EXPECT_FALSE(find("BangHoiDialog") || showsText(tr("txt_exitgame")));
    pressBack();
    EXPECT_TRUE(showsText(tr("txt_exitgame")));
}

using HallLook = InBothShapes<Hall>;
INSTANTIATE_IN_BOTH_SHAPES(HallLook);

TEST_P(HallLook, TheMenuCallsSupportAfterAsking)
{
    signIn();
    chooseFromMenu("title_support");
    look("hall/support");
    // Choosing the entry merely asks; the host hears of the call after the player accepts.
    EXPECT_TRUE(host->textsOf(PlatformRequest::CallSupport).empty());
    tapText(tr("accept_btn_upper"));
    EXPECT_THAT(host->textsOf(PlatformRequest::CallSupport),
                ElementsAre(ConfigManager::getInstance()->getConfigGameModel()->getCallSupport()));
}

TEST_F(Hall, AGameFromAnEventPageOpensItsLobbyAndIsSelectedOnReturning)
{
    signIn();
    // Calls the hall the way an event page does, without a tile being tapped. The cast to a
    // reference throws if the screen does not listen for such calls.
    dynamic_cast<IGoToGameListener&>(*screen()).onGoToGame(GameId::SamLoc);
    awaitScene(SceneId::Lobby);
    EXPECT_EQ(rooms().getCurrentGameID(), GameId::SamLoc);

    app().goToScene(SceneId::Hall);
    await("the tiles", [this] { return find<GameItem>("game201") != nullptr; });
    EXPECT_TRUE(find<GameItem>("game201")->getSelect());
    EXPECT_FALSE(find<GameItem>("game40")->getSelect());
    EXPECT_FALSE(isConnected());
    // Coming back to the hall shows the tiles without fetching the list a second time.
    EXPECT_EQ(sandbox.webCalls("listgame").size(), 1U);
}

TEST_F(Hall, ATileTappedAsSoonAsTheHallIsBackOpensItsOwnGame)
{
    // The game left behind always differs from the one chosen next, so that anything remaining of
    // the former would show in the id, in the server's lobby or in the title.
    struct Visit {
        int before, chosen;
        const char* title;
    };
    signIn();
    for (const Visit& visit :
         {Visit{GameId::MauBinh, GameId::TLMN, "Tiến Lên"}, Visit{GameId::TLMN, GameId::Phom, "Phỏm"},
          Visit{GameId::CoUp, GameId::SamLoc, "Sâm Lốc"}}) {
        enterLobby(visit.before);
        tapWhenReady("btn_back");
        await("the hall", [this] { return sceneId() == SceneId::Hall; });
        tapWhenReady(fmt::format("game{}", visit.chosen)); // as soon as its tile is there
        awaitScene(SceneId::Lobby);
        settle();
        EXPECT_EQ(rooms().getCurrentGameID(), visit.chosen);
        EXPECT_EQ(sandbox.userOf(kPlayer)->lobby->kind().id, visit.chosen) << "the server's lobby";
        EXPECT_EQ(find<TopLobbyPanel>()->find<Label>("title")->text(), visit.title);
        tapWhenReady("btn_back");
        await("the hall", [this] { return sceneId() == SceneId::Hall; });
    }
}

TEST_F(Hall, TheLastTileTappedIsTheLobbyThatOpensThoughTheFirstGamesListingIsOnItsWay)
{
    signIn();
    // The first game's server has signed the player in, and its listing is still on the wire.
    auto held = std::make_shared<std::optional<sandbox::Frame>>();
    // Lets every frame pass but the listing, which it keeps and answers with no frames at all. The
    // holder is shared, so it lives as long as either the test or the interceptor needs it.
    sandbox.interceptFrames([held](const sandbox::Frame& frame) {
        if (frame.controller != sandbox::Frame::kSystem || frame.request != static_cast<int>(sandbox::System::Listing))
            return std::vector{frame};
        *held = frame;
        return std::vector<sandbox::Frame>();
    });
    tapGame(GameId::MauBinh);
    await("the listing", [held] { return held->has_value(); });
    // A web reply takes the loading overlay away, and the player taps another game.
    requestOwnUserInfo();
    await("the overlay to go", [this] { return !isLoading(); });
    // Interception ends here, or the second game's listing would be held back as well and its
    // lobby would never open.
    sandbox.interceptFrames({});
    sandbox.sendFrame(kPlayer, **held); // it reaches the client as the player turns to the second game
    tap("game40");
    // The first game's connection is dropped at once, not after the wait of a failed connection.
    const double tapped = now();
    awaitScene(SceneId::Lobby);
    EXPECT_LT(now() - tapped, 1.5);
    settle();
    EXPECT_EQ(rooms().getCurrentGameID(), GameId::TLMN);
    EXPECT_EQ(sandbox.userOf(kPlayer)->lobby->kind().id, GameId::TLMN) << "the server's lobby";
    EXPECT_EQ(find<TopLobbyPanel>()->find<Label>("title")->text(), "Tiến Lên");
}

TEST_F(Hall, WithoutAProfileItOpensTheSignInScreen)
{
    enterLobby();
    // The lobby was entered first so that there is a connection to lose. Without a profile the
    // hall passes the player on to the sign-in screen, and the connection must be gone by then.
    forgetSignIn();
    app().goToScene(SceneId::Hall);
    awaitScene(SceneId::SignIn);
    EXPECT_FALSE(isConnected());
}

TEST_F(Hall, AnExpiredTokenIsRenewedUnnoticed)
{
    submitSignIn();
    awaitScene(SceneId::Hall);
    awaitText(tr("title_players_online"));
    sandbox.expireToken(kPlayer);
    await("the renewal", [this] { return !sandbox.webCalls("renewtoken").empty(); });
    awaitWebReplies();
    // The renewal may neither leave the loading overlay up nor spoil the session, which the lobby
    // entered next puts to the test.
    EXPECT_FALSE(isLoading());
    enterLobby();
}

TEST_F(Hall, AWebServiceThatGoesAwayIsWaitedFor)
{
    signIn();
    sandbox.stopWebService();
    awaitText(tr("btn_retry"));
    sandbox.startWebService();
    await("the box to go", [this] { return !showsText(tr("btn_retry")); });
    enterLobby();
}

TEST_F(Hall, AClosedWebServiceBoxGoesOnAskingForTheGamesUntilTheyCome)
{
    signIn();
    sandbox.stopWebService();
    awaitText(tr("btn_retry"));
    tap("close");
    EXPECT_FALSE(showsText(tr("btn_retry")));

    // Counted while the service is still down, so that a higher number later can come only from
    // requests made after the box was closed.
    const std::size_t asked = sandbox.webCalls("listgame").size();
    replyWith("listgame", JsonArray{JsonObject{{"gameid", 999}, {"gamename", "Trò mới"}}});
    sandbox.startWebService();
    awaitText("Trò mới");
    EXPECT_GT(sandbox.webCalls("listgame").size(), asked);
    EXPECT_FALSE(showsText(tr("btn_retry")));

    // Once the list has come, the box rests.
    const std::size_t got = sandbox.webCalls("listgame").size();
    // Four seconds without another request show that the asking ended when the list arrived.
    advance(4);
    EXPECT_EQ(sandbox.webCalls("listgame").size(), got);
}

TEST_F(Hall, AGameServerThatIsDownIsWaitedForThoughTheBoxBeClosed)
{
    signIn();
    // Two ways close a box that is showing, the other two press the back key before it appears. In
    // all four the chosen game must still open once the server is back, without a second tap.
    enum class Closing { ByButton, ByBackKey, ByBackKeyBeforeItShows, ThenAskedToQuit };
    for (const Closing closing :
         {Closing::ByButton, Closing::ByBackKey, Closing::ByBackKeyBeforeItShows, Closing::ThenAskedToQuit}) {
        sandbox.stopGameServer();
        tapGame(GameId::TLMN);
        if (closing == Closing::ByBackKeyBeforeItShows || closing == Closing::ThenAskedToQuit) {
            // The box waits a moment before it shows, and retries meanwhile: the key closes it, and asks nothing.
            stepFrame(0.1F);
            pressBack();
            EXPECT_FALSE(showsText(tr("txt_exitgame")));
        }
        if (closing == Closing::ThenAskedToQuit) {
            // Pressed again, the key asks about quitting; the game chosen is still on its way, and its lobby takes
            // the place of the hall and of the question.
            pressBack();
            EXPECT_TRUE(showsText(tr("txt_exitgame")));
        } else if (closing != Closing::ByBackKeyBeforeItShows) {
            awaitText(tr("btn_retry"));
            EXPECT_FALSE(isLoading());
            closing == Closing::ByBackKey ? pressBack() : tap("close");
        }
        // For the early presses this means that the box has not turned up at all.
        EXPECT_FALSE(showsText(tr("btn_retry"))) << static_cast<int>(closing);
        sandbox.startGameServer();
        awaitScene(SceneId::Lobby);
        EXPECT_FALSE(showsText(tr("txt_exitgame")));
        app().goToScene(SceneId::Hall);
        await("the tiles", [this] { return find<GameItem>("game40") != nullptr; });
    }
}

TEST_F(Hall, AChosenGameIsWaitedForThoughTheWebServiceFailsMeanwhile)
{
    signIn();
    sandbox.stopWebService();
    sandbox.stopGameServer();
    tapGame(GameId::TLMN);
    awaitText(tr("btn_retry"));
    // The online count fails every five seconds; none of those failures may end the retries of the game's connection.
    advance(12);
    EXPECT_TRUE(showsText(tr("btn_retry")));
    sandbox.startGameServer();
    sandbox.startWebService();
    awaitScene(SceneId::Lobby);
}

TEST_F(Hall, AWebCallThatFailsLeavesTheGamesConnectionAlone)
{
    signIn();
    // The lobby's listing waits until the web-service box has come and gone.
    auto held = std::make_shared<std::optional<sandbox::Frame>>();
    sandbox.interceptFrames([held](const sandbox::Frame& frame) {
        if (frame.controller != sandbox::Frame::kSystem || frame.request != static_cast<int>(sandbox::System::Listing))
            return std::vector{frame};
        *held = frame;
        return std::vector<sandbox::Frame>();
    });
    tapGame(GameId::TLMN);
    await("the listing", [held] { return held->has_value(); });
    sandbox.stopWebService();
    // Eight seconds leave room for the next count, whose failure brings up the box.
    awaitText(tr("btn_retry"), 8);
    tap("close");
    settle();
    // Closing the web service's box must leave this connection open, for the lobby still waits on
    // it for the listing held back.
    EXPECT_TRUE(isConnected());

    sandbox.interceptFrames({});
    sandbox.sendFrame(kPlayer, **held);
    // The lobby opens while the web service is still down.
    awaitScene(SceneId::Lobby);
    sandbox.startWebService();
}

TEST_F(Hall, ARefusalOfTheGameServerCanBeReadAndASilentOneCanBeLeft)
{
    signIn();
    // A silent server accepts the connection and then says nothing, so no failure ever ends the
    // wait. The back key has to end it, taking away both the overlay and the connection.
    sandbox.setSilent(true);
    tapGame(GameId::TLMN);
    await("the connection", isConnected);
    pressBack();
    EXPECT_FALSE(isLoading() || isConnected());

    sandbox.setSilent(false);
    // With a password the server does not accept, the refusal comes as a message, which must be
    // readable with no loading overlay left over it.
    ProfileManager::getInstance()->getProfile()->setPass("stale");
    tapGame(GameId::TLMN);
    awaitText("Phiên đăng nhập không còn hiệu lực");
    EXPECT_FALSE(isLoading());
}

} // namespace
