/*
 * Builds the tappable rows from which a room's rules and turn time are picked, and reports taps to
 * the listener passed in. A rule row holds its state in its switch, which isCheck and setCheckbox
 * read and write; a row turned into a number box keeps its value in number_ instead. The listener
 * is captured by reference, so it must outlive the rows.
 */
#include "ui/framework/rooms/RoomChoosers.h"

#include "ui/framework/rooms/NumberBox.h"
#include "ui/framework/widgets/CustomControlSwitch.h"

namespace {

constexpr Color kCaptionColor{251, 250, 196};
constexpr float kCaptionSize = 28;
constexpr float kMargin = 10;

bool isFixed(int group)
{
    return group == RuleGroup::FixedChoice || group == RuleGroup::FixedOption || group == RuleGroup::FixedCall;
}

} // namespace

ItemRule::ItemRule(const RuleModel& rule, Size size, IMenuCreateRoomListener& listener)
    : Widget(size),
      id_(rule.getId()),
      group_(rule.getGroup()),
      switch_(add<CustomControlSwitch>(
          {.at = {size.width - kMargin, center().y}, .anchor = anchors::kRight, .z = 1, .visible = !isFixed(group_)},
          "3.png", "1.png", "2.png", "cb_rules_cross.png"))
{
    auto* caption = add<Label>({.at = {kMargin, center().y}, .anchor = anchors::kLeft}, rule.getName(), kRegularFont,
                               kCaptionSize, kCaptionColor);
    // A rule without a switch still shows whether it holds.
    if (isFixed(group_) && !rule.getDefaule())
        caption->setOpacity(110);
    else if (isFixed(group_) && !rule.getName().empty())
        add<Sprite>({.at = switch_->bounds().center()}, "ui/icon_check.png");

    switch_->setOnColor({52, 200, 0});
    switch_->setOffColor({52, 2, 2});
    switch_->setOn(rule.getDefaule());
    switch_->onChange([this, &listener](bool) {
        playClick();
        listener.onSelectRules(id_, group_);
    });
    // The row flips the switch silently, so the listener hears one call, after the change. With
    // the switch hidden nothing flips, yet the listener is still told.
    onTap(this, [this, &listener] {
        if (switch_->isVisible())
            setCheckbox(!isCheck());
        listener.onSelectRules(id_, group_);
    });
}

bool ItemRule::isCheck() const
{
    return switch_->isOn();
}

void ItemRule::setCheckbox(bool on)
{
    switch_->setOnNotEvent(on);
}

void ItemRule::disable()
{
    setEnabled(false);
    switch_->setEnabled(false);
    if (box_)
        box_->setEnabled(false);
}

void ItemRule::setHasEdit(int min, int max, int value)
{
    const auto take = [this, min, max](std::optional<long long> typed) {
        // With limits 2 and 9, a typed 7 stays 7, while 1, 12 or a text that is not all digits
        // becomes 9. The box is then rewritten to show the number kept.
        number_ = typed && *typed >= min && *typed <= max ? static_cast<int>(*typed) : max;
        box_->setText(std::to_string(number_));
    };
    switch_->setVisible(false);
    box_ = add<NumberBox>({.at = {width() - 60, center().y}, .name = "Edit_Seats"}, Size(100, 49.5F),
                          "createroom/bg_nghin_cuoc.png", take);
    // Comes after box_ is set, because take writes into it. The start value thus passes the same
    // limits as a typed one.
    take(value);
}

int ItemRule::getValueEditBox()
{
    // An edit may still be waiting to be handed over; flushing first brings number_ up to date.
    if (box_)
        box_->flush();
    return number_;
}

ItemTimeOut::ItemTimeOut(int seconds, const std::string& text, Size size, IMenuCreateRoomListener& listener)
    : seconds_(seconds),
      box_(add<CheckBox>({.at = {0, size.height / 2}, .anchor = anchors::kLeft}, "createroom/checkbox_time_off.png",
                         "createroom/checkbox_time_on.png")),
      label_(add<Text>({.at = {box_->width() + kMargin, box_->y()}, .anchor = anchors::kLeft}, text, kRegularFont,
                       kCaptionSize, kCaptionColor))
{
    setSize(size);
    const auto choose = [seconds, &listener] { listener.onSelectTimeOut(seconds); };
    onTap(box_, choose);
    onTap(label_, choose);
}

void ItemTimeOut::disable()
{
    box_->setEnabled(false);
    label_->setEnabled(false);
}
