/*
 * Shows one game as a tile with three sizes: at rest, selected and highlighted. setItem fills it
 * and may be called again for another game; select swaps the pictures and the title's colour, then
 * leaves the scale to highlight.
 */
#include "ui/frontdoor/hall/GameItem.h"

void GameItem::setUp()
{
    layout_ = add<Layout>("GameItemNode.csb");
    setSize(layout_->size());
    setAnchor(anchors::kCenter);
    glints_ = layout_->get("Panel_Main")
                  ->add<SkeletalAnimation>({.at = center(), .z = 1}, "home/anim/anim_item_home.json",
                                           "home/anim/anim_item_home.atlas");
    // Gives a new tile the unselected pictures, colour and scale.
    select(false);
}

void GameItem::setItem(const GameInfo& game)
{
    setName(fmt::format("game{}", game.getGameID()));
    glints_->loop("animation");
    // A tile is used again for other games, so an unknown one must not keep the picture that it finds.
    const std::string icon = fmt::format("home/{}.png", game.getGameID());
    layout_->get<Sprite>("Panel_Main/Sprite_Icon")
        ->setPicture(pictures().hasFrame(icon) ? icon : "home/game_default.png");
    layout_->get<Label>("Panel_Main/Text_Title")->setText(game.getGameName());
}

void GameItem::select(bool selected)
{
    constexpr Color kSelectedTitle{154, 7, 17};
    // Stored before highlight(false) runs below, which reads it to pick the resting size.
    selected_ = selected;
    layout_->get("bg_item_home")->setVisible(!selected);
    layout_->get("bg_item_home_select")->setVisible(selected);
    layout_->get<Sprite>("Panel_Main/title_item")
        ->setPicture(selected ? "home/title_item_select.png" : "home/title_item.png");
    layout_->get<Label>("Panel_Main/Text_Title")->setTextColor(selected ? kSelectedTitle : colors::kBlack);
    highlight(false);
}

void GameItem::highlight(bool on)
{
    // Ending a highlight returns a selected tile to 1.1, not to 1.
    const float atRest = selected_ ? 1.1F : 1;
    setScale(on ? 1.2F : atRest);
}
