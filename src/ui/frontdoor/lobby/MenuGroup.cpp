/*
 * Unrolls a list of groups over a tab, frame by frame, and reports the row that is tapped. expand
 * stores the aim in open_ and starts a timer; unroll moves the height towards that aim, and
 * showHeight lays out the background and rows for it. choose and dismiss both do nothing once
 * open_ is false, so touches while it rolls up have no effect.
 */
#include "ui/frontdoor/lobby/MenuGroup.h"

namespace {

constexpr float kRowHeight = 50;
/// What is left of the rows when it has rolled up.
constexpr float kRolledUp = 40;
constexpr float kRim = 5;
/// The part of its height that it gains or loses in a second.
constexpr float kUnrollRate = 5;
constexpr std::string_view kUnrollTimer = "unroll";

class GroupRow : public TableCell {
public:
    void updateInfo(const std::string& name, bool selected)
    {
        for (NineSlice* background : {stripe_, mark_}) {
            background->setSize({width() - 7, height()});
            background->setPosition(center());
        }
        stripe_->setVisible(index() % 2 == 0);
        mark_->setVisible(selected);
        caption_->setText(name);
        caption_->setTextColor(selected ? ItemGroup::kChosen : colors::kWhite);
        caption_->setPosition(center());
        // Shrinks a wide name but enlarges none: 240 in a row of 200 gives 180 / 240 = 0.75. The
        // lower bound of 1 avoids a division by zero for an empty name.
        caption_->setScale(std::min(1.F, (width() - 20) / std::max(caption_->width(), 1.F)));
    }

private:
    NineSlice* stripe_ = add<NineSlice>("lobby/bg_tab_room.png");
    NineSlice* mark_ = add<NineSlice>("lobby/bg_tab_select.png");
    Label* caption_ = add<Label>("", kRegularFont, 30);
};

} // namespace

// The widget has its full height from the start, 210 for a tab of 60 with three groups; rolling
// resizes only its children. The base is built before groups_ takes the vector, so the size still
// counts the rows.
MenuGroup::MenuGroup(Size tabSize, int type, std::vector<GroupChoice> groups, IMenuTabLobbyListener& listener)
    : Widget({tabSize.width, tabSize.height + kRowHeight * static_cast<float>(groups.size())}),
      tabHeight_(tabSize.height),
      type_(type),
      groups_(std::move(groups)),
      listener_(listener)
{
    const Z708GroupRoom* current = rooms().getCurrentGroupRoom();
    selection_ = current ? GroupChoice{current->getGroupID(), current->getGroupName()} : groups_.front();
}

void MenuGroup::setUp()
{
    background_ = add<NineSlice>({.at = {0, height()}, .anchor = anchors::kTopLeft}, "lobby/menu_tab.png", size());
    ItemGroup::addCaption(*this, type_, {center().x - kCaptionShift, height() - tabHeight_ / 2});

    rows_ = add<TableView>(Size(width(), kRolledUp), Direction::Vertical, FillOrder::TopDown);
    rows_->setBounces(false);
    rows_->setRows<GroupRow>(groups_, {width(), kRowHeight}, [this](GroupRow& row, const GroupChoice& group) {
        row.updateInfo(group.name, group.id == selection_.id);
    });
    rows_->onCellTap([this](TableCell& row) { choose(groups_[row.index()]); });

    onTap(this, [this] { dismiss(); });
    listenToTouches({.began = [this](const Touch& touch) {
        if (!hitTest(touch.position))
            dismiss();
        return false;
    }});
    setVisible(false);
}

void MenuGroup::choose(const GroupChoice& group)
{
    if (!open_)
        return;
    // Must precede the reload, as the rows compare their id with the selection.
    selection_ = group;
    rows_->reload();
    expand(false);
    listener_.onSelectRoom(group.name, group.id, type_, true);
}

void MenuGroup::dismiss()
{
    if (!open_)
        return;
    expand(false);
    fire(onDismiss_);
}

void MenuGroup::expand(bool open)
{
    if (std::exchange(open_, open) == open)
        return;
    if (open)
        setVisible(true);
    everyFrame(kUnrollTimer, [this](float elapsed) { unroll(elapsed); });
}

void MenuGroup::unroll(float elapsed)
{
    const float least = tabHeight_ + kRolledUp;
    // A share of the present height: a frame of 0.02 s gives a factor of 1.1 or 0.9. A frame of
    // 0.5 s would turn it negative when closing, which the clamp below catches.
    const float shown = background_->height() * (1 + (open_ ? kUnrollRate : -kUnrollRate) * elapsed);
    showHeight(std::clamp(shown, least, height()));
    if (open_ ? shown < height() : shown > least)
        return;
    stopTimer(kUnrollTimer);
    // A closing drop-down stays visible until it has rolled up.
    setVisible(open_);
}

void MenuGroup::showHeight(float shown)
{
    background_->setSize({width(), shown});
    rows_->setSize({width(), shown - tabHeight_});
    rows_->setY(height() - shown + kRim);
    rows_->reload();
}
