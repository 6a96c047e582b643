#pragma once

#include "sandbox/server/House.h"
#include "sandbox/web/WebApi.h"

namespace sandbox {

/// Friends and friend requests: the list with where each friend is, the requests that wait, asking and answering.
void addFriendCalls(WebApi& api, House& house, const Deployment& deployment);

} // namespace sandbox
