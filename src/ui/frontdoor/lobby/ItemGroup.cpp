/*
 * Shows a tab in two states by swapping two backgrounds, and reports a tap to the listener. The
 * tab does not light itself: setSelect is called from outside, and needs the nodes that setUp
 * makes. With several groups, the drop-down's selection takes the place of the first group in the
 * report.
 */
#include "ui/frontdoor/lobby/ItemGroup.h"

#include "ui/frontdoor/lobby/MenuGroup.h"

ItemGroup::ItemGroup(int type, std::vector<GroupChoice> groups, Size size, IMenuTabLobbyListener& listener)
    : type_(type), groups_(std::move(groups)), listener_(listener)
{
    setSize(size);
}

Label* ItemGroup::addCaption(Node& parent, int type, Vec2 at)
{
    const std::string caption = type == 1 ? "B" : type == 2 ? "A" : type == 3 ? "VIP" : tr("giai_dau");
    // The size is chosen by bytes, not letters: "VIP" has 3 and gets 30, a text of 5 or more gets
    // 20.
    return parent.add<Label>({.at = at}, caption, kRegularFont, caption.size() < 5 ? 30 : 20);
}

void ItemGroup::setUp()
{
    normalBackground_ = add<NineSlice>({.at = center()}, "lobby/bg_tab_normal.png", size());
    selectedBackground_ = add<NineSlice>({.at = center(), .visible = false}, "lobby/bg_tab_select.png", size());
    onTap(add<Widget>({.anchor = anchors::kBottomLeft, .name = "button"}, size()), [this] { btnButtonClick(); });

    const bool hasDropDown = groups_.size() > 1;
    caption_ = addCaption(*this, type_, center() - Vec2(hasDropDown ? MenuGroup::kCaptionShift : 0, 0));
    if (!hasDropDown)
        return;
    add<Sprite>({.at = {width() - 10, center().y}, .anchor = anchors::kRight, .z = 2}, "createroom/arrow.png");
    dropDown_ =
        add<MenuGroup>({.at = {center().x, height() - 2}, .anchor = anchors::kTop}, size(), type_, groups_, listener_);
}

bool ItemGroup::isThisGroup(std::string_view name, std::string_view id) const
{
    return std::ranges::any_of(groups_, [&](const GroupChoice& group) { return group.name == name || group.id == id; });
}

void ItemGroup::setSelect(bool selected)
{
    selectedBackground_->setVisible(selected);
    normalBackground_->setVisible(!selected);
    caption_->setTextColor(selected ? kChosen : colors::kWhite);
    // Selecting does not open the drop-down; only a tap on the tab does that.
    if (dropDown_ && !selected)
        dropDown_->expand(false);
}

void ItemGroup::btnButtonClick()
{
    if (dropDown_)
        dropDown_->expand(true);
    // Until a row is chosen, the selection may belong to another tab, while type_ is this tab's
    // own.
    const GroupChoice group = dropDown_ ? dropDown_->selection() : groups_.front();
    listener_.onSelectRoom(group.name, group.id, type_, false);
}
