#pragma once

#include "ui/framework/Ui.h"

class ListLobby;

/// The rooms of the current group under their column header, the highest bet on top. It is placed by the header's
/// top-left corner.
class RoomList : public Node {
public:
    /// `fullHeight` is what the rows may take up.
    explicit RoomList(float fullHeight) : fullHeight_(fullHeight) {}

    void onRoomTap(std::function<void(const Z708Room&)> handler);
    /// Reads the rooms again and goes back to the top.
    void loadDataTableRoom();
    /// The same, staying as far from the top as the view is.
    void updateDataTableRoom();

protected:
    void setUp() override;

private:
    void initTitleTableRoom();
    void updateListDataRoom();
    /// The view shrinks to its rows, and hangs under the header.
    void fitTableTo(int rowCount);

    float fullHeight_;
    std::vector<RefPtr<Z708Room>> rooms_;
    ListLobby* table_ = nullptr;
};
