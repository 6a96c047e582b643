#pragma once

#include "base/Singleton.h"

#include <memory>
#include <optional>
#include <string>

namespace Z708::Core {

/// What the game server's sign-in request is made of.
struct SignInDetails {
    long long userId = 0;
    std::string password;
    std::string email;
    std::string zoneName;
    std::string deviceId;
};

class ISignInSource {
public:
    virtual ~ISignInSource() = default;
    /// Nothing while no profile is loaded.
    virtual std::optional<SignInDetails> signInDetails() const = 0;
};

/// The web calls that the host's callbacks lead to.
class IPlatformWebClient {
public:
    virtual ~IPlatformWebClient() = default;
    virtual void saveAutoLogin(const std::string& name, const std::string& password, int openId,
                               const std::string& openName) = 0;
    virtual void login(const std::string& name, const std::string& password, const std::string& flag,
                       const std::string& openName) = 0;
    virtual void AutoMakeFriend(const std::string& token) = 0;
    virtual void upAvatar(const std::string& path) = 0;
    virtual void UploadAvatarAssociation(const std::string& path) = 0;
    virtual void AddAdWord(const std::string& campaign, const std::string& second) = 0;
    virtual void depositInAppApple(const std::string& a, const std::string& b, const std::string& c) = 0;
    virtual void depositInAppGoogle(const std::string& a, const std::string& b, const std::string& c) = 0;
    /// The ids of the social-network friends last invited, joined by ",".
    virtual std::string pendingInvitationIds() const = 0;
};

/// The little that the core needs of the web-service layer above it. Start-up fills it in.
struct WebServiceLink : Singleton<WebServiceLink> {
    std::shared_ptr<ISignInSource> signInSource;
    std::shared_ptr<IPlatformWebClient> webClient;
};

} // namespace Z708::Core
