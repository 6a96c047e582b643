#include "app/AppDelegate.h"

#include "app/Screens.h"
#include "core/GCSetting.h"
#include "core/SoundManager.h"
#include "core/Z708Application.h"
#include "core/Z708LanguageManager.h"
#include "core/cache/GCFileCacheManager.h"
#include "core/events/ExtensionMessageManager.h"
#include "core/events/SystemMessageManager.h"
#include "core/net/Z708ConnectionManager.h"
#include "core/rooms/Z708RoomManager.h"
#include "engine/services/Files.h"
#include "engine/widgets/LayoutFile.h"
#include "webservice/CoreLink.h"

using namespace Z708::Core;

namespace {

void putDownloadsBeforeAssets()
{
    const std::string root = GCFileCacheManager::getPathRoot();
    const std::string resources = root + "Resources";
    logs::info("path {}", resources);
    engine::Files::getInstance()->setSearchPaths({root, resources});
}

void createCore()
{
    Z708ConnectionManager::getInstance();
    SystemMessageManager::getInstance()->initMessageHandler();
    ExtensionMessageManager::getInstance();
    Z708RoomManager::getInstance();
    Z708Application::getInstance();
}

} // namespace

void AppDelegate::launch()
{
    GCSetting::getInstance()->setScreenMode(GCSetting::kScreenHd);
    putDownloadsBeforeAssets();
    createCore();
    linkWebServiceToCore();
    engine::Layouts::getInstance()->setTranslator(tr);
    registerScreens(*Z708Application::getInstance());
    lifecycle_ = engine::stage().listenToLifecycle(this);

    Z708Application::initAtlasGlobal();
    Z708Application::getInstance()->runFirstScene();
}

// The connection stays open; without frames it is merely not polled.
void AppDelegate::onBackground()
{
    SoundManager::getInstance()->pauseMusic();
}

void AppDelegate::onForeground()
{
    SoundManager::getInstance()->resumeMusic();
    Z708Application::getInstance()->onResume();
}
