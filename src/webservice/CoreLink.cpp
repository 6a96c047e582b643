#include "webservice/CoreLink.h"

#include "core/WebServiceLink.h"
#include "webservice/ConfigManager.h"
#include "webservice/ListHolders.h"
#include "webservice/ProfileManager.h"
#include "webservice/WebServiceManager.h"

namespace Z708::Core {
namespace {

class SignInSource final : public ISignInSource {
    std::optional<SignInDetails> signInDetails() const override
    {
        const ProfileModel* profile = ProfileManager::getInstance()->getProfile();
        if (!profile)
            return std::nullopt;
        const ConfigManager* config = ConfigManager::getInstance();
        const ConfigGameModel* game = config->getConfigGameModel();
        return SignInDetails{.userId = profile->getUID(),
                             .password = profile->getPass(),
                             .email = profile->getEmail(),
                             .zoneName = game ? game->getZoneName() : "",
                             .deviceId = config->getDid()};
    }
};

class PlatformWebClient final : public IPlatformWebClient {
    using Text = const std::string&;

    static WebServiceManager& web() { return *WebServiceManager::getInstance(); }

    void saveAutoLogin(Text name, Text password, int openId, Text openName) override
    {
        ConfigManager::getInstance()->saveAutoLogin(name, password, openId, openName);
    }
    void login(Text name, Text password, Text flag, Text openName) override
    {
        web().login(name, password, flag, openName);
    }
    void AutoMakeFriend(Text token) override { web().AutoMakeFriend(token); }
    void upAvatar(Text path) override { web().upAvatar(path); }
    void UploadAvatarAssociation(Text path) override { web().UploadAvatarAssociation(path); }
    void AddAdWord(Text campaign, Text second) override { web().AddAdWord(campaign, second); }
    void depositInAppApple(Text a, Text b, Text c) override { web().depositInAppApple(a, b, c); }
    void depositInAppGoogle(Text a, Text b, Text c) override { web().depositInAppGoogle(a, b, c); }
    std::string pendingInvitationIds() const override { return ListFriendFBManager::getInstance()->pendingInviteIds; }
};

} // namespace

void linkWebServiceToCore()
{
    WebServiceLink::getInstance()->signInSource = std::make_shared<SignInSource>();
    WebServiceLink::getInstance()->webClient = std::make_shared<PlatformWebClient>();
}

} // namespace Z708::Core
