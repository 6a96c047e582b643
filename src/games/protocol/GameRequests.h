#pragma once

#include "core/Z708Message.h"

#include <span>
#include <string>
#include <vector>

namespace Z708::Core {

/// An in-game action. Its parameters hold the play command, "cmd", at the place where the game's server expects it.
MessagePtr playRequest(const JsonObject& parameters);

/// The slots of a hand that hold a card.
std::vector<int> filledSlots(std::span<const int> slots);

} // namespace Z708::Core

/// The requests that are the same at every seated table.
class TableMessageFactory {
public:
    using MessagePtr = Z708::Core::MessagePtr;

    /// Position -1 joins without taking a seat.
    static MessagePtr getMessageRequestJoinRoom(int roomId, int position);
    static MessagePtr getMessageResponseConfirmStartNewGame(bool agree);
    /// Starts a match, or sets up a table, with these settings.
    static MessagePtr getMessageStartNewGame(long long bet, int timeOut, const std::string& rules, int seats,
                                             bool isSolo, bool isGopGa);
    static MessagePtr getMessageRequestExitRoomToLobby(const std::string& group);
};
