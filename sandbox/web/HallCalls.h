#pragma once

#include "sandbox/server/House.h"
#include "sandbox/web/WebApi.h"

namespace sandbox {

/// What the hall and the lobby ask for: game list, online count and friends.
void addHallCalls(WebApi& api, House& house, const Deployment& deployment);

} // namespace sandbox
