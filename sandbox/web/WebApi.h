#pragma once

#include "sandbox/web/Deployment.h"
#include "sandbox/web/WebCall.h"

#include <functional>

namespace sandbox {

/// Checks a call's signature and token, and hands it to its handler.
class WebApi {
public:
    enum class Access {
        Anyone,
        /// Signed with the caller's token, which must be fresh.
        SignedIn,
        /// Carries the token as a parameter; it may have expired.
        Renewal,
    };
    using Handler = std::function<JsonObject(const WebCall&)>;

    WebApi(const Deployment& deployment, Accounts& accounts) : deployment_(deployment), accounts_(accounts) {}

    /// `signedParameters` is needed only where the signature does not follow the template's order.
    void add(const std::string& api, Access access, Handler handler, std::vector<std::string> signedParameters = {});
    /// The parameters of the call that travel percent-encoded; they are decoded before the signature is checked.
    void percentEncoded(const std::string& api, std::vector<std::string> parameters);
    JsonObject answer(WebCall call);

    /// Calls that are still signed with the account's previous token get `statusOfOld`.
    std::string issueToken(const Account& account, WebStatus statusOfOld);
    void expireToken(const Account& account);
    /// Whether the account has signed in during this run.
    bool hasSession(int accountId) const { return tokens_.contains(accountId); }

private:
    struct Route {
        Access access;
        Handler handler;
        std::vector<std::string> signedParameters;
        std::vector<std::string> percentEncoded;
    };
    struct Token {
        std::string text;
        WebStatus status = WebStatus::Ok;
    };

    WebStatus authenticate(const Route& route, const WebCall& call) const;

    const Deployment& deployment_;
    Accounts& accounts_;
    std::map<std::string, Route> routes_;
    /// By account id, the newest last.
    std::map<int, std::vector<Token>> tokens_;
};

} // namespace sandbox
