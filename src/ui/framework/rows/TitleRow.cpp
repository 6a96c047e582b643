/*
 * Draws the selectable game names, which differ in how they show selection: one swaps two
 * backgrounds, the other shows or hides a single mark, and both recolour the label. Text and
 * selection are set independently, so an owner reusing a cell must set both.
 */
#include "ui/framework/rows/TitleRow.h"

namespace {

constexpr Color kDimmed{200, 198, 190};
constexpr Color kGolden{219, 199, 24};

} // namespace

TitleTopItemCell::TitleTopItemCell()
{
    const Size size((kDesignWidth - 30) / 3 - 50, 80);
    setSize(size);
    normal_ = add<NineSlice>({.at = size.center()}, "lobby/bg_tab_room.png", size);
    selected_ = add<NineSlice>({.at = size.center(), .visible = false}, "bg_top.png", size);
    label_ = add<Label>({.at = {20, size.height / 2}, .anchor = anchors::kLeft, .z = 1}, "", kBoldFont, 28, kDimmed);
}

// The two backgrounds are switched as opposites, so exactly one is visible after a call.
void TitleTopItemCell::setTouch(bool selected)
{
    normal_->setVisible(!selected);
    selected_->setVisible(selected);
    label_->setTextColor(selected ? colors::kWhite : kDimmed);
}

TitleAchItemCell::TitleAchItemCell()
{
    const Size size(450, 62);
    setSize(size);
    selected_ = add<NineSlice>({.at = size.center(), .visible = false}, "danhdaugamedangchon_thongtinuser.png", size);
    label_ = add<Label>({.at = {20, size.height / 2}, .anchor = anchors::kLeft, .z = 1}, "", kBoldFont, 28);
}

void TitleAchItemCell::setTouch(bool selected)
{
    selected_->setVisible(selected);
    label_->setTextColor(selected ? kGolden : colors::kWhite);
}
