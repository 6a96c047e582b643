#pragma once

#include "sandbox/server/House.h"
#include "sandbox/web/WebApi.h"

namespace sandbox {

/// A guild's card and the requests to join one.
void addGuildCalls(WebApi& api, House& house);

} // namespace sandbox
