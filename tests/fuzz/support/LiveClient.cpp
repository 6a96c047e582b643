#include "fuzz/support/LiveClient.h"

#include "app/Screens.h"
#include "base/Json.h"
#include "core/GCSetting.h"
#include "core/Z708Application.h"
#include "core/Z708LanguageManager.h"
#include "core/events/SystemMessageManager.h"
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

void touch(engine::Vec2 at)
{
    engine::stage().input().press(at);
    engine::stage().input().release(at);
}

/// The widgets that a touch would reach, the front-most first, as the nodes are drawn in reverse.
void collectTouchable(engine::Node& node, std::vector<engine::Node*>& found)
{
    const auto* widget = dynamic_cast<const engine::Touchable*>(&node);
    if (!node.isVisible() || (widget && !widget->isEnabled()))
        return;
    const auto& children = node.children();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->z() >= 0; ++child)
        collectTouchable(**child, found);
    if (widget && widget->isTouchable())
        found.push_back(&node);
    for (; child != children.rend(); ++child)
        collectTouchable(**child, found);
}

} // namespace

LiveClient::LiveClient() : nodesBefore_(engine::Node::liveCount()), client_(std::in_place)
{
    engine::stage().setWindowShape(kWindow);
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
    client_.reset();
    require(engine::Node::liveCount() == nodesBefore_, "no node outlives the program");
}

void LiveClient::pass(double seconds)
{
    for (double passed = 0; passed < seconds; passed += kFrameSeconds) {
        now_ += kFrameSeconds;
        engine::stage().frame();
    }
}

void LiveClient::tap(std::string_view point)
{
    const JsonDocument at(point);
    const engine::Size world = engine::stage().size();
    touch({std::clamp(at.at(0).asDouble(), 0.0, double{world.width}),
           std::clamp(at.at(1).asDouble(), 0.0, double{world.height})});
}

void LiveClient::press(std::string_view which)
{
    std::vector<engine::Node*> widgets;
    if (engine::Scene* scene = engine::stage().scene())
        collectTouchable(*scene, widgets);
    std::uint64_t number = 0;
    std::from_chars(which.data(), which.data() + which.size(), number);
    if (!widgets.empty()) {
        const engine::Node& widget = *widgets[number % widgets.size()];
        touch(widget.toWorld(widget.center()));
    }
}
