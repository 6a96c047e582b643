#pragma once

#include "base/Json.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sandbox {
class Sandbox;
}

/// A second player beside the one on screen: signs in to the same sandbox over HTTP and sends web calls as that
/// player, as another client would. The driver has one program per test, so whatever someone else does to the player
/// on screen goes through a peer.
///
///     WebPeer peer(sandbox, [this] { stepFrame(); });
///     sandbox.addAccount("thuha", "secret1");
///     peer.signIn("thuha", "secret1");
///     peer.call("sendjoinassociation", {{"assid", std::to_string(guildId)}});
class WebPeer {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    /// `wait` lets a little time pass while a reply is awaited; by default the sandbox is polled alone. A journey
    /// passes a frame of its own, so that the client runs on and a delayed reply comes in.
    explicit WebPeer(sandbox::Sandbox& sandbox, std::function<void()> wait = {});

    /// The sandbox's own sign-in with a name and a password. On success the peer keeps the id and the token.
    JsonDocument signIn(const std::string& name, const std::string& password);
    /// Any call of the deployment's templates, signed with the token. "apiName", "uid", "version" and "did" are filled
    /// in; the others are given as they go on the wire (Base64 or percent-encoded where the call wants them), and a
    /// parameter of the template that is not given goes empty. A failed or missing reply gives an empty document.
    JsonDocument call(const std::string& api, const Fields& fields = {});

    int id() const { return id_; }
    const std::string& name() const { return name_; }
    bool isSignedIn() const { return !token_.empty(); }

private:
    /// The body of the response to a POST of that form, or empty.
    std::string post(const std::string& form);
    /// In the template's order, with "sign" last.
    std::string form(const std::string& api, const Fields& fields, const std::string& token) const;

    sandbox::Sandbox& sandbox_;
    std::function<void()> wait_;
    std::string name_;
    std::string token_;
    int id_ = 0;
};
