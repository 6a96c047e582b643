#pragma once

#include "fixtures/TestHttpServer.h"
#include "webservice/ApiCall.h"

#include <string>

/// Has the client download these two configuration files from the server.
void loadConfiguration(TestHttpServer& server, const std::string& apiConfig, const std::string& gameConfig);

/// Gives the client a signed-in player.
void signIn();

/// Null for a text that is no tag of the web service.
const Z708::Core::ApiCall* callWithTag(const std::string& tag);
