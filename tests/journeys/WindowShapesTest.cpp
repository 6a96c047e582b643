#include "journeys/InBothShapes.h"
#include "journeys/RoomJourney.h"

namespace {

using engine::Rect;

/// With half a unit to spare, for the rounding of positions that are worked out.
bool encloses(const Rect& outer, const Rect& inner)
{
    constexpr float kSlack = 0.5F;
    return inner.left() >= outer.left() - kSlack && inner.right() <= outer.right() + kSlack &&
           inner.bottom() >= outer.bottom() - kSlack && inner.top() <= outer.top() + kSlack;
}

/// Walks every screen and dialog that a player reaches without an outside service, in each common shape of a window,
/// and asks that all of their buttons lie within the window.
class WindowShapes : public InBothShapes<RoomJourney> {
protected:
    /// Names each button that reaches out of the window, with the step at which it does.
    void expectButtonsInside(std::string_view step)
    {
        look(fmt::format("shapes/{}", step));
        const Rect window({0, 0}, screenSize());
        for (const engine::Node* node : findAll<engine::Node>([](engine::Node& node) { return isButton(node); })) {
            const Rect bounds = node->worldBounds();
            if (!isScrolledAway(*node) && !encloses(window, bounds))
                ADD_FAILURE() << step << ": " << describe(*node) << " at " << bounds.left() << ", " << bounds.bottom()
                              << " (" << bounds.size.width << " x " << bounds.size.height << ") in a window of "
                              << window.size.width << " x " << window.size.height;
        }
    }

    void tapAndCheck(std::string_view name, std::string_view step)
    {
        tapWhenReady(name);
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

} // namespace
