/*
 * Answers the calls about friends and friend requests, and builds the entry that describes one
 * player. Friendships and requests live in the house; the handlers check the request, pass it on
 * and turn the result into JSON. Where a friend is comes from the connected user's lobby and
 * table, or else from the web session.
 */
#include "sandbox/web/FriendCalls.h"

#include "sandbox/server/Lobby.h"
#include "sandbox/support/Strings.h"

namespace sandbox {
namespace {

constexpr auto kSignedIn = WebApi::Access::SignedIn;

// Gold is a plain text of digits here, without the marks that the profile's gold has.
JsonObject person(const Account& account)
{
    return JsonObject{{"uid", std::to_string(account.id)},
                      {"puid", std::to_string(account.id)},
                      {"nickname", account.nick},
                      {"gold", std::to_string(account.gold)},
                      {"avatar", account.avatar}};
}

} // namespace

std::map<int, std::string> gameNames(const Deployment& deployment)
{
    // If an id appears twice in the list, the later name stays.
    std::map<int, std::string> names;
    const JsonDocument list(deployment.gameList);
    for (const JsonReader& game : list["data"].elements())
        names[game["gameid"].asInt(leadingNumber(game["gameid"].asString()))] = game["gamename"].asString();
    return names;
}

JsonObject friendOf(const Account& account, const House& house, const WebApi& api,
                    const std::map<int, std::string>& games)
{
    JsonObject entry = person(account);
    // Null is expected here, for a player who has no user in the house.
    const User* user = house.user(account.id);
    if (user && user->lobby) {
        // A game that the list does not name gives "" and still counts as online.
        const auto game = games.find(user->lobby->kind().id);
        entry.add("status", "online");
        entry.add("gamename", game == games.end() ? "" : game->second);
        entry.add("servername", std::string(user->lobby->group().name));
        entry.add("roomname", user->table ? "Bàn " + std::to_string(user->table->id()) : "");
    } else {
        // Outside a lobby the web session decides, and a bot is always offline. The entry then has
        // no keys for game, server and room.
        entry.add("status", api.hasSession(account.id) && !account.isBot ? "online" : "offline");
    }
    return entry;
}

void addFriendCalls(WebApi& api, House& house, const Deployment& deployment)
{
    // The names are worked out once, at registration, and kept in the handler. The API and the
    // house are held by reference, so both must outlive the handlers.
    api.add("getListFriend", kSignedIn, [&api, &house, games = gameNames(deployment)](const WebCall& call) {
        JsonArray friends;
        for (const Account* account : house.friends.of(*call.caller))
            friends.add(friendOf(*account, house, api, games));
        return success(friends);
    });
    api.add("getlistaddfriendmessage", kSignedIn, [&](const WebCall& call) {
        JsonArray askers;
        for (const Account* account : house.friends.waitingFor(*call.caller))
            askers.add(person(*account));
        return success(askers);
    });
    api.add("sendaddfriend", kSignedIn, [&](const WebCall& call) {
        const Account* target = house.accounts.find(leadingNumber(call["targetuid"]));
        // This test must come first, as the later ones use the target itself.
        if (!target)
            return failure(kNoSuchPlayer);
        // Compares addresses, so find must return the same object as the caller's.
        if (target == call.caller)
            return failure("Bạn không thể tự kết bạn với chính mình.");
        if (house.friends.areFriends(*call.caller, *target))
            return failure("Hai bạn đã là bạn bè.");
        house.friends.ask(*call.caller, *target);
        return success(JsonArray{}, "Đã gửi lời mời kết bạn.");
    });
    api.add("answeraddfriendmessage", kSignedIn, [&](const WebCall& call) {
        // Only "1" accepts; any other value is passed on as a refusal. A false result means that
        // there was no such request to answer.
        return house.friends.answer(*call.caller, leadingNumber(call["targetuid"]), call["accept"] == "1")
                   ? success(JsonArray{}, "Đã trả lời lời mời kết bạn.")
                   : failure("Lời mời kết bạn không còn nữa.");
    });
}

} // namespace sandbox
