/*
 * Asks for a player's profile and turns the reply into a pop-up. The two functions share no state,
 * only the loading overlay: `requestProfile` shows it, and `openProfile` leaves it up for a reply
 * that needs a new token and hides it for any other. The place then decides, in this order,
 * whether the player may be shown at all and what becomes of a pop-up that is open.
 */
#include "ui/framework/panes/ProfilePopup.h"

#include "ui/framework/DialogRegistry.h"
#include "webservice/ProfileManager.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/AccountModels.h"
#include "webservice/models/ProfileModel.h"

namespace {

bool isSignedInPlayer(const UserInfo& info, ProfilePlace::Own own)
{
    switch (own) {
    case ProfilePlace::Own::Shown: return false;
    case ProfilePlace::Own::HiddenByAccount: {
        const ProfileModel* profile = ProfileManager::getInstance()->getProfile();
        // Without a loaded profile nobody counts as signed in, and the pop-up may open.
        return profile && info.getUID() == std::to_string(profile->getUID());
    }
    case ProfilePlace::Own::HiddenByGameId: return app().ownUser && info.getUID() == std::to_string(app().ownUser->id);
    }
    return false;
}

} // namespace

void requestProfile(const std::string& userId)
{
    app().showLoading();
    WebServiceManager::getInstance()->getUserInfo(userId);
}

bool openProfile(const UserInfo& info, const ProfilePlace& place)
{
    // Returned before the overlay is hidden, for it has to cover the repeated call too.
    if (info.getStatus() == WebStatus::kTokenExpired)
        return false;
    app().hideLoading();
    if (!info.succeeded())
        return false;
    // A reply about the signed-in player, which another screen may have asked for, leaves an open pop-up alone.
    if (isSignedInPlayer(info, place.own))
        return false;
    if (place.open == ProfilePlace::Open::Replacing)
        stage().scene()->removeChildByTag(DialogTag::PlayerProfile);
    else if (place.open == ProfilePlace::Open::UnlessOneIsOpen && openedDialog(DialogTag::PlayerProfile))
        return false;
    return openDialog(dialogs::PlayerProfile::of(info, place.viaGameServer)) != nullptr;
}
