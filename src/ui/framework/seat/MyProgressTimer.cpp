/*
 * Colours a turn's ring once a second and runs a spark in step with it. `progressToTime` starts a
 * turn, `tick` advances it and `stop` ends it.
 */
#include "ui/framework/seat/MyProgressTimer.h"

namespace {

constexpr int kWarningTick = 11;
constexpr float kDecorationSeconds = 3.3F;

} // namespace

void MyProgressTimer::setUp()
{
    every("tick", 1, [this](float) { tick(); });
}

void MyProgressTimer::progressToTime(float duration, Color from, Color to)
{
    // The floor keeps the divisions by `totalTime_` away from zero.
    totalTime_ = std::max(duration, 0.1F);
    elapsed_ = 0;
    from_ = from;
    to_ = to;
    setColor(from);
    decorate();
}

void MyProgressTimer::setNewSprite(Picture picture)
{
    setPicture(std::move(picture));
    if (decoration_)
        decorate();
}

void MyProgressTimer::stop()
{
    stopAllActions();
    setVisible(false);
    setPercent(0);
    elapsed_ = -1;
    removeChild(std::exchange(decoration_, nullptr));
}

void MyProgressTimer::decorate()
{
    removeChild(decoration_);
    decoration_ = add<SkeletalAnimation>({.at = center()}, "timer/circle_timer.json", "timer/circle_timer.atlas");
    decoration_->setTimeScale(kDecorationSeconds / totalTime_);
    decoration_->play(width() > height() ? "animation1" : "animation");
    // Joins the animation at the turn's present point: at 75 percent left, 0.825 of its 3.3
    // seconds.
    decoration_->seek(kDecorationSeconds * (1 - percent() / 100));
}

void MyProgressTimer::tick()
{
    if (elapsed_ < 0 || !isVisible() || percent() <= 0)
        return;
    // For 30 seconds, tick 10 gives 0.67, so red is two thirds across; tick 20 gives 1.33, so red
    // is done and green a third across.
    const float halves = static_cast<float>(++elapsed_) / (totalTime_ / 2);
    setColor(
        {mix(from_, to_, std::min(halves, 1.0F)).r, mix(from_, to_, std::clamp(halves - 1, 0.0F, 1.0F)).g, from_.b});
    if (elapsed_ == kWarningTick && onWarning_)
        onWarning_();
}
