/*
 * Declares static builders that turn plain arguments or a received notice into a message ready to
 * send. They hold no state of their own, but the sign-in pair reads the account from
 * WebServiceLink at the time of the call. A request built before a change of account therefore
 * keeps the old details.
 */
#pragma once

#include "core/Z708Message.h"
#include "core/notices/NoticeModels.h"

#include <string>

/// The requests that belong to no one game.
class SystemMessageFactory {
public:
    using MessagePtr = Z708::Core::MessagePtr;

    /// The two sign-in requests are null while no profile is loaded.
    static MessagePtr getMessageRequestLogin(int gameId);
    static MessagePtr getMessageRequestLoginTour(int gameId, const std::string& roomName);
    static MessagePtr getMessageRequestJoinLobby(const std::string& groupId);
    static MessagePtr getMessageRequestPlayerToSpec(int userId);
    // An empty token is allowed and gives a handshake without one.
    static MessagePtr getMessageRequestHandShake(const std::string& token);

    static MessagePtr getMessageRequestGetListUserLobby();
    static MessagePtr getMessageRequestMakeFriend(int userId);
    // Pass the request as it was received; the builder itself swaps the two users.
    static MessagePtr getMessageRequestConfirmMakeFriend(const Z708::Core::AddFriendModel& request, bool accept);
    static MessagePtr getMessageRequestCreateRoom(long long bet, int timeOut, const std::string& rules, int maxPlayers,
                                                  bool solo, bool gopGa);
    // Takes the same arguments in the same order as getMessageRequestCreateRoom. The two flags at
    // the end are both bool, so swapping them compiles without complaint.
    static MessagePtr getMessageRequestApplySettingForNextMatch(long long bet, int timeOut, const std::string& rules,
                                                                int maxPlayers, bool solo, bool gopGa);
    static MessagePtr getMessageRequestAutoJoin();
    static MessagePtr getMessageRequestLeaveRoomByUser();
    static MessagePtr getMessageRequestInvite(const Z708::Core::InvitePlayModel& invite);
    static MessagePtr getMessageRequestConfirmInvite(const Z708::Core::InvitePlayModel& invite, bool accept);
    static MessagePtr getMessageRequestPlayEmotion(const std::string& emoticon, int userId);
    static MessagePtr getMessageRequestChat(const std::string& text, int userId, const std::string& nickName);
    static MessagePtr getMessageRequestActiveStar(bool on);
    static MessagePtr getMessageRequestActiveJackpot(bool on);
    static MessagePtr getMessageRequestUpdateGold();
    static MessagePtr getMessageResponseConfirmStartNewGame(bool agree);
    static MessagePtr getMessageRequestSendTimePlay(int minutes);
    static MessagePtr getMessageRequestSendPing();
    // SystemEventDispatcher sends this once its listeners have returned.
    static MessagePtr getMessageExtCommandRequest();
};
