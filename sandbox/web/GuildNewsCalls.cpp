#include "sandbox/web/GuildNewsCalls.h"

namespace sandbox {

void addGuildNewsCalls(WebApi& api, House& house)
{
    (void)api;
    (void)house;
}

} // namespace sandbox
