#pragma once

#include "sandbox/server/House.h"
#include "sandbox/web/WebApi.h"

namespace sandbox {

/// The leaderboards, worked out from the accounts' gold, the records of their matches and the guilds.
void addTopCalls(WebApi& api, House& house);

} // namespace sandbox
