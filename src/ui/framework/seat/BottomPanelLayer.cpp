/*
 * Shows the user's seat with a name and gold text of the bar's own. Gold changes go to the seat
 * first, and `showGold` then reads the amount back through it, so the two displays agree.
 * `reloadData` fills everything from the application's user.
 */
#include "ui/framework/seat/BottomPanelLayer.h"

#include "ui/framework/Money.h"
#include "ui/framework/chat/ListEmotion.h"

void BottomPanelLayer::setUp()
{
    constexpr float kMargin = kDesignWidth * 0.0088F;
    setSize({kDesignWidth, 95});
    background_ = add<NineSlice>({.at = center()}, "spr_lobby_item_2.png", size());

    seat_ = add<Z708Player>({.z = 1}, Z708PlayerType::Badge, Z708PlayerUIType::Seated);
    // Subtracting the avatar's offset inside the seat puts the avatar, not the seat's origin, at
    // half the bar's height.
    seat_->setPosition(kMargin, center().y - seat_->avatarPosition().y);
    seat_->setUserInfo();
    seat_->toogleVisibleInfo(false); // the bar writes the name and gold itself
    seat_->setPlayerClickListener(this);

    const float left = seat_->x() + seat_->width() + kMargin;
    nameLabel_ = add<Label>({.at = {left, center().y + 2}, .anchor = anchors::kBottomLeft, .z = 1}, "", kBoldFont, 30);
    const Sprite* coin =
        add<Sprite>({.at = {left, center().y - 5}, .anchor = anchors::kTopLeft, .z = 1}, "spr_global_icon_gold.png");
    goldLabel_ = add<Label>({.at = {left + coin->width() + kMargin, coin->y()}, .anchor = anchors::kTopLeft, .z = 1},
                            "", kRegularFont, 30);
}

void BottomPanelLayer::reloadData()
{
    Z708User* user = app().ownUser.get();
    // Without a user the bar keeps what it last showed.
    if (!user)
        return;
    const std::string name = user->getNickName();
    nameLabel_->setText(name.size() > 8 ? abbreviateName(name) : name);
    showGold();
    seat_->setUser(user);
    // Repeated after `setUser` so that the seat's own name and gold stay hidden beside the bar's.
    seat_->toogleVisibleInfo(false);
}

void BottomPanelLayer::showGold()
{
    if (app().ownUser)
        goldLabel_->setText(formatGoldShort(seat_->goldOf(*app().ownUser)));
}

void BottomPanelLayer::setGold(long long gold, int seat)
{
    seat_->setGold(gold, seat);
    showGold();
}

void BottomPanelLayer::updateGoldNoFly(long long delta, int seat)
{
    seat_->updateGoldNoFly(delta, seat);
    showGold();
}

void BottomPanelLayer::updategold(long long delta, long long userId)
{
    seat_->updateGold(delta, userId);
    showGold();
}

void BottomPanelLayer::updategold(const ResultRowModel* row)
{
    seat_->updateGold(row);
    showGold();
}

void BottomPanelLayer::updategoldJackpot(long long delta, int seat, bool jackpot)
{
    seat_->updateGoldJackpot(delta, seat, jackpot);
    showGold();
}

void BottomPanelLayer::onPlayerClicked(Z708Player* seat)
{
    // The emoticons are added to the parent, beside the bar, so a bar without one cannot open
    // them.
    if (IsIngame_ && seat && isVisible() && parent())
        parent()->add<ListEmotion>({.at = {100, 100}, .z = 10000, .name = "emotion"})->show();
}
