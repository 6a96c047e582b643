/*
 * Builds system requests as JSON with short keys and wraps them in one of two ways. Sign-in,
 * lobby, spectator and handshake requests go through systemRequest with a SystemRequest id, while
 * the rest are extension commands named by a short string. Three local helpers hold the fields
 * that several requests share, so a change in one reaches each request built on it. Sending is
 * left to the caller, who must allow for a null sign-in request.
 */
#include "core/net/SystemMessageFactory.h"

#include "core/WebServiceLink.h"

using namespace Z708::Core;

namespace {

// Null comes back both when no source is set and when the source has no details. The user id goes
// out as text in "un" and "uid", and the password in "pw" and "pass". The fields of `more` join
// the outer body beside "ld", not inside it.
MessagePtr loginRequest(int gameId, const JsonObject& more)
{
    const auto& source = WebServiceLink::getInstance()->signInSource;
    const std::optional<SignInDetails> account = source ? source->signInDetails() : std::nullopt;
    if (!account)
        return nullptr;
    const std::string userId = std::to_string(account->userId);
    const JsonObject loginData{{"uid", userId},    {"em", account->email}, {"pass", account->password},
                               {"gid", gameId},    {"icmb", true},         {"uvdt", account->deviceId},
                               {"engine", "vexel"}};
    JsonObject body{{"un", userId}, {"pw", account->password}, {"zn", account->zoneName}, {"ld", loginData}};
    return systemRequest(SystemRequest::Login, body.append(more));
}

// Creating a room and changing the next match's settings share these keys, so the two requests
// stay alike.
JsonObject tableSettings(long long bet, int timeOut, const std::string& rules, int maxPlayers, bool solo, bool gopGa)
{
    return {{"to", timeOut}, {"bc", bet}, {"rules", rules}, {"cmp", maxPlayers}, {"isGopGa", gopGa}, {"isolo", solo}};
}

// Has the keys of tableSettings except "cmp", which only the invitation itself adds; the answer to
// one goes without it.
JsonObject invitationTerms(const InvitePlayModel& invite)
{
    return {{"to", invite.getTimeOut()},
            {"bc", invite.getBetCoin()},
            {"rules", invite.getRules()},
            {"isGopGa", invite.getIsGopGa()},
            {"isolo", invite.getIsSolo()}};
}

} // namespace

MessagePtr SystemMessageFactory::getMessageRequestLogin(int gameId)
{
    return loginRequest(gameId, {});
}

MessagePtr SystemMessageFactory::getMessageRequestLoginTour(int gameId, const std::string& roomName)
{
    // The room name is nested, so room "A" adds "ri":{"rn":"A"} to the ordinary sign-in body.
    return loginRequest(gameId, {{"ri", JsonObject{{"rn", roomName}}}});
}

MessagePtr SystemMessageFactory::getMessageRequestJoinLobby(const std::string& groupId)
{
    return systemRequest(SystemRequest::JoinLobby, {{"gr", groupId}});
}

MessagePtr SystemMessageFactory::getMessageRequestPlayerToSpec(int userId)
{
    return systemRequest(SystemRequest::PlayerToSpectator, {{"uid", userId}});
}

MessagePtr SystemMessageFactory::getMessageRequestHandShake(const std::string& token)
{
    // With an empty token the "rt" key is left out altogether, not sent as an empty string.
    return systemRequest(SystemRequest::HandShake, token.empty() ? JsonObject() : JsonObject{{"rt", token}});
}

MessagePtr SystemMessageFactory::getMessageRequestGetListUserLobby()
{
    return extensionRequest("gauil");
}

MessagePtr SystemMessageFactory::getMessageRequestMakeFriend(int userId)
{
    return extensionRequest("af", {{"rec", userId}});
}

