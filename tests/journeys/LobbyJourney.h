#pragma once

#include "journeys/Journey.h"
#include "sandbox/server/Table.h"
#include "ui/frontdoor/lobby/RoomItemCell.h"

/// A journey that stays in the lobby.
class LobbyJourney : public Journey {
protected:
    using Journey::Journey;
    using Texts = std::vector<std::string>;
    using System = sandbox::System;

    /// Long enough for a message to cross, and for a dialog to open or close.
    void settle() { advance(0.4F); }

    void receive(std::string_view command, const JsonObject& parameters)
    {
        sandbox.sendEvent(kPlayer, command, parameters);
        settle();
    }
    void receive(System id, const JsonObject& body)
    {
        sandbox.sendFrame(kPlayer, sandbox::Frame::system(id, body));
        settle();
    }

    /// The parameters of the last request with that command, once there is one.
    JsonDocument awaitRequest(const std::string& command)
    {
        await(command, [&] { return !sandbox.gameRequests(command).empty(); });
        return JsonDocument(sandbox.gameRequests(command).back().json);
    }

    /// The rows in view, from the top.
    std::vector<RoomItemCell*> rows() const
    {
        std::vector<RoomItemCell*> cells = findAll<RoomItemCell>();
        std::ranges::sort(cells, std::greater(), &Node::y);
        return cells;
    }
    Texts column(std::string_view name) const
    {
        Texts texts;
        for (const RoomItemCell* row : rows())
            texts.push_back(row->child<Label>(name)->text());
        return texts;
    }
};
