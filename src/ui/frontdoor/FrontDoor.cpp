/*
 * Gives the front screens shared helpers over the configuration, the web service and the signed-in
 * player's profile. requestOwnUserInfo sends the query and adoptOwnUserInfo takes its reply; both
 * do nothing while there is no profile.
 */
#include "ui/frontdoor/FrontDoor.h"

#include "core/platform/PlatformHelper.h"
#include "core/util/CoreUtils.h"
#include "webservice/ConfigManager.h"
#include "webservice/ProfileManager.h"
#include "webservice/models/AccountModels.h"

const ConfigGameModel& gameConfig()
{
    // Static, so that the reference returned stays valid while no configuration has been loaded.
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

ProfileModel* ownProfile()
{
    return ProfileManager::getInstance()->getProfile();
}

void requestOwnUserInfo()
{
    if (const ProfileModel* profile = ownProfile())
        webService().getUserInfo(std::to_string(profile->getUID()));
}

ProfileModel* adoptOwnUserInfo(const UserInfo& info)
{
    ProfileModel* profile = ownProfile();
    // The reply's id is text, so the own id is turned into text to compare; a late reply for
    // another player is dropped here.
    if (!info.succeeded() || !profile || info.getUID() != std::to_string(profile->getUID()))
        return nullptr;
    profile->setIsInFoUpdate(info.getIsInFoUpdate());
    profile->setCoin(info.getGold());
    if (info.getBirth().empty())
        return profile; // the player has never filled in the details

    // "5-11-1990" is stored as 5, 11 and 1990. With fewer than three parts the old date stays, but
    // the fields below are still copied.
    if (const auto birth = CoreUtils::split(info.getBirth(), "-", true); birth.size() >= 3) {
        profile->setNgaySinh(birth[0]);
        profile->setThangSinh(birth[1]);
        profile->setNamSinh(birth[2]);
    }
    profile->setPhone(info.getPhone());
    profile->setFullName(info.getFullName());
    profile->setLevel(info.getLevel());
    return profile;
}
