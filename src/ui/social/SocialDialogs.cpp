/*
 * Binds each social dialog request type to a function that builds its dialog. The registry is
 * filled by one call, and the dialogs themselves are made only when such a function runs. The
 * request's tag is handed on to the dialog, so the opener decides under which tag it lives.
 */
#include "ui/social/SocialDialogs.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/social/friends/FriendListScence.h"
#include "ui/social/mail/ListMailDialog.h"
#include "ui/social/pages/EventDialog.h"
#include "ui/social/pages/GuideDialog.h"
#include "ui/social/pages/ListEventDialog.h"
#include "ui/social/profile/InfoFriend.h"
#include "ui/social/profile/ListAddFriendDialog.h"
#include "ui/social/tops/ListTopDialog.h"

void registerSocialDialogs(DialogRegistry& registry)
{
    // One line a dialog, each under the request that opens it.
    registry.add<dialogs::Mailbox>([](const auto& request) { return make<ListMailDialog>(request.tag); });
    registry.add<dialogs::Notices>([](const auto& request) { return make<ListEventDialog>(request.tag); });
    registry.add<dialogs::Guide>([](const auto& request) { return make<GuideDialog>(request.tag); });
    // This dialog also needs to know whether it was opened from the menu, and it gets the
    // request's listener before it is returned.
    registry.add<dialogs::Events>([](const auto& request) {
        auto* dialog = make<EventDialog>(request.tag, request.fromMenu);
        dialog->setListener(request.listener);
        return dialog;
    });
    registry.add<dialogs::Friends>([](const auto& request) { return make<FriendListScence>(request.tag); });
    registry.add<dialogs::TopLists>([](const auto& request) { return make<ListTopDialog>(request.tag); });
    // The profile takes the whole request through its own create function instead of the tag
    // alone.
    registry.add<dialogs::PlayerProfile>([](const auto& request) { return InfoFriend::create(request); });
    registry.add<dialogs::FriendRequests>([](const auto& request) { return make<ListAddFriendDialog>(request.tag); });
}
