#include "ui/social/SocialDialogs.h"
#include "ui/framework/DialogRegistry.h"

void registerSocialDialogs(DialogRegistry& registry)
{
    // One line a dialog, each under the request that opens it.
    (void)registry;
}
