#include "sandbox/web/GuildSearchCalls.h"

namespace sandbox {

void addGuildSearchCalls(WebApi& api, House& house)
{
    (void)api;
    (void)house;
}

} // namespace sandbox
