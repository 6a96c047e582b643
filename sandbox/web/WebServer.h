#pragma once

#include "sandbox/net/Http.h"
#include "sandbox/net/Network.h"
#include "sandbox/web/AccountCalls.h"
#include "sandbox/web/FriendListCalls.h"
#include "sandbox/web/ProfileCalls.h"
#include "sandbox/web/TopUpCalls.h"
#include "sandbox/web/TransferCalls.h"

namespace sandbox {

/// What goes wrong with a web reply.
struct WebFault {
    Millis delay{0};
    /// Other than 0: this HTTP status, and the call is not carried out.
    int httpStatus = 0;
    /// Not empty: the reply's text, and the call is not carried out.
    std::string body;
    /// The connection closes without a reply, and the call is not carried out.
    bool cut = false;
    /// For how many calls.
    int times = 1;
};

/// The web service over HTTP: configuration files, pages, pictures and the API.
class WebServer {
public:
    WebServer(Network& network, House& house, const Deployment& deployment, unsigned seed);

    void open(int port) { listener_.open(port); }
    void shutDown();
    int port() const { return listener_.port(); }
    std::string origin() const;

    WebApi& api() { return api_; }
    const std::string& captchaAnswer() const { return accountCalls_.lastCaptcha(); }
    void setFault(const std::string& api, WebFault fault) { faults_[api] = std::move(fault); }
    /// Told of every request before it is answered.
    std::function<void(const WebCall&)> onCall;

private:
    struct Connection {
        explicit Connection(Scheduler& scheduler) : delayedReply(scheduler) {}

        HttpReader reader;
        Timer delayedReply;
    };

    void receive(LinkId link, std::string_view bytes);
    void serve(LinkId link, Connection& connection);
    WebFault takeFault(const std::string& api);
    HttpResponse respond(const HttpRequest& request, const WebCall& call);
    std::string pictureAt(const std::string& path);
    void finish(LinkId link, std::string_view bytes);

    House& house_;
    const Deployment& deployment_;
    WebApi api_;
    AccountCalls accountCalls_;
    TopUpCalls topUpCalls_;
    ProfileCalls profileCalls_;
    TransferCalls transferCalls_;
    FriendListCalls friendListCalls_;
    std::map<std::string, WebFault> faults_;
    std::map<LinkId, Connection> connections_;
    Listener listener_;
};

} // namespace sandbox
