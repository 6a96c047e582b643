/*
 * Keeps one bet in step with a number box and the buttons that raise it. Typed amounts and button
 * steps go through setBet(), which applies the limits. The box is flushed before a button or
 * settle() acts, so that a typed amount not yet handed over still counts.
 */
#include "ui/framework/rooms/BetEditor.h"

#include "ui/framework/Money.h"
#include "ui/framework/rooms/NumberBox.h"

namespace {

constexpr long long kRounding = 1000;

} // namespace

BetEditor::BetEditor(Layout& layout, IMenuCreateRoomListener& listener)
{
    Node& panel = *layout.get("Panel_EditBet");
    // Text that is no number arrives as nullopt, and the last bet is written back.
    box_ = panel.add<NumberBox>({.at = panel.center() + Vec2(50, 0), .name = "Edit_Bet"}, Size(350, 49.5F),
                                "render-transparent.png",
                                [this](std::optional<long long> typed) { setBet(typed.value_or(bet_)); });
    buttons_.push_back(addButton(
        panel, {.at = {panel.width() - 10, panel.center().y}, .anchor = anchors::kRight, .name = "Button_Clear"},
        "createroom/cancel.png", [this] { clear(); }));

    for (const int count : {1, 5, 10, 50, 100}) {
        buttons_.push_back(layout.get<Button>(fmt::format("Panel_BetCoin/Button_Bet_{}", count)));
        onTap(buttons_.back(), [this, count] { addSteps(count); });
    }
    units_ = layout.get("Panel_Content")
                 ->add<MenuRateBet>(
                     {.at = layout.get("Node_DropDown")->position(), .anchor = anchors::kTopLeft, .z = 1}, listener);
}

void BetEditor::setLimits(long long minimum, long long maximum)
{
    minimum_ = std::max(minimum, 0LL);
    maximum_ = std::max(minimum_, maximum);
}

void BetEditor::setBet(long long bet)
{
    bet_ = std::min(bet, maximum_);
    // The minimum comes last and need not be a whole thousand: with 500 as minimum, 1,700 becomes
    // 1,000 and 800 becomes 500.
    bet_ = std::max(bet_ - bet_ % kRounding, minimum_);
    box_->setText(formatGold(static_cast<double>(bet_)));
}

long long BetEditor::settle()
{
    box_->flush();
    // Lifts a cleared bet of 0 to the minimum.
    setBet(bet_);
    return bet_;
}

void BetEditor::addSteps(int count)
{
    box_->flush();
    // At 950,000 of at most 1,000,000, 100 steps of 1,000 add just 50,000.
    setBet(bet_ + std::min(count * step_, maximum_ - bet_));
}

void BetEditor::clear()
{
    box_->flush();
    // Below the minimum for now, so that the buttons count from nothing.
    bet_ = 0;
    box_->setText("0");
}

void BetEditor::disable()
{
    box_->setEnabled(false);
    units_->disable();
    for (Button* button : buttons_)
        button->setEnabled(false);
}
