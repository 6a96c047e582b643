/*
 * Builds the requests that seated tables share, and the wrapper that the games' own factories use
 * for in-game actions. Nothing is kept between calls.
 */
#include "games/protocol/GameRequests.h"

#include "games/rules/CardIds.h"

using namespace Z708::Core;

MessagePtr Z708::Core::playRequest(const JsonObject& parameters)
{
    // All in-game actions share the name "g", so the "cmd" in the parameters has to tell them
    // apart.
    return extensionRequest("g", parameters);
}

std::vector<int> Z708::Core::filledSlots(std::span<const int> slots)
{
    // The slots are copied before filtering, so the caller's hand with its gaps stays as it was.
    return cardsWhere(CardIds(slots.begin(), slots.end()), [](int id) { return id != kEmptySlot; });
}

MessagePtr TableMessageFactory::getMessageRequestJoinRoom(int roomId, int position)
{
    return extensionRequest("jr", {{"rid", roomId}, {"pos", position}});
}

MessagePtr TableMessageFactory::getMessageResponseConfirmStartNewGame(bool agree)
{
    return extensionRequest("resg", {{"casm", agree}});
}

MessagePtr TableMessageFactory::getMessageStartNewGame(long long bet, int timeOut, const std::string& rules, int seats,
                                                       bool isSolo, bool isGopGa)
{
    return extensionRequest(
        "rsg",
        {{"to", timeOut}, {"bc", bet}, {"rules", rules}, {"cmp", seats}, {"isGopGa", isGopGa}, {"isolo", isSolo}});
}

MessagePtr TableMessageFactory::getMessageRequestExitRoomToLobby(const std::string& group)
{
    // Leaving is a system request, unlike the three extension requests above.
    return systemRequest(SystemRequest::UserExitRoom, {{"gr", group}});
}
