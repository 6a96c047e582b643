/*
 * Copies a table's terms and the inviter's level, 0 when there is no own user, into an invite
 * request and sends it to the server.
 */
#include "ui/framework/rooms/RoomInvitation.h"

#include "core/net/SystemMessageFactory.h"
#include "ui/framework/Ui.h"

void sendInvitation(long long userId, const RoomTerms& terms, int seat)
{
    InvitePlayModel invitation;
    invitation.setUID(userId);
    invitation.setPos(seat);
    invitation.setLVN(app().ownUser ? app().ownUser->getLevel() : 0);
    invitation.setBetCoin(terms.bet);
    invitation.setTimeOut(terms.turnTime);
    invitation.setRules(terms.rules);
    invitation.setMaxPlayer(terms.seats);
    invitation.setIsSolo(terms.solo);

    MessagePtr request = SystemMessageFactory::getMessageRequestInvite(invitation);
    // Logged before the send, since request is given up by the move below.
    logs::debug("[Z708 - INFO] Send Invite: {}", request->jsonData);
    sendToServer(std::move(request));
}
