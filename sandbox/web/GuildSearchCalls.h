#pragma once

#include "sandbox/server/House.h"
#include "sandbox/web/WebApi.h"

namespace sandbox {

/// Guild search, creation and member search.
void addGuildSearchCalls(WebApi& api, House& house);

} // namespace sandbox
