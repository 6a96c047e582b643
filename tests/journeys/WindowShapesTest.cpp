#include "journeys/InBothShapes.h"
#include "journeys/RoomJourney.h"
#include "journeys/TableFrameJourney.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/guild/BangHoiDialog_renew.h"
#include "ui/guild/GuildPanes.h"
#include "webservice/ProfileManager.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/ProfileModel.h"

#include <algorithm>
#include <ranges>

namespace {

using engine::Rect;

/// The first of the guilds the sandbox starts with.
constexpr int kSeededGuild = 1;

/// With half a unit to spare, for the rounding of positions that are worked out.
bool encloses(const Rect& outer, const Rect& inner)
{
    constexpr float kSlack = 0.5F;
    return inner.left() >= outer.left() - kSlack && inner.right() <= outer.right() + kSlack &&
           inner.bottom() >= outer.bottom() - kSlack && inner.top() <= outer.top() + kSlack;
}

/// Asks that every button of what is on the screen lies within the window, in whichever shape the fixture gives it.
template <class Fixture>
class KeepsButtonsInside : public Fixture {
protected:
    using Fixture::Fixture;

    /// Names each button that reaches out of the window, with the step at which it does.
    void expectButtonsInside(std::string_view step)
    {
        this->advance(Fixture::kSettleSeconds);
        this->screenshot(fmt::format("shapes/{}-{}", step, screenSize().height));
        const Rect window({0, 0}, screenSize());
        for (const engine::Node* node :
             this->template findAll<engine::Node>([](engine::Node& node) { return isButton(node); })) {
            const Rect bounds = node->worldBounds();
            // A part parked wholly off the screen, to slide in later, is neither seen nor touched.
            if (!isScrolledAway(*node) && window.intersects(bounds) && !encloses(window, bounds))
                ADD_FAILURE() << step << ": " << describe(*node) << " at " << bounds.left() << ", " << bounds.bottom()
                              << " (" << bounds.size.width << " x " << bounds.size.height << ") in a window of "
                              << window.size.width << " x " << window.size.height;
        }
    }

    void tapAndCheck(std::string_view name, std::string_view step)
    {
        this->tapWhenReady(name);
        expectButtonsInside(step);
    }

private:
    /// A control that a player touches, rather than a veil or a page that takes every touch.
    static bool isButton(engine::Node& node)
    {
        const auto* touchable = dynamic_cast<engine::Touchable*>(&node);
        if (!touchable || !touchable->isTouchable() || dynamic_cast<engine::ScrollView*>(&node))
            return false;
        const engine::Size size = node.worldBounds().size;
        return !size.empty() && (size.width < screenSize().width || size.height < screenSize().height);
    }

    /// A row of a list that the list has scrolled out of its view, where it is neither seen nor touched.
    static bool isScrolledAway(const engine::Node& node)
    {
        for (const engine::Node* above = node.parent(); above; above = above->parent())
            if (const auto* list = dynamic_cast<const engine::ScrollView*>(above))
                return !encloses(list->worldBounds(), node.worldBounds());
        return false;
    }

    static std::string describe(const engine::Node& node)
    {
        std::string name = node.name().empty() ? "a button" : std::string(node.name());
        for (const RefPtr<engine::Node>& child : node.children())
            if (const std::string text = child->shownText(); !text.empty())
                return name + " \"" + text + "\"";
        return name;
    }
};

/// Walks every screen and dialog that a player reaches without an outside service, in each common shape of a window.
using WindowShapes = KeepsButtonsInside<InBothShapes<RoomJourney>>;

INSTANTIATE_TEST_SUITE_P(Shapes, WindowShapes, testing::Values(Driver::kWide, Driver::kLessWide, Driver::kSquarish),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.width, shape.param.height); });

TEST_P(WindowShapes, EveryButtonOfTheFrontDoorIsInside)
{
    launch();
    expectButtonsInside("loading");
    awaitScene(SceneId::SignIn);
    advance(1);
    expectButtonsInside("start");
    tapAndCheck("help", "help-menu");
    pressBack();
    advance(0.3F);
    tapAndCheck("ownAccount", "sign-in");
    submitSignIn(kPlayer, "wrong");
    awaitWebReplies();
    expectButtonsInside("refused-sign-in");
    pressBack();
    tapWhenReady("back");
    tapAndCheck("newAccount", "registration");
    pressBack();
    tapWhenReady("back");

    signIn();
    advance(2);
    expectButtonsInside("hall");
    tapAndCheck("Panel_Menu", "hall-menu");
    tapText(tr("title_logout"));
    expectButtonsInside("sign-out-question");
    pressBack();
    tapAndCheck("Panel_Purchase", "hall-notice");
    pressBack();
    sandbox.stopGameServer();
    tapGame(GameId::TLMN);
    awaitText(tr("btn_retry"));
    expectButtonsInside("lost-connection");
    sandbox.startGameServer();
    awaitScene(SceneId::Lobby);
}

