#pragma once

#include "sandbox/server/House.h"
#include "sandbox/web/WebApi.h"

namespace sandbox {

/// A guild's join requests, invitations, absent members and deputies.
void addGuildMemberCalls(WebApi& api, House& house);

} // namespace sandbox
