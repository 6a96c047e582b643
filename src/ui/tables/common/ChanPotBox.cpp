/*
 * Plays the chick's change into the grown bird over three stacked animations, with the total as a
 * label beside them.
 */
#include "ui/tables/common/ChanPotBox.h"

#include "ui/framework/Money.h"

namespace {

constexpr long long kBetsToGrowUp = 10;
constexpr float kChangeSeconds = 1;

} // namespace

void ChanPotBox::setUp()
{
    grown_ = addAnimation("galon", false);
    chick_ = addAnimation("gacon", true);
    change_ = addAnimation("bienhinh", false);
    grown_->loop("animation");
    chick_->loop("animation");
    total_ = add<Label>({.at = {50, 0}, .anchor = anchors::kLeft, .z = 1}, "0", kRegularFont, 30, colors::kYellow);
}

SkeletalAnimation* ChanPotBox::addAnimation(const std::string& name, bool visible)
{
    return add<SkeletalAnimation>({.name = name, .visible = visible}, "chan/eff/" + name + ".json");
}

void ChanPotBox::setTotal(long long total, long long bet)
{
    total_->setText(formatGold(static_cast<double>(total)));
    // Whole-number division: at a bet of 1000, a total of 9999 gives 9 and 10000 gives 10.
    // `change_` stays visible afterwards, and so also marks that the change has begun.
    if (change_->isVisible() || bet <= 0 || total / bet < kBetsToGrowUp)
        return;
    change_->setVisible(true);
    change_->play("animation");
    after(kChangeSeconds, [this] {
        grown_->setVisible(true);
        chick_->setVisible(false);
    });
}
