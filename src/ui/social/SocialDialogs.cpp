#include "ui/social/SocialDialogs.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/social/tops/ListTopDialog.h"

void registerSocialDialogs(DialogRegistry& registry)
{
    // One line a dialog, each under the request that opens it.
    registry.add<dialogs::TopLists>([](const auto& request) { return make<ListTopDialog>(request.tag); });
}
