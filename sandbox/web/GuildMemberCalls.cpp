#include "sandbox/web/GuildMemberCalls.h"

namespace sandbox {

void addGuildMemberCalls(WebApi& api, House& house)
{
    (void)api;
    (void)house;
}

} // namespace sandbox
