#pragma once

#include "sandbox/server/House.h"
#include "sandbox/web/WebApi.h"

namespace sandbox {

/// Captcha, registration, sign-in, token renewal, profile and avatar.
class AccountCalls {
public:
    static constexpr long long kStartingGold = 1'000'000;

    AccountCalls(WebApi& api, House& house, unsigned seed);

    /// The digits of the captcha drawn last.
    const std::string& lastCaptcha() const { return lastCaptcha_; }
    /// The answer to a sign-in: the profile, with a new token and game password.
    JsonObject openSession(Account& account, bool isNew);

private:
    JsonObject captcha(const WebCall& call);
    JsonObject signUp(const WebCall& call);
    JsonObject signIn(const WebCall& call);
    JsonObject userInfo(const WebCall& call);
    JsonObject uploadAvatar(const WebCall& call);
    JsonObject socialSignIn(const WebCall& call);

    WebApi& api_;
    House& house_;
    /// Apart from the house's, so that opening the registration form does not change the cards.
    Random random_;
    /// By device id; each is good for one attempt.
    std::map<std::string, std::string> captchas_;
    std::string lastCaptcha_;
};

} // namespace sandbox
