#include "sandbox/web/GuildManagementCalls.h"

namespace sandbox {

void addGuildManagementCalls(WebApi& api, House& house)
{
    (void)api;
    (void)house;
}

} // namespace sandbox
