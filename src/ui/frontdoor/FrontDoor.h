#pragma once

// What the loading screen, the sign-in screen and the hall share.

#include "ui/framework/Ui.h"
#include "webservice/ConfigModels.h"
#include "webservice/WebServiceManager.h"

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
