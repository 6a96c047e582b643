#pragma once

#include "ui/framework/Ui.h"

/// The list of the lobby, the chat panels and the user lists.
class ListLobby : public TableView {
public:
    using TableView::TableView;

    Vec2 getOffsetScroll() const { return offset(); }
    /// At once, and the visible cells follow.
    void setOffsetScroll(Vec2 offset) { setOffset(offset); }
};

using ListLobby2 = ListLobby;
