#include "journeys/DialogOpeners.h"
#include "journeys/DialogPlaces.h"
#include "journeys/HostileJourney.h"
#include "ui/framework/chat/ListChat.h"
#include "ui/framework/chat/ListEmotion.h"
#include "ui/framework/dialogs/DialogNotifyLayer.h"
#include "ui/frontdoor/hall/HallItem.h"
#include "ui/frontdoor/hall/MainGameScene.h"
#include "ui/frontdoor/lobby/TLMNLobbyScene.h"
#include "ui/frontdoor/lobby/TopLobbyPanel.h"
#include "ui/guild/QuyDinhBangScoll.h"
#include "ui/tables/chan/ChanScene.h"
#include "ui/tables/chess/CoUpScene.h"
#include "ui/tables/common/CardTableStyles.h"
#include "ui/tables/common/TopPanelTLMN.h"
#include "ui/tables/maubinh/BinhHandlerDialog.h"
#include "ui/tables/phom/PhomScene.h"
#include "ui/tables/taixiu/TaiXiuScene.h"
#include "ui/tables/xocdia/XocDiaTable.h"

#include <set>

namespace {

constexpr int kDeeds = 150;
constexpr int kDeedsPerMishap = 12;
constexpr int kDeedsPerDrawing = 50;

/// A player who does anything at all, on a network that cannot be relied on.
class HostilePlayer : public HostileJourney {
protected:
    void doAnything()
    {
        ++deedsByScene[sceneId()];
        if (stage().input().focused() && !chance.oneIn(4))
            return useKeyboard();
        const std::size_t deed = chance.below(20);
        logs::debug("player: deed {}", deed);
        switch (deed) {
        case 0: return pressBack();
        case 1: return tapAt(anywhere());
        case 2: return dragAnywhere();
        case 3: return turnWheel(anywhere(), chance.oneIn(2) ? 1 : -1);
        case 4: return holdWhileTimePasses();
        case 5: return pressOn();
        default: return tapSomething();
        }
    }

    void causeMishap()
    {
        const std::size_t mishap = chance.below(12);
        logs::debug("mishap {}", mishap);
        switch (mishap) {
        case 0:
        case 1: return sandbox.cutConnection(kPlayer);
        case 2: return chance.oneIn(2) ? sandbox.kick(kPlayer) : sandbox.expireToken(kPlayer);
        case 3: return setGameServerUp(false);
        case 4: return setWebServiceUp(false);
        case 5: return sandbox.setSilent(true);
        case 6: return sandbox.refuseNextMove();
        case 7: return minimise();
        default: return disturbWebCalls();
        }
    }

    void mendEverything()
    {
        setGameServerUp(true);
        setWebServiceUp(true);
        sandbox.setSilent(false);
        for (const std::string& api : std::exchange(disturbed_, {}))
            sandbox.disturbReply(api, {.times = 0});
    }

    std::map<int, int> deedsByScene;

private:
    Vec2 anywhere()
    {
        const auto upTo = [this](float limit) { return static_cast<float>(chance.below(static_cast<int>(limit))); };
        return {upTo(screenSize().width), upTo(screenSize().height)};
    }

    /// Half of them sweep along the cards of a hand.
    void dragAnywhere()
    {
        constexpr float kHandHeight = 90;
        Vec2 from = anywhere();
        Vec2 to = anywhere();
        if (chance.oneIn(2))
            from.y = to.y = kHandHeight;
        drag(from, to, 0.1F);
    }

    /// What is under the finger may be gone before it lifts.
    void holdWhileTimePasses()
    {
        stage().input().press(anywhere());
        if (chance.oneIn(2))
            pressBack();
        pass(2);
        stage().input().release(anywhere());
    }

    /// The step towards a game that chance alone would rarely take.
    void pressOn()
    {
        if (!tryTap(find("signInName")))
            return tapSomething();
        for (const auto& [box, text] : {std::pair("signInName", kPlayer), std::pair("signInPassword", kPassword)})
            if (auto* editBox = find<EditBox>(box))
                editBox->setText(text);
        std::ignore = tryTap(find("confirmSignIn"));
    }

