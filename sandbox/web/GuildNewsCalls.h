#pragma once

#include "sandbox/server/House.h"
#include "sandbox/web/WebApi.h"

namespace sandbox {

/// The guild top lists, news, honours and web pages.
void addGuildNewsCalls(WebApi& api, House& house);

} // namespace sandbox
