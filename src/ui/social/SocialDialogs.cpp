#include "ui/social/SocialDialogs.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/social/friends/FriendListScence.h"

void registerSocialDialogs(DialogRegistry& registry)
{
    // One line a dialog, each under the request that opens it.
    registry.add<dialogs::Friends>([](const auto& request) { return make<FriendListScence>(request.tag); });
}
