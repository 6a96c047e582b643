#include "fuzz/support/LiveClient.h"

#include "app/Screens.h"
#include "core/GCSetting.h"
#include "core/Z708Application.h"
#include "core/Z708LanguageManager.h"
#include "core/events/SystemMessageManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/LayoutFile.h"
#include "webservice/CoreLink.h"

#include <chrono>

using namespace Z708::Core;

namespace {

constexpr engine::Size kWindow{1136, 639};
constexpr double kFrameSeconds = 0.1;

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
