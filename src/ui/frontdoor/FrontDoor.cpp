#include "ui/frontdoor/FrontDoor.h"

#include "core/platform/PlatformHelper.h"
#include "webservice/ConfigManager.h"

const ConfigGameModel& gameConfig()
{
    static const ConfigGameModel kDefaults;
    const ConfigGameModel* loaded = ConfigManager::getInstance()->getConfigGameModel();
    return loaded ? *loaded : kDefaults;
}

ImageView* addBackdrop(Node& screen, Picture picture)
{
    return screen.add<ImageView>({.anchor = anchors::kBottomLeft}, std::move(picture), screenSize());
}

void showRefusal(const std::string& reason)
{
    showNotice(reason.empty() ? tr("request_refused") : reason);
}

void callSupport()
{
    PlatformHelper::getInstance()->callPlatform(PlatformRequest::CallSupport, gameConfig().getCallSupport());
}
