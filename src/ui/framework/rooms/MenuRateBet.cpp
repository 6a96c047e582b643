/*
 * Draws a drop-down list in a clipped panel whose height is the animation. A change of open_
 * starts the grow timer, each tick resizes the panel and lays the rows out again, and the timer's
 * presence marks the list as moving. A tap on a row of the open list ends in select(), which tells
 * the listener.
 */
#include "ui/framework/rooms/MenuRateBet.h"

namespace {

constexpr Size kRowSize{160, 70};
constexpr float kOpenHeight = kRowSize.height * MenuRateBet::kUnits.size();
/// The part of its height by which the list grows or shrinks in a second.
constexpr float kGrowthRate = 5;
constexpr std::string_view kGrowTimer = "grow";
constexpr float kArrowRoom = 20;

} // namespace

MenuRateBet::MenuRateBet(IMenuCreateRoomListener& listener)
    : Widget(kRowSize), listener_(listener), panel_(add<Panel>(kRowSize, "createroom/bg_nghin_cuoc.png"))
{
    panel_->setClipping(true);
    panel_->setTouchable(true);
    for (const Unit& unit : kUnits) {
        auto* row = panel_->add<Text>({.anchor = anchors::kTopLeft}, tr(unit.textKey), kRegularFont, 30);
        row->setBox({kRowSize.width - kArrowRoom, kRowSize.height});
        row->setAlignment(Align::Center, VerticalAlign::Center);
        // The index is read before the row is stored, so rows 0, 1 and 2 match kUnits.
        onTap(row, [this, index = static_cast<int>(rows_.size())] { onUnitTapped(index); });
        rows_.push_back(row);
    }
    onTap(panel_, [this] { expand(!open_); });
    add<Sprite>({.at = {width() - 5, center().y}, .anchor = anchors::kRight}, "createroom/arrow.png");
    // In front of the rows, to hear a touch before they do.
    add<Node>()->listenToTouches({.began = [this](const Touch& touch) { return takesTouchAt(touch.position); }});
    updatelist();
}

void MenuRateBet::select(int unit)
{
    selected_ = unit;
    updatelist();
    listener_.onSelectRateBet(unit);
}

void MenuRateBet::expand(bool open)
{
    if (open == open_)
        return;
    open_ = open;
    updatelist();
    everyFrame(kGrowTimer, [this](float seconds) { grow(seconds); });
}

bool MenuRateBet::isExpand() const
{
    return open_ || hasTimer(kGrowTimer);
}

void MenuRateBet::disable()
{
    setEnabled(false);
    passOpacityDown();
    setOpacity(128);
}

void MenuRateBet::onUnitTapped(int unit)
{
    if (!open_)
        return expand(true);
    // Order matters: close() reports kNoUnit, and select() then reports the real unit.
    close();
    select(unit);
}

bool MenuRateBet::takesTouchAt(Vec2 position)
{
    // close() starts the timer, so the touch that closes the list also returns true below.
    if (open_ && !hasTimer(kGrowTimer) && !panel_->hitTest(position))
        close();
    return hasTimer(kGrowTimer);
}

void MenuRateBet::close()
{
    expand(false);
    listener_.onSelectRateBet(kNoUnit);
}

void MenuRateBet::grow(float seconds)
{
    // Relative to the current height: from 70, a tick of 0.02 s adds 7.
    const float change = panel_->height() * kGrowthRate * (open_ ? seconds : -seconds);
    // The clamp lands exactly on an end height, which lets the test below compare floats for
    // equality.
    const float height = std::clamp(panel_->height() + change, kRowSize.height, kOpenHeight);
    panel_->setFixedSize({kRowSize.width, height});
    updatelist();
    if (height == (open_ ? kOpenHeight : kRowSize.height))
        stopTimer(kGrowTimer);
}

void MenuRateBet::updatelist()
{
    std::vector<Text*> shown = rows_;
    // Closed, the chosen row moves to the front: with 2 selected, rows 0, 1, 2 are laid out as 2,
    // 0, 1.
    if (!open_)
        std::rotate(shown.begin(), shown.begin() + selected_, shown.begin() + selected_ + 1);

    float top = panel_->height();
    for (Text* row : shown) {
        // Closed at height 70 the tops are 70, 0 and -70, so just the first row shows.
        row->place({.at = {0, top}, .visible = top > 0});
        row->setTextColor(open_ && row == rows_[selected_] ? colors::kYellow : colors::kWhite);
        top -= kRowSize.height;
    }
}