TEST_P(WindowShapes, EveryButtonOfTheLobbyAndTheTableIsInside)
{
    sandbox.addTable({.bots = 1, .bet = 2000});
    enterLobby();
    expectButtonsInside("lobby");
    tapAndCheck("zoneUsers", "lobby-users");
    tap("close");
    tapAndCheck("createRoom", "new-table");
    tap("close");
    tapWhenReady("quickJoin");
    awaitScene(SceneId::TLMN);
    expectButtonsInside("table");
    tapAndCheck("roomPlate", "table-settings");
    tap("Button_Ok");
    awaitText("Chỉ chủ bàn");
    expectButtonsInside("refusal");
    pressBack();
    tapAndCheck("chat", "table-chat");
    tap("close");
    tapAndCheck("menu", "table-menu");
    tapText(tr("key_title_sub_menu_exit_room"));
    expectButtonsInside("leaving");
}

TEST_P(WindowShapes, EveryButtonOfTheWalletSocialAndGuildDialogsIsInside)
{
    signIn();
    awaitWebReplies();
    const auto check = [this](std::string_view step, Node* dialog) {
        ASSERT_TRUE(dialog) << step;
        const WeakPtr<Node> opened(dialog);
        awaitWebReplies();
        expectButtonsInside(step);
        if (opened)
            opened->removeFromParent();
        advance(0.3F);
    };
    check("display-name", openDialog(dialogs::DisplayName{"Facebook"}));
    check("feedback", openDialog(dialogs::Feedback{}));
    check("top-up", openDialog(dialogs::TopUp{}));
    check("gold-transfer", openDialog(dialogs::GoldTransfer{}));
    check("reward-exchange", openDialog(dialogs::RewardExchange{}));
    check("own-profile", openDialog(dialogs::OwnProfile{}));
    check("player-profile", openDialog(dialogs::PlayerProfile{.name = "Bạn Bè", .uid = "2", .gold = "1.000"}));
    check("friends", openDialog(dialogs::Friends{}));
    check("friend-requests", openDialog(dialogs::FriendRequests{}));
    check("mailbox", openDialog(dialogs::Mailbox{}));
    check("notices", openDialog(dialogs::Notices{}));
    check("top-lists", openDialog(dialogs::TopLists{}));
    check("guide", openDialog(dialogs::Guide{}));
    check("events", openDialog(dialogs::Events{}));
    check("other-guild", openDialog(dialogs::OtherGuild{kSeededGuild}));
    // The own guild's dialog with each pane of its menus in turn, chosen from the menu beside it as a player does;
    // the tabs fill the dialog and are reached through it.
    // The player leads a guild of his own, so that its dialog offers every entry of both menus; the hall hears of it
    // from the own profile.
    sandbox.foundGuild(kPlayer, "Trúc Xanh", 2'500'000);
    ProfileModel& profile = *ProfileManager::getInstance()->getProfile();
    WebServiceManager::getInstance()->getUserInfo(std::to_string(profile.getUID()));
    awaitWebReplies();
    const int ownGuild = profile.getAssID();
    ASSERT_GT(ownGuild, 0);
    for (const auto& key : guildPanes() | std::views::keys) {
        if (key.starts_with("tab_"))
            continue;
        auto* guild = dynamic_cast<BangHoiDialog_renew*>(openDialog(dialogs::Guild{ownGuild}, ZOrder::Page));
        ASSERT_TRUE(guild);
        awaitWebReplies();
        if (std::ranges::find(guild->menuIcons(), key) == guild->menuIcons().end()) {
            guild->chooseTab(BangHoiDialog_renew::kTopBang);
            awaitWebReplies();
        }
        const auto entry = std::ranges::find(guild->menuIcons(), key);
        ASSERT_NE(entry, guild->menuIcons().end()) << key << " is in neither menu";
        guild->chooseEntry(static_cast<int>(entry - guild->menuIcons().begin()));
        check(fmt::format("guild-{}", key), guild);
    }
}

/// Sits at a table of each game, in each shape of a window, from the arrival to a match under way.
class TableShapes : public KeepsButtonsInside<TableFrameJourney>,
                    public testing::WithParamInterface<std::tuple<engine::Size, int>> {
protected:
    TableShapes() : KeepsButtonsInside(std::get<0>(GetParam())) {}

    static int game() { return std::get<1>(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Shapes, TableShapes,
                         testing::Combine(testing::Values(Driver::kWide, Driver::kLessWide, Driver::kSquarish),
                                          testing::Values(GameId::TLMN, GameId::SamLoc, GameId::Phom, GameId::MauBinh,
                                                          GameId::Chan, GameId::XiTo, GameId::Lieng, GameId::Poker,
                                                          GameId::CoTuong, GameId::CoUp, GameId::TaiXiu,
                                                          GameId::XocDia)),
                         [](const auto& shape) {
                             return fmt::format("Game{}At{}x{}", std::get<1>(shape.param),
                                                std::get<0>(shape.param).width, std::get<0>(shape.param).height);
                         });

TEST_P(TableShapes, EveryButtonOfTheTableIsInside)
{
    sandbox.setBotPace(std::chrono::hours(1));
    join({.game = game(), .bots = 1, .turnSeconds = 600});
    expectButtonsInside(fmt::format("table-{}-arrival", game()));
    // A house game's round, or a match that needs the player's buy-in first, may not start by itself.
    if (waitUntil([this] { return served->isPlaying(); }, 10))
        advance(3);
    expectButtonsInside(fmt::format("table-{}-match", game()));
    // Under Mau Binh's arrangement or the Sam prompt, the menu waits.
    if (engine::Node* menu = find("menu"); menu && tryTap(menu)) {
        expectButtonsInside(fmt::format("table-{}-menu", game()));
    }
}

} // namespace
