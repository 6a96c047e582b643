#pragma once

// What the loading screen, the sign-in screen, the hall and the lobby share.

#include "ui/framework/Ui.h"
#include "webservice/ConfigModels.h"
#include "webservice/WebServiceManager.h"

namespace Z708::Core {
class ProfileModel;
class UserInfo;
} // namespace Z708::Core

/// The value from which a switch of the game configuration is on.
constexpr int kFeatureOn = 2;

inline WebServiceManager& webService()
{
    return *WebServiceManager::getInstance();
}

/// The deployment's configuration; all defaults while it has not been loaded.
const ConfigGameModel& gameConfig();

/// A picture of the design size, stretched to the window's height.
ImageView* addBackdrop(Node& screen, Picture picture);

/// The server's reason for turning a request down, or a general one when it gave none.
void showRefusal(const std::string& reason);

/// Asks the host to dial the deployment's support line.
void callSupport();

/// Null while nobody is signed in.
ProfileModel* ownProfile();
/// Asks the web service about the player who is signed in.
void requestOwnUserInfo();
/// Copies the gold and the personal details into the own profile and returns that. Null, and nothing is copied, when
/// the reply is a refusal or about somebody else.
ProfileModel* adoptOwnUserInfo(const UserInfo& info);
