/*
 * Opens the lobby's menu and reads its table list as a player sees it, for tests that compare rows
 * or one column of them.
 */
#pragma once

#include "journeys/Journey.h"
#include "sandbox/server/Table.h"
#include "ui/frontdoor/lobby/RoomItemCell.h"

/// A journey that stays in the lobby.
class LobbyJourney : public Journey {
protected:
    using Journey::Journey;

    void openMenu()
    {
        tap(find("Panel_Menu")->child("Button"));
        settle();
    }

    /// The rows in view, from the top.
    std::vector<RoomItemCell*> rows() const
    {
        std::vector<RoomItemCell*> cells = findAll<RoomItemCell>();
        // A greater y is higher on the screen, so descending order puts the top row first.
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