    void useKeyboard()
    {
        static const std::string kTexts[] = {
            "a",    "2000", "0", "-1",   "1e308",      "99999999999999999999", "%s%n{}{",
            "\"\\", "&x=1", " ", "\r\n", "Tiến Lên 😀", "\xff\xe1\xbb",         std::string(600, 'W')};
        if (chance.oneIn(2)) {
            const std::string& text = chance.anyOf(kTexts);
            logs::debug("player: types {}", text);
            return type(text);
        }
        pressKey(chance.oneIn(2) ? EditKey::Enter
                                 : static_cast<EditKey>(chance.below(static_cast<int>(EditKey::Tab) + 1)));
    }

    void minimise()
    {
        stage().setInBackground(true);
        pass(chance.oneIn(2) ? 2 : 40);
        stage().setInBackground(false);
    }

    /// Of the calls made so far, and those with which every run begins.
    void disturbWebCalls()
    {
        static const sandbox::WebFault kFaults[] = {
            {.httpStatus = 500},
            {.cut = true},
            {.body = "<html>"},
            {.delay = sandbox::Millis(3'000)},
            {.body = R"({"status":0})"},
            {.body = R"({"status":1})"},
            {.body = R"({"status":1002})"},
            {.body = R"({"status":1006})"},
        };
        std::set<std::string> apis{"gameconfig.txt", "apiconfig.txt", "loginNew", "renewtoken"};
        for (const sandbox::WebCall& call : sandbox.webCalls())
            apis.insert(call.api);
        for (const std::string& api : apis) {
            const sandbox::WebFault& fault = chance.anyOf(kFaults);
            // Another text for a configuration file would lead the client away from this sandbox, and a sign-in
            // answered with success but no account would leave it signed in as nobody: no deployment sends either.
            if (chance.oneIn(2) || misleads(api, fault))
                continue;
            sandbox.disturbReply(api, fault);
            disturbed_.insert(api);
        }
    }

    static bool misleads(const std::string& api, const sandbox::WebFault& fault)
    {
        return !fault.body.empty() && (api.ends_with(".txt") || (api == "loginNew" && fault.body == R"({"status":1})"));
    }

    void setGameServerUp(bool up)
    {
        if (std::exchange(gameServerUp_, up) != up)
            up ? sandbox.startGameServer() : sandbox.stopGameServer();
    }

    void setWebServiceUp(bool up)
    {
        if (std::exchange(webServiceUp_, up) != up)
            up ? sandbox.startWebService() : sandbox.stopWebService();
    }

    std::set<std::string> disturbed_;
    bool gameServerUp_ = true;
    bool webServiceUp_ = true;
};

TEST_P(HostilePlayer, NeitherCrashesTheClientNorGetsTrapped)
{
    goTo(place());
    for (int deed = 0; deed < kDeeds; ++deed) {
        if (chance.oneIn(kDeedsPerMishap))
            causeMishap();
        doAnything();
        pass(chance.oneIn(8) ? 2.5F : 0.1F * static_cast<float>(chance.below(5)));
        if (chance.oneIn(kDeedsPerMishap / 2))
            mendEverything();
        if (chance.oneIn(kDeedsPerDrawing))
            screenshot();
        if (stage().isQuitting())
            launch();
    }
    mendEverything();
    for (const auto& [scene, deeds] : deedsByScene)
        RecordProperty(fmt::format("deedsInScene{}", scene), deeds);

    returnToHall();
    enterLobby(place().game);
}

std::vector<Place> everyScreen()
{
    std::vector<Place> places = placesOnTheGameServer();
    places.insert(places.begin(),
                  {{"Loading", SceneId::Loading}, {"SignIn", SceneId::SignIn}, {"Hall", SceneId::Hall}});
    for (const DialogOpener& opener : dialogOpeners())
        places.push_back({.name = opener.name.data(),
                          .scene = opener.beforeSignIn ? SceneId::SignIn : SceneId::Hall,
                          .opens = [open = opener.open](HostileJourney&) { open(); },
                          .dialog = opener.dialog});
    DialogPlaces::addTo(places);
    return places;
}

INSTANTIATE_TEST_SUITE_P(Seeded, HostilePlayer, testing::ValuesIn(hostileRuns(everyScreen())), nameOfRun);

/// Each dialog where the game opens it, once it has come in and settled, as the player reads it.
class DialogAtRest : public HostileJourney {};

TEST_P(DialogAtRest, StaysOpenAndIsPictured)
{
    goTo(place());
    settle();
    pass(1.5F); // the lists that fade in after the dialog, such as the declaration's at Chan
    EXPECT_TRUE(showsOpened(place()));
    screenshot(fmt::format("hostile/{}-{}", place().name, screenSize().height));
}

/// An odd seed opens the window at 16:9 and an even one at 4:3.
std::vector<HostileRun> dialogsAtRest()
{
    std::vector<HostileRun> runs;
    for (const Place& place : everyScreen())
        if (place.dialog || place.panel) {
            runs.push_back({place, 1});
            runs.push_back({place, 2});
        }
    return runs;
}

INSTANTIATE_TEST_SUITE_P(EveryPlace, DialogAtRest, testing::ValuesIn(dialogsAtRest()), nameOfRun);

TEST_F(Journey, TheHostilePlayerSetsOutFromEveryScreenAndEveryDialog)
{
    launch();
    const std::vector<Place> places = everyScreen();
    for (int id = SceneId::Loading; id <= SceneId::XocDia; ++id)
        EXPECT_TRUE(std::ranges::count(places, id, &Place::scene) > 0 || !app().getSceneByID(id)) << id;

    // Each dialog over the screen where the game opens it, by the tag under which that screen finds it; a question
    // or notice of the message box by what it asks or says, a panel without a tag by its class.
    using namespace DialogTag;
    struct Opened {
        int scene;
        int dialog;
        int question = 0;
        const char* says = nullptr;
        const std::type_info* panel = nullptr;
    };
    const auto asked = [](int scene, int question) { return Opened{scene, MessageBox, question}; };
    const Opened opened[] = {
        {SceneId::SignIn, Feedback},
        {SceneId::SignIn, DisplayName},
        {SceneId::SignIn, SignInGuide},
        {SceneId::Hall, TopUp},
        {SceneId::Hall, OwnProfile},
        {SceneId::Hall, GoldTransfer},
        {SceneId::Hall, TransferTo},
        {SceneId::Hall, RewardExchange},
        {SceneId::Hall, Friends},
        {SceneId::Hall, SocialInvitation},
        {SceneId::Hall, FriendRequests},
        {SceneId::Hall, PlayerProfile},
        {SceneId::Hall, Mailbox},
        {SceneId::Hall, Notices},
        {SceneId::Hall, HallEvents},
        {SceneId::Hall, TopLists},
        {SceneId::Hall, Guild},
        {SceneId::Hall, OtherGuild},
        {SceneId::Hall, CreatePassword},
        {SceneId::Hall, EnterPassword},
        {SceneId::Hall, Settings},
        {SceneId::Hall, HallGuide},
        {SceneId::Hall, QuyDinhBangScoll::kTag},
        asked(SceneId::Hall, Question::CallSupport),
        asked(SceneId::Hall, Question::SignOut),
        asked(SceneId::Hall, Question::Quit),
        {SceneId::Lobby, TopUp},
        {SceneId::Lobby, OwnProfile},
        {SceneId::Lobby, LobbyEvents},
        {SceneId::Lobby, RoomSettings},
        {SceneId::Lobby, ZoneUsers},
        {SceneId::Lobby, Invitation},
        asked(SceneId::Lobby, Question::FriendRequest),
        {.scene = SceneId::Lobby, .dialog = 0, .panel = &typeid(ListChat)},
        asked(SceneId::Lobby, Question::CallSupport),
        {SceneId::TLMN, TopUp},
        {SceneId::TLMN, ZoneUsers},
        {SceneId::TLMN, TransferTo},
        {SceneId::TLMN, Invitation, 0, "key_title_change_setting"},
        {SceneId::Phom, ResultBoard},
        {SceneId::Phom, PhomScene::kLayDownChooserTag},
        {SceneId::Phom, PhomScene::kSwapChooserTag},
        {SceneId::Phom, MessageBox, 0, "title_kick_out"},
        {SceneId::MauBinh, RoomSettings},
        {SceneId::MauBinh, BinhHandlerDialog::kTag},
        {SceneId::XiTo, PlayerProfile},
        asked(SceneId::XiTo, Question::FriendRequest),
        {SceneId::SamLoc, CardTableStyles::kSamBoxTag},
        {.scene = SceneId::SamLoc, .dialog = 0, .panel = &typeid(ListEmotion)},
        {SceneId::Poker, SendMessage},
        {.scene = SceneId::Poker, .dialog = 0, .panel = &typeid(ListChat)},
        {SceneId::CoUp, LeaveTable},
        asked(SceneId::CoTuong, ChessTableScene::kAskDraw),
        asked(SceneId::CoTuong, ChessTableScene::kResignReceived),
        asked(SceneId::CoUp, ChessTableScene::kAskResign),
        asked(SceneId::CoUp, ChessTableScene::kDrawReceived),
        asked(SceneId::CoUp, CoUpScene::kAskUndo),
        asked(SceneId::CoUp, CoUpScene::kUndoReceived),
        {SceneId::Lieng, BuyIn},
        {SceneId::TaiXiu, TaiXiuScene::kBetDialog},
        {SceneId::TaiXiu, TaiXiuScene::kHistoryDialog},
        {SceneId::TaiXiu, ZoneUsers},
        {SceneId::Chan, ChanScene::kDeclarationTag},
        {SceneId::Chan, ChanScene::kResultTag},
        asked(SceneId::Chan, Question::Kicked),
        {SceneId::XocDia, XocDia_Table::kUsers},
        {SceneId::XocDia, XocDia_Table::kHistory},
        {SceneId::XocDia, PlayerProfile},
        {SceneId::XocDia, ZoneUsers},
        {SceneId::XocDia, TopUp},
        {SceneId::XocDia, MessageBox, 0, "title_sign_me_become_owner"},
    };
    const auto opens = [](const Place& place, const Opened& it) {
        return place.scene == it.scene && place.dialog == it.dialog && place.question == it.question &&
               std::string_view(place.says ? place.says : "") == (it.says ? it.says : "") && place.panel == it.panel;
    };
    for (const Opened& it : opened)
        EXPECT_TRUE(std::ranges::any_of(places, [&](const Place& place) { return opens(place, it); }))
            << "scene " << it.scene << ", dialog " << it.dialog << ", question " << it.question << ", "
            << (it.says ? it.says : "") << (it.panel ? it.panel->name() : "");
    // And the other way round, so that a place added is added here too, and its screen's list kept whole.
    for (const Place& place : places)
        EXPECT_TRUE((!place.dialog && !place.panel) ||
                    std::ranges::any_of(opened, [&](const Opened& it) { return opens(place, it); }))
            << place.name;
}

/// The hall's menu, the lobby's and a table's, its top bar and its seats, entry by entry as their taps call them, and
/// what a bot of the lobby or the table asks of the player: each dialog, question or panel that one of them leaves open
/// has a place that sets out from it. A new entry of one of these menus cannot open something that the hostile player
/// never meets.
class WhatTheMenusOpen : public TableFrameJourney {
protected:
    struct Open {
        int dialog = 0;
        int question = 0;
        const std::type_info* panel = nullptr;
        std::string deed;
    };

    /// What the deed leaves standing that did not stand before. It goes again after, so that the next deed starts
    /// from the bare screen: a hidden dialog would still swallow the touches.
    void record(std::string deed, const std::function<void()>& doIt)
    {
        const std::vector<Node*> before = standing();
        doIt();
        awaitWebReplies();
        settle();
        for (Node* node : standing()) {
            if (std::ranges::find(before, node) != before.end())
                continue;
            Open open{.deed = deed + " at scene " + std::to_string(sceneId())};
            if (const auto* box = dynamic_cast<const DialogNotifyLayer*>(node))
                open = {DialogTag::MessageBox, box->question(), nullptr, open.deed};
            else if (dynamic_cast<const Z708BaseDialog*>(node))
                open.dialog = node->tag();
            else
                open.panel = &typeid(*node);
            found.emplace_back(sceneId(), open);
            if (dynamic_cast<const ListChat*>(node))
                node->setVisible(false); // the screen keeps it
            else
                node->removeFromParent();
        }
    }

    std::vector<std::pair<int, Open>> found;

private:
    std::vector<Node*> standing() const
    {
        return findAll<Node>([](Node& node) {
            return node.isShown() && (dynamic_cast<const Z708BaseDialog*>(&node) ||
                                      dynamic_cast<const ListChat*>(&node) || dynamic_cast<const ListEmotion*>(&node));
        });
    }
};

TEST_F(WhatTheMenusOpen, EachHasAPlaceOfTheHostilePlayer)
{
    constexpr int kMenuEntries = 20; // more than any of the menus has
    signIn();
    awaitWebReplies();
    auto& hall = dynamic_cast<MainGameScene&>(*screen());
    for (int item = 0; item < kMenuEntries; ++item)
        if (item != HallItem::SignOut) // which it would do at once when answered; its question is recorded below
            record(fmt::format("hall item {}", item), [&hall, item] { hall.onItemClicked(item); });
    record("the hall's sign-out", [&hall] { hall.onItemClicked(HallItem::SignOut); });
    record("the hall's back key", [this] {
        for (int press = 0; press < 3 && !showsText(tr("txt_exitgame")); ++press)
            pressBack(); // the hall's own pop-ups go first
    });

    enterLobby();
    auto& lobby = dynamic_cast<TLMNLobbyScene&>(*screen());
    for (int item = 0; item < kMenuEntries; ++item)
        record(fmt::format("lobby item {}", item), [&lobby, item] { lobby.onItemClicked(item); });
    record("the lobby's chat", [&lobby] { lobby.onItemClick(TopLobbyPanel::kChatButton); });
    record("a bot's invitation", [this] { sandbox.inviteFromLobby(kPlayer); });
    record("a bot's friend request", [this] { sandbox.askFriendFromBot(kPlayer); });

    sandbox.setBotPace(std::chrono::hours(1));
    joinMatch({.bots = 2, .turnSeconds = 600});
    auto& table = dynamic_cast<SeatedTableScene&>(*screen());
    for (int item = 0; item < kMenuEntries; ++item)
        record(fmt::format("table item {}", item), [&table, item] { table.onItemClicked(item); });
    for (const int button : {TopPanelTLMN::kChatButton, TopPanelTLMN::kSettingsButton})
        record(fmt::format("table button {}", button), [&table, button] { table.onItemClick(button); });
    tapWhenReady("avatarToggle");
    for (Z708Player* seat : std::as_const(table).seats())
        record(fmt::format("seat {}", seat->seatIndex), [&table, seat] { table.onPlayerClicked(seat); });
    record("a bot's friend request", [this] { sandbox.askFriendFromBot(kPlayer); });
    ASSERT_EQ(sceneId(), SceneId::TLMN);

    const std::vector<Place> places = everyScreen();
    // The frame's dialogs are those of every table: a place at any table sets out from them.
    const auto sameScreen = [](int place, int scene) {
        return place == scene || (place >= SceneId::TLMN && scene >= SceneId::TLMN);
    };
    for (const auto& [scene, open] : found)
        EXPECT_TRUE(std::ranges::any_of(places,
                                        [&, &open = open, scene = scene](const Place& place) {
                                            return sameScreen(place.scene, scene) && place.dialog == open.dialog &&
                                                   place.question == open.question && place.panel == open.panel;
                                        }))
            << open.deed << " opens dialog " << open.dialog << ", question " << open.question << " "
            << (open.panel ? open.panel->name() : "");
    EXPECT_GE(found.size(), 20U) << "what the menus open is found at all";
}

} // namespace
