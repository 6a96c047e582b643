/*
 * Gives each group type with at least one group a tab in a fixed slot and keeps the tabs of a
 * single type lit. A rebuild ends by lighting the tab of the current group. A drop-down that is
 * dismissed does the same, because tapping its tab may have lit a type the player never entered.
 */
#include "ui/frontdoor/lobby/GroupTabs.h"

#include "ui/frontdoor/lobby/MenuGroup.h"

namespace {

constexpr std::array kTabTypes = {1, 2, 3, ItemGroup::kOtherTypes};

std::vector<GroupChoice> groupsOfType(int type)
{
    std::vector<GroupChoice> groups;
    for (const auto& group : rooms().getListRoomByGroupType(type))
        groups.push_back({group->getGroupID(), group->getGroupName()});
    return groups;
}

} // namespace

void GroupTabs::addGroups()
{
    removeAllChildren();
    // The list holds plain pointers to the children, so it is emptied together with them.
    tabs_.clear();
    const Size tabSize(width() / kTabTypes.size(), height() - 20);
    float x = 0;
    for (const int type : kTabTypes) {
        if (std::vector<GroupChoice> groups = groupsOfType(type); !groups.empty()) {
            tabs_.push_back(add<ItemGroup>({.at = {x, 0}}, type, std::move(groups), tabSize, listener_));
            if (MenuGroup* dropDown = tabs_.back()->dropDown())
                dropDown->onDismiss([this] { selectCurrentGroup(); });
        }
        // Moves on for an empty type too: with groups of types 1 and 3 only, the second tab lies
        // at two tab widths, not one.
        x += tabSize.width;
    }
    selectCurrentGroup();
}

void GroupTabs::selectType(int groupType)
{
    for (ItemGroup* tab : tabs_)
        tab->setSelect(tab->getGroupType() == groupType);
}

void GroupTabs::selectCurrentGroup()
{
    const Z708GroupRoom* current = rooms().getCurrentGroupRoom();
    if (!current)
        return;
    const std::string& id = current->getGroupID();
    const auto tab = std::ranges::find_if(tabs_, [&](const ItemGroup* each) { return each->isThisGroup(id, id); });
    if (tab != tabs_.end())
        selectType((*tab)->getGroupType());
}
