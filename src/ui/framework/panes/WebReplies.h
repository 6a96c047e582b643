#pragma once

#include "webservice/IWebServiceListener.h"

#include "base/ListenerList.h"

#include <string>

namespace Z708::Core {
class UserInfo;
class WebReply;
} // namespace Z708::Core

/// Hears every reply of the web service from its construction to its destruction, as every wallet, social and guild
/// screen does. Each of them hears the replies that the others asked for too.
class ScopedWebListener : public Z708::Core::IWebServiceListener {
public:
    ScopedWebListener(const ScopedWebListener&) = delete;
    ScopedWebListener& operator=(const ScopedWebListener&) = delete;

    /// A call that got no reply. The web client has hidden the loading overlay, and these screens say no more.
    void onWebserviceError(const std::string& /*tag*/) override {}

protected:
    ScopedWebListener();
    ~ScopedWebListener() override = default;

    /// Stops hearing before the screen goes, as one that hides itself for good does.
    void stopListening() { registration_.reset(); }

private:
    Registration registration_;
};

/// Shows the reply's message in the message box, unless the token is being renewed and the call will be sent again.
void showReplyMessage(const Z708::Core::WebReply& reply);
/// True for a success. Anything else shows its message, as `showReplyMessage` does.
bool acceptReply(const Z708::Core::WebReply& reply);
/// Whether a "userinfo" reply is a success about the player who is signed in, and not about a player whose profile
/// another screen asked for.
bool isOwnUserInfo(const Z708::Core::UserInfo& info);
