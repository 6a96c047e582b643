/*
 * Signs screens up for web replies and helps them judge one: whether it succeeded, whether its
 * message is to be shown, and whether it is about the signed-in player.
 */
#include "ui/framework/panes/WebReplies.h"

#include "ui/framework/Ui.h"
#include "webservice/ProfileManager.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/AccountModels.h"
#include "webservice/models/ProfileModel.h"

ScopedWebListener::ScopedWebListener() : registration_(WebServiceManager::getInstance()->subscribe(this)) {}

void showReplyMessage(const WebReply& reply)
{
    if (reply.getStatus() != WebStatus::kTokenExpired)
        app().showDialogNotify(reply.getMess(), false, nullptr);
}

bool acceptReply(const WebReply& reply)
{
    if (reply.succeeded())
        return true;
    // An expired token gives false too, though without a message.
    showReplyMessage(reply);
    return false;
}

bool isOwnUserInfo(const UserInfo& info)
{
    const ProfileModel* profile = ProfileManager::getInstance()->getProfile();
    return info.succeeded() && profile && info.getUID() == std::to_string(profile->getUID());
}
