#pragma once

#include "sandbox/server/House.h"
#include "sandbox/web/WebApi.h"

namespace sandbox {

/// Friends and friend requests: the list with where each friend is, the requests that wait, asking and answering.
void addFriendCalls(WebApi& api, House& house, const Deployment& deployment);

/// The games' names, as the game list gives them.
std::map<int, std::string> gameNames(const Deployment& deployment);
/// A player as the friend list and the search of players show one, with where the player is: at a table, in a game's
/// lobby, in the hall, or nowhere ("offline").
JsonObject friendOf(const Account& account, const House& house, const WebApi& api,
                    const std::map<int, std::string>& games);

} // namespace sandbox