// If user 7 asked user 9 and 9 accepts, the answer carries "uid" 9, "rec" 7 and "agr" "1". The
// flag is text here, unlike the boolean "cft" in the answer to an invitation.
MessagePtr SystemMessageFactory::getMessageRequestConfirmMakeFriend(const AddFriendModel& request, bool accept)
{
    // The answer goes the other way, so sender and receiver change places.
    return extensionRequest("caf",
                            {{"uid", request.getRec()}, {"rec", request.getUserId()}, {"agr", accept ? "1" : "0"}});
}

MessagePtr SystemMessageFactory::getMessageRequestCreateRoom(long long bet, int timeOut, const std::string& rules,
                                                             int maxPlayers, bool solo, bool gopGa)
{
    return extensionRequest("cr", tableSettings(bet, timeOut, rules, maxPlayers, solo, gopGa));
}

MessagePtr SystemMessageFactory::getMessageRequestApplySettingForNextMatch(long long bet, int timeOut,
                                                                           const std::string& rules, int maxPlayers,
                                                                           bool solo, bool gopGa)
{
    return extensionRequest("asfnm", tableSettings(bet, timeOut, rules, maxPlayers, solo, gopGa));
}

MessagePtr SystemMessageFactory::getMessageRequestAutoJoin()
{
    return extensionRequest("qp");
}

MessagePtr SystemMessageFactory::getMessageRequestLeaveRoomByUser()
{
    return extensionRequest("lrbu");
}

MessagePtr SystemMessageFactory::getMessageRequestInvite(const InvitePlayModel& invite)
{
    JsonObject parameters{{"uid", invite.getUID()}, {"pos", invite.getPos()}, {"ln", invite.getLVN()}};
    parameters.append(invitationTerms(invite)).add("cmp", invite.getMaxPlayer()).add("emn", "noimage.gif");
    return extensionRequest("iv", parameters);
}

MessagePtr SystemMessageFactory::getMessageRequestConfirmInvite(const InvitePlayModel& invite, bool accept)
{
    // The ids and terms are echoed from the invitation as they stand, with no change of places as
    // in the answer to a friend request.
    JsonObject parameters{{"uid", invite.getUID()}, {"pos", invite.getPos()}};
    return extensionRequest("cfi", parameters.append(invitationTerms(invite)).add("cft", accept));
}

MessagePtr SystemMessageFactory::getMessageRequestPlayEmotion(const std::string& emoticon, int userId)
{
    return extensionRequest("ple", {{"emn", emoticon}, {"uid", userId}});
}

MessagePtr SystemMessageFactory::getMessageRequestChat(const std::string& text, int userId, const std::string& nickName)
{
    return extensionRequest("ch", {{"nn", nickName}, {"uid", userId}, {"mess", text}});
}

MessagePtr SystemMessageFactory::getMessageRequestActiveStar(bool on)
{
    // "sm" is 1 whether switching on or off; only "iat" carries the choice.
    return extensionRequest("shlr", {{"sm", 1}, {"iat", on}});
}

MessagePtr SystemMessageFactory::getMessageRequestActiveJackpot(bool on)
{
    return extensionRequest("jpat", {{"iat", on}});
}

MessagePtr SystemMessageFactory::getMessageRequestUpdateGold()
{
    return extensionRequest("088");
}

MessagePtr SystemMessageFactory::getMessageResponseConfirmStartNewGame(bool agree)
{
    return extensionRequest("resg", {{"casm", agree}});
}

MessagePtr SystemMessageFactory::getMessageRequestSendTimePlay(int minutes)
{
    return extensionRequest("utp", {{"mutc", minutes}});
}

MessagePtr SystemMessageFactory::getMessageRequestSendPing()
{
    // This text is the whole command, name and empty "p" included, so it bypasses
    // extensionRequest.
    return Z708Message::createExtension(R"({"p":{},"c":"ping"})");
}

MessagePtr SystemMessageFactory::getMessageExtCommandRequest()
{
    return Z708Message::createExtension(R"({"p":{},"c":"gecr"})");
}
