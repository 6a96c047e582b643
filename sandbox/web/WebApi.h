#pragma once

#include "sandbox/support/Timer.h"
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

    WebApi(const Deployment& deployment, Accounts& accounts, const Scheduler& scheduler)
        : deployment_(deployment), accounts_(accounts), scheduler_(scheduler)
    {}

    /// `signedParameters` is needed only where the signature does not follow the template's order.
    void add(const std::string& api, Access access, Handler handler, std::vector<std::string> signedParameters = {});
    /// The parameters of the call that travel percent-encoded; they are decoded before the signature is checked.
    void percentEncoded(const std::string& api, std::vector<std::string> parameters);
    JsonObject answer(WebCall call);

    /// Calls that are still signed with the account's previous token get `statusOfOld`.
    std::string issueToken(const Account& account, WebStatus statusOfOld);
    void expireToken(const Account& account);
    /// When the account last signed in or made a call with its token; none when it has not signed in during this run.
    std::optional<Millis> lastSeen(const Account& account) const;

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
    const Scheduler& scheduler_;
    std::map<std::string, Route> routes_;
    /// By account id, the newest last.
    std::map<int, std::vector<Token>> tokens_;
    std::map<int, Millis> lastSeen_;
};

} // namespace sandbox
