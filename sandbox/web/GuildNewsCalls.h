#pragma once

#include "sandbox/server/House.h"
#include "sandbox/web/WebApi.h"

#include <string_view>

namespace sandbox {

/// The guild top lists, news, honours and web pages.
void addGuildNewsCalls(WebApi& api, House& house);

/// A guild's own page: an article of its news, its discussion or its quick news, by the id in the address; empty for
/// any other path.
std::string guildPageAt(House& house, std::string_view path, const WebCall& call);

} // namespace sandbox
