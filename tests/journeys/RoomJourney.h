#pragma once

#include "journeys/Journey.h"

/// For the dialogs that set up a table, and for the table's top bar.
class RoomJourney : public Journey {
protected:
    using Journey::Journey;

    /// Ends in a lobby whose server listens but no longer answers, where any game's dialog can be tried.
    void enterQuietLobby()
    {
        enterLobby();
        sandbox.setSilent(true);
    }

    /// Makes a room of the player's own the current one, without the server.
    static Z708Room& imagineRoom(const std::string& name, long long bet)
    {
        const auto room = makeRef<Z708Room>(999, name, "");
        room->intVariables["oid"] = app().ownUser->id;
        room->numberVariables["bc"] = static_cast<double>(bet);
        room->numberVariables["to"] = 15;
        rooms().addZ708Room(room);
        app().currentRoomId = room->id;
        return *room;
    }

    void joinTable(const sandbox::TablePlan& plan)
    {
        sandbox.addTable(plan);
        enterLobby(plan.game);
        tapWhenReady("quickJoin");
        awaitScene(SceneId::TLMN);
    }
};
