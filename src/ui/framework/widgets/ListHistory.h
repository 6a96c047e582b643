#pragma once

#include "ui/framework/widgets/ListLobby.h"

/// The scrolling table of the history lists: the moves beside a chess board, the rounds of the dice tables.
class ListHistory : public ListLobby {
public:
    using ListLobby::ListLobby;

    /// The offset at which row `index` begins at the top of the view (or its left, when horizontal).
    Vec2 offsetFromIndex(int index) const
    {
        const Rect row = cellRect(index);
        if (direction() == Direction::Horizontal)
            return {-row.left(), 0};
        return {0, height() - row.top()};
    }
};
