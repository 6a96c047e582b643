/*
 * Reads the captured log to check two rules: the game server login is logged without its payload,
 * and an avatar address is completed from the configuration only when it is relative.
 */
#include "core/net/SystemMessageFactory.h"
#include "fixtures/LogCapture.h"
#include "journeys/Journey.h"
#include "ui/framework/pictures/Z708BaseAvatar.h"
#include "webservice/ConfigManager.h"

namespace {

using Framework = Journey;

TEST_F(Framework, TheGameServersSignInStaysOutOfTheLog)
{
    signIn();
    const LogCapture logged;
    enterLobby(GameId::TLMN);
    // Proves the login was logged at all, without which the check below would pass on an empty
    // log.
    EXPECT_TRUE(logged.contains("Send Login"));
    EXPECT_FALSE(logged.contains(SystemMessageFactory::getMessageRequestLogin(GameId::TLMN)->jsonData));
}

TEST_F(Framework, OnlyARelativeAvatarAddressGetsABase)
{
    signIn();
    const ConfigGameModel* config = ConfigManager::getInstance()->getConfigGameModel();
    // A bare name goes under the avatar path with its space encoded as %20, a path with a folder
    // goes under the root path, and a full address stays as given.
    const std::pair<std::string, std::string> cases[] = {
        {"no such.png", config->getAvatarPath() + "no%20such.png"},
        {"images/none.png", config->getRootPath() + "images/none.png"},
        {"https://127.0.0.1:1/images/none.png", "https://127.0.0.1:1/images/none.png"},
    };
    const LogCapture logged;
    auto* avatar = screen()->add<Z708BaseAvatar>();
    for (const auto& [given, asked] : cases) {
        avatar->load(given, 1);
        awaitWebReplies();
        EXPECT_TRUE(logged.contains("Response Failed " + asked)) << given;
    }
}

} // namespace
