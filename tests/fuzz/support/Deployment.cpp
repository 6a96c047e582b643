/*
 * Brings the client into the state that a fuzzed input needs: configured through a real download,
 * signed in, and with calls looked up by their tag. loadConfiguration() serves both files from the
 * test server and waits until the client has taken them.
 */
#include "fuzz/support/Deployment.h"

#include "core/Settings.h"
#include "fuzz/support/FreshClient.h"
#include "webservice/ApiTable.h"
#include "webservice/ConfigManager.h"
#include "webservice/ProfileManager.h"

using namespace Z708::Core;

void loadConfiguration(TestHttpServer& server, const std::string& apiConfig, const std::string& gameConfig)
{
    server.setHandler([&](const TestHttpServer::Request& request) {
        return TestHttpServer::Reply{.body = request.target.find(kApiConfigFile) == std::string::npos ? gameConfig
                                                                                                      : apiConfig};
    });
    Settings::getInstance()->set("configEndpoint", server.url());
    ConfigManager& config = *ConfigManager::getInstance();
    config.loadconfig();
    server.pumpUntilIdle();
    // The handler refers to this function's parameters, so it must not stay behind after the
    // return.
    server.setHandler({});
    require(config.getConfigAPIModel() && config.getConfigGameModel(), "whatever was downloaded gives a configuration");
}

void signIn()
{
    const auto profile = makeRef<ProfileModel>();
    profile->setUID(42);
    profile->setToken("token");
    ProfileManager::getInstance()->setProfile(profile);
}

const ApiCall* callWithTag(const std::string& tag)
{
    // An unknown tag is an ordinary input here, so the exception becomes a null.
    try {
        return &findApiCall(tag);
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}
