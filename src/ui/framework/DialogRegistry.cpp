/*
 * Copies a user's record into the request that opens the player profile dialog, leaving the tag at
 * its default of DialogTag::PlayerProfile.
 */
#include "ui/framework/DialogRegistry.h"

#include "webservice/models/AccountModels.h"

dialogs::PlayerProfile dialogs::PlayerProfile::of(const UserInfo& info, bool viaGameServer)
{
    return {.name = info.getNick(),
            .uid = info.getUID(),
            .gold = info.getGold(),
            .puid = info.getPUID(),
            .avatar = info.getAvatar(),
            .viaGameServer = viaGameServer,
            .isFriend = info.getIsFriend()};
}
