/*
 * Adds the plays, finishes, match end and reconnect of this game to the shared shedding handling
 * and keeps no state of its own.
 */
#include "games/protocol/TLMNProtocol.h"

namespace Z708::Core {

void TLMNMessageManager::handleEvent(int eventId, const std::string& json)
{
    switch (eventId) {
    case ExtensionEvent::EndMatch: return deliver(&Listener::onEndMatch, json);
    case ExtensionEvent::Reconnect: return deliver(&Listener::onReconnect, json);
    default: return SheddingMessageManager::handleEvent(eventId, json);
    }
}

void TLMNMessageManager::handleCommand(int command, const JsonReader& in, const std::string& json)
{
    switch (command) {
    case SheddingCommand::Play: return deliver(&Listener::onDownCards, json);
    case SheddingCommand::UserFinish: return deliver(&Listener::onUserFinish, json);
    case SheddingCommand::FinishOrder: return deliver(&Listener::onListUserFinish, json);
    // Sam ends up here too and is ignored, because the base switch has no case for it.
    default: return SheddingMessageManager::handleCommand(command, in, json);
    }
}

} // namespace Z708::Core
