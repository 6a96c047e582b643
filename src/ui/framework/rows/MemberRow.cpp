/*
 * Builds a list row from a Look: avatar, name, an optional line of gold, and buttons that fill up
 * from the right edge inwards. Parts that the Look leaves out are not made, so the setters test
 * for them before use; the name and the avatar are made for every row. The owner gives the row its
 * index and player after construction.
 */
#include "ui/framework/rows/MemberRow.h"

#include "ui/framework/pictures/Z708BaseAvatar.h"

namespace {

constexpr float kNameSize = 25;
constexpr Color kGold{246, 255, 0};

} // namespace

MemberRow::MemberRow(const Look& look) : look_(look), nextButtonRight_(look.size.width - look.buttonMargin)
{
    const Size size = look.size;
    setSize(size);
    if (!look.evenGround.empty())
        evenGround_ = add<NineSlice>({.at = size.center(), .name = "evenGround"}, look.evenGround, size);
    if (!look.oddGround.empty())
        oddGround_ = add<NineSlice>({.at = size.center(), .name = "oddGround"}, look.oddGround, size);
    if (look.highlight)
        highlight_ = add<NineSlice>({.at = size.center(), .visible = false}, "title_9x9_dialog.png", size);

    const float side = Z708BaseAvatar::kSide * look.avatarScale;
    // With a scaled side of 80 and a margin of 10 the centre is at x 50, and avatarRight gives 90,
    // from where the name is placed.
    const Vec2 face{look.avatarMargin + side / 2, size.height / 2};
    avatar_ = add<Z708BaseAvatar>({.at = face, .scale = look.avatarScale, .z = 1});
    frame_ = add<Sprite>({.at = face, .z = 2}, "ava_border.png");
    // Dividing by the picture's own width makes the frame 1.1 times the avatar's side, so 88 for a
    // side of 80, whatever the size of the picture.
    frame_->setScale(side / frame_->width() * 1.1F);

    const float left = avatarRight() + look.nameGap;
    // Without gold the name stands alone at mid-height and the constructor ends here, so parts
    // meant for both kinds of row must be added before this point.
    if (!look.gold) {
        name_ = add<Label>({.at = {left, size.height / 2}, .anchor = anchors::kLeft}, "", kBoldFont, kNameSize);
        return;
    }
    name_ =
        add<Label>({.at = {left, size.height / 2 + 2}, .anchor = anchors::kBottomLeft}, "", kRegularFont, kNameSize);
    coin_ = add<Sprite>({.at = {left, size.height / 2 - 4}, .anchor = anchors::kTopLeft}, "home/coin_icon.png");
    // The coin hangs from its top left corner, so half its height is taken off to centre the text
    // beside it.
    gold_ = add<Label>({.at = {left + coin_->width() + 10, coin_->y() - coin_->height() / 2}, .anchor = anchors::kLeft},
                       "", kRegularFont, kNameSize, kGold);
}

float MemberRow::avatarRight() const
{
    return look_.avatarMargin + Z708BaseAvatar::kSide * look_.avatarScale;
}

void MemberRow::setIndex(int index)
{
    index_ = index;
    // Index 0 is even. A Look with one ground only leaves every second row bare.
    const bool odd = index % 2 != 0;
    if (evenGround_)
        evenGround_->setVisible(!odd);
    if (oddGround_)
        oddGround_->setVisible(odd);
}

void MemberRow::setPlayer(const std::string& shownName, const std::string& url, long long id)
{
    name_->setText(shownName);
    avatar_->load(url, id);
}

void MemberRow::setGold(const std::string& text)
{
    if (gold_)
        gold_->setText(text);
}

void MemberRow::highLight(bool on)
{
    if (highlight_)
        highlight_->setVisible(on);
}

Button* MemberRow::addAction(const std::string& name, Picture picture, std::function<void()> handler, Sound sound)
{
    const Placement placement{
        .at = {nextButtonRight_, look_.size.height / 2}, .anchor = anchors::kRight, .z = 3, .name = name};
    Button* button = nullptr;
    if (sound == Sound::Click) {
        button = addButton(*this, placement, std::move(picture), std::move(handler));
    } else {
        button = add<Button>(placement, std::move(picture));
        button->setPressZoom();
        button->onClick(std::move(handler));
    }
    // The next button ends where this one begins, less the gap: with a width of 100 and a gap of
    // 10, the edge moves from 500 to 390. The first button added is thus the rightmost.
    nextButtonRight_ -= button->width() + look_.buttonGap;
    return button;
}
