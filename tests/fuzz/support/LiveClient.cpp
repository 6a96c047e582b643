/*
 * Plays the client's screens as a finger would, from short texts that may hold anything. The
 * constructor sets up the stage and the screens; tap(), press() and drag() turn a text into places
 * and pass them to the stage's input; pass() moves the clock and draws frames. Numbers are wrapped
 * or clamped instead of refused, so that nearly any text does something. The destructor takes
 * everything down and checks that no node is left.
 */
#include "fuzz/support/LiveClient.h"

#include "app/Screens.h"
#include "base/Json.h"
#include "core/GCSetting.h"
#include "core/Z708Application.h"
#include "core/Z708LanguageManager.h"
#include "core/events/SystemMessageManager.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/LayoutFile.h"
#include "engine/widgets/Widget.h"
#include "webservice/CoreLink.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <vector>

using namespace Z708::Core;

namespace {

constexpr engine::Size kWindow{1136, 639};
constexpr double kFrameSeconds = 0.1;
/// A drag is this many moves of the finger, a frame apart.
constexpr int kDragMoves = 4;

void touch(engine::Vec2 at)
{
    engine::stage().input().press(at);
    engine::stage().input().release(at);
}

using Wanted = bool (*)(const engine::Node&);

/// The nodes that `wanted` picks among the shown ones, the front-most first, as the nodes are drawn in reverse. A
/// disabled widget hides what lies on it, as it takes no touch for it.
void collectFrontToBack(engine::Node& node, std::vector<engine::Node*>& found, Wanted wanted)
{
    const auto* widget = dynamic_cast<const engine::Touchable*>(&node);
    if (!node.isVisible() || (widget && !widget->isEnabled()))
        return;
    const auto& children = node.children();
    auto child = children.rbegin();
    // The children have to be in drawing order. Those with a negative z lie behind their parent,
    // so it comes between the two loops: for z -1, 0 and 2 the order is 2, 0, the node, -1.
    for (; child != children.rend() && (*child)->z() >= 0; ++child)
        collectFrontToBack(**child, found, wanted);
    if (wanted(node))
        found.push_back(&node);
    for (; child != children.rend(); ++child)
        collectFrontToBack(**child, found, wanted);
}

/// The widgets that a touch would reach.
bool isTouchable(const engine::Node& node)
{
    const auto* widget = dynamic_cast<const engine::Touchable*>(&node);
    return widget && widget->isTouchable();
}

/// What a finger may start a drag on or end it at: the pictures, a card among them, and the widgets.
bool isOnTheScreen(const engine::Node& node)
{
    return dynamic_cast<const engine::Sprite*>(&node) || isTouchable(node);
}

/// The one that a number names, counting round, or none on an empty screen.
const engine::Node* numbered(const std::vector<engine::Node*>& nodes, std::string_view number)
{
    // A text without a number, or with one too large, leaves this at 0 and so names the front-most
    // node. Of three nodes, 7 names the one at 7 % 3 = 1.
    std::uint64_t value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return nodes.empty() ? nullptr : nodes[value % nodes.size()];
}

std::vector<engine::Node*> shown(Wanted wanted)
{
    std::vector<engine::Node*> nodes;
    if (engine::Scene* scene = engine::stage().scene())
        collectFrontToBack(*scene, nodes, wanted);
    return nodes;
}

engine::Vec2 middleOf(const engine::Node& node)
{
    return node.toWorld(node.center());
}

} // namespace

LiveClient::LiveClient() : nodesBefore_(engine::Node::liveCount()), client_(std::in_place)
{
    engine::stage().setWindowShape(kWindow);
    // Clock, date and random seed are fixed, so an input does not depend on when it is run. The
    // clock stands still outside pass().
    engine::stage().setClock([this] { return now_; });
    engine::stage().setDate(std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 56)));
    engine::stage().seed(1);
    GCSetting::getInstance()->setScreenMode(GCSetting::kScreenHd);
    SystemMessageManager::getInstance()->initMessageHandler();
    linkWebServiceToCore();
    engine::Layouts::getInstance()->setTranslator(tr);
    registerScreens(*Z708Application::getInstance());
    Z708Application::initAtlasGlobal();
}

LiveClient::~LiveClient()
{
    engine::stage().clear();
    // Done by hand, as a member would otherwise be destroyed after this body, too late for the
    // count. The stage is cleared first, while the client's singletons are still there.
    client_.reset();
    require(engine::Node::liveCount() == nodesBefore_, "no node outlives the program");
}

void LiveClient::pass(double seconds)
{
    // Runs whole frames and rounds up: 0.25 seconds take three. Zero or less takes none.
    for (double passed = 0; passed < seconds; passed += kFrameSeconds) {
        now_ += kFrameSeconds;
        engine::stage().frame();
    }
}

void LiveClient::tap(std::string_view point)
{
    // The text is an array such as [120, 80]. A place outside the world moves to its nearest edge.
    const JsonDocument at(point);
    const engine::Size world = engine::stage().size();
    touch({std::clamp(at.at(0).asDouble(), 0.0, double{world.width}),
           std::clamp(at.at(1).asDouble(), 0.0, double{world.height})});
}

void LiveClient::press(std::string_view which)
{
    // With nothing to touch on the screen, this does nothing.
    if (const engine::Node* widget = numbered(shown(isTouchable), which))
        touch(middleOf(*widget));
}

void LiveClient::drag(std::string_view between)
{
    const std::size_t blank = between.find(' ');
    const std::string_view first = between.substr(0, blank);
    // "3 5" drags from node 3 to node 5. A single number names both ends, so the finger is pressed
    // and lifted in one place.
    const std::string_view second = blank == std::string_view::npos ? first : between.substr(blank + 1);
    const std::vector<engine::Node*> nodes = shown(isOnTheScreen);
    const engine::Node* from = numbered(nodes, first);
    const engine::Node* to = numbered(nodes, second);
    if (!from || !to)
        return;
    // Both places are worked out before any frame runs, since a frame may remove the nodes.
    const engine::Vec2 start = middleOf(*from);
    const engine::Vec2 end = middleOf(*to);
    engine::Input& input = engine::stage().input();
    input.press(start);
    for (int move = 1; move <= kDragMoves; ++move) {
        pass(kFrameSeconds);
        // Goes a quarter of the way at a time and reaches `end` with the last move. Without the
        // cast the whole-number division would give 0 until then.
        input.move(start + (end - start) * (static_cast<float>(move) / kDragMoves));
    }
    input.release(end);
}
