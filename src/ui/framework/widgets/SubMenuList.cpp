/*
 * Stacks rows downward from its own position, and grows the background and border around them as
 * they are added. A tap on a row flips the sound switch if it is the sound row, tells the listener
 * and hides the list.
 */
#include "ui/framework/widgets/SubMenuList.h"

#include "ui/framework/widgets/CustomMenu.h"

namespace {

Picture soundIcon()
{
    return Switch::kSound.isOn() ? "icon_global_sound_on.png" : "icon_global_sound_off.png";
}

} // namespace

SubListItem::SubListItem(const std::string& text, Picture icon)
    : Button("bg_9x9_sub_menu_item.png"), icon_(add<Sprite>({.at = {40, kSize.height / 2}}, std::move(icon)))
{
    setSliced();
    setFixedSize(kSize);
    add<Label>({.at = {80, kSize.height / 2}, .anchor = anchors::kLeft}, text, kRegularFont, 35);
}

void SubMenuList::setUp()
{
    const Size empty(SubListItem::kSize.width, 0);
    background_ = add<NineSlice>({.anchor = anchors::kTopLeft}, "spr_bg_sub_menu.png", empty);
    border_ = add<NineSlice>({.anchor = anchors::kTopLeft, .z = 1}, "spr_border_sub_menu.png", empty);
    catchTouchesAround(*this, *background_, [this] { hide(); });
    hide();
}

void SubMenuList::addNewItem(int id, const std::string& text, const std::string& icon)
{
    const bool isSound = icon == kSound;
    // The background's height so far gives the next row's top: the first row goes to 0, the second
    // to -70, and the frame is then 140 high.
    auto* row = add<SubListItem>({.at = {0, -background_->height()}, .anchor = anchors::kTopLeft}, text,
                                 isSound ? soundIcon() : Picture(icon));
    background_->setSize({row->width(), background_->height() + row->height()});
    border_->setSize(background_->size());
    onTap(row, [this, id, row, isSound] {
        if (isSound) {
            // Flipped before the listener hears of the tap, so it sees the new state.
            Switch::kSound.set(!Switch::kSound.isOn());
            row->setIcon(soundIcon());
        }
        if (listener_)
            listener_->onItemClicked(id);
        hide();
    });
}
