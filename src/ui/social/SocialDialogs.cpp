#include "ui/social/SocialDialogs.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/social/profile/InfoFriend.h"
#include "ui/social/profile/ListAddFriendDialog.h"
#include "ui/social/tops/ListTopDialog.h"

void registerSocialDialogs(DialogRegistry& registry)
{
    // One line a dialog, each under the request that opens it.
    registry.add<dialogs::TopLists>([](const auto& request) { return make<ListTopDialog>(request.tag); });
    registry.add<dialogs::PlayerProfile>([](const auto& request) { return InfoFriend::create(request); });
    registry.add<dialogs::FriendRequests>([](const auto& request) { return make<ListAddFriendDialog>(request.tag); });
}
