/*
 * Lets the own player pick a raise by turning a slider percentage into an amount between
 * `minRaise_` and `tableGold_`. `offer` sets both limits and slides the panel in; each movement of
 * the knob then moves the badge, rewrites its figure and hands the amount to `onAmount_`. `reset`
 * changes only the lower limit and the display.
 */
#include "ui/tables/xito/PokerBidSlider.h"

#include "games/rules/BettingAmounts.h"
#include "ui/framework/Money.h"

namespace {

constexpr float kShownX = 980;
/// Off the right edge of the widest screen.
constexpr float kHiddenBeyond = 1280;
constexpr float kSlideSeconds = 0.2F;
constexpr int kSlideAction = 7301;
/// Larger amounts take the smaller font, to stay on the badge.
constexpr long long kLongAmount = 100'000;

} // namespace

PokerBidSlider::PokerBidSlider(Layout& layout)
    : panel_(layout.get<Panel>("Panel_Bid")),
      slider_(layout.get<Slider>("Panel_Bid/Slider")),
      badge_(layout.get("Slider/Sprite_Arrow")),
      badgeText_(layout.get<Label>("Sprite_Arrow/Text"))
{
    slider_->onChange([this](int percent) { moved(percent); });
    // The same place that `slideOut` aims for, so sliding out a panel that was never in does
    // nothing.
    panel_->setX(panel_->width() + kHiddenBeyond);
    reset(0);
}

void PokerBidSlider::reset(double minRaise)
{
    minRaise_ = minRaise;
    slider_->setPercent(0);
    moveBadge(0);
    showOnBadge(formatGoldShort(minRaise), 18);
}

double PokerBidSlider::offer(double minRaise, double tableGold)
{
    tableGold_ = tableGold;
    // With a least raise of 5,000 and 3,000 on the table, the offer starts at 3,000, which is also
    // what the caller gets back.
    minRaise_ = std::min(minRaise, tableGold);
    slider_->setPercent(0);
    moveBadge(0);
    showOnBadge(formatGold(minRaise_), minRaise_ >= kLongAmount ? 16 : 18);
    slideTo(kShownX);
    in_ = true;
    return minRaise_;
}

void PokerBidSlider::slideOut()
{
    slideTo(panel_->width() + kHiddenBeyond);
    in_ = false;
}

void PokerBidSlider::slideTo(float x)
{
    if (panel_->hasAction(kSlideAction) || panel_->x() == x)
        return; // a slide under way ends where it was going
    panel_->setVisible(true);
    panel_->run(moveTo(kSlideSeconds, {x, panel_->y()}), kSlideAction);
}

long long PokerBidSlider::amountAt(int percent) const
{
    return betting::sliderAmount(percent, minRaise_, tableGold_);
}

void PokerBidSlider::moved(int percent)
{
    moveBadge(percent);
    const long long amount = amountAt(percent);
    showOnBadge(formatGold(static_cast<double>(amount)), amount >= kLongAmount ? 16 : 18);
    if (onAmount_)
        onAmount_(amount);
}

void PokerBidSlider::moveBadge(int percent)
{
    // The badge lies on the slider in proportion: at 25 % of a slider 400 wide, x is 100.
    badge_->setX(slider_->width() / 100 * static_cast<float>(percent));
}

void PokerBidSlider::showOnBadge(const std::string& text, float fontSize)
{
    // The order matters: font and text give the label its width, that gives the badge its width,
    // and only then can the label be placed within the badge.
    badgeText_->setFontSize(fontSize);
    badgeText_->setText(text);
    badge_->setSize({badgeText_->width() + 50, badge_->height()});
    badgeText_->setPosition(badge_->width() / 2 - 10, badge_->height() / 2);
}
