#pragma once

#include "sandbox/server/House.h"
#include "sandbox/web/WebApi.h"

namespace sandbox {

/// Guild management, the gold history and the history tables.
void addGuildManagementCalls(WebApi& api, House& house);

} // namespace sandbox
