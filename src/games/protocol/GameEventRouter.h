#pragma once

#include "core/events/ExtensionEventModel.h"
#include "games/protocol/GameListeners.h"

namespace Z708::Core {

/// The part of every game's message manager that does not depend on the game. A table forwards its extension events
/// here; a game overrides `handleEvent` and `handleCommand`, and leaves what it does not know to its base class.
class GameEventRouter : public IExtensionEventListener {
public:
    virtual ~GameEventRouter() = default;

    void onDispatchExtensionEvent(ExtensionEventModel* event) final;

protected:
    /// Routes the play event to `handlePlay`, and delivers the events of GameListeners.h to a table that takes them.
    virtual void handleEvent(int eventId, const std::string& json);
    /// Hands a well-formed play event to `handleCommand`. Without a "cmd" it is command 0, the deal in most games.
    virtual void handlePlay(const JsonReader& in, const std::string& json);
    /// `json` is the whole play event, and `in` its reader.
    virtual void handleCommand(int command, const JsonReader& in, const std::string& json) = 0;

    /// Handles the elements of a batch as if each had arrived alone.
    void handlerGroup(const JsonReader& batch);

private:
    virtual IGameMessageListener* table() const = 0;
    virtual ISeatedGameListener* seatedTable() const = 0;
    virtual IJackpotListener* jackpotTable() const = 0;

    void handlerPlayMove(const std::string& json);
    void handlerchat(const std::string& json);
    void handlerConfirmStart(const std::string& json);
    void handlerDealerUser(const std::string& json);
    void handlerchatEmotion(const std::string& json);
    void handlerUpdateJackpot(const std::string& json);
};

} // namespace Z708::Core
