/*
 * Serves the hall's game list and online count, and passes on to addFriendCalls for the friends;
 * the handlers keep references to the House and the Deployment, so both must outlive the WebApi.
 */
#include "sandbox/web/HallCalls.h"

#include "sandbox/net/Network.h"
#include "sandbox/support/Strings.h"
#include "sandbox/web/FriendCalls.h"

namespace sandbox {
namespace {

constexpr auto kSignedIn = WebApi::Access::SignedIn;

JsonArray gameList(const Deployment& deployment, int port)
{
    // The deployment's list is parsed anew on each request. Names and ids come from it, but every
    // game gets the loopback address and the same port, whatever the list says.
    const JsonDocument list(deployment.gameList);
    JsonArray games;
    for (const JsonReader& game : list["data"].elements())
        games.add(JsonObject{{"gameid", game["gameid"]},
                             {"messfull", game["messfull"]},
                             {"gamename", game["gamename"]},
                             {"serverid", game["serverid"]},
                             {"serverip", kLoopback},
                             {"port", std::to_string(port)}});
    return games;
}

} // namespace

void addHallCalls(WebApi& api, House& house, const Deployment& deployment)
{
    api.add("listgame", kSignedIn, [&](const WebCall&) { return success(gameList(deployment, house.gamePort)); });
    api.add("gettoponline", kSignedIn, [&](const WebCall& call) {
        // In the hall the caller is on no game server, yet is online.
        return success(house.users.size() + (house.users.contains(call.caller->id) ? 0 : 1));
    });
    addFriendCalls(api, house, deployment);
}

} // namespace sandbox
