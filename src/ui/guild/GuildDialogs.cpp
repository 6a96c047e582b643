#include "ui/guild/GuildDialogs.h"
#include "ui/framework/DialogRegistry.h"

void registerGuildDialogs(DialogRegistry& registry)
{
    // One line a dialog, each under the request that opens it.
    (void)registry;
}
