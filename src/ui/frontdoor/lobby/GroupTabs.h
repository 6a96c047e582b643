#pragma once

#include "ui/frontdoor/lobby/ItemGroup.h"

/// The row of tabs over the top bar. Each type of group has its own place, which stays empty while it has no group.
class GroupTabs : public Node {
public:
    GroupTabs(Size size, IMenuTabLobbyListener& listener) : listener_(listener) { setSize(size); }

    /// Makes the tabs anew from the room manager's groups.
    void addGroups();
    void selectType(int groupType);

private:
    void selectCurrentGroup();

    IMenuTabLobbyListener& listener_;
    std::vector<ItemGroup*> tabs_;
};
