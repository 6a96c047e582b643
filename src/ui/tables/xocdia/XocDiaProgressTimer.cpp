#include "ui/tables/xocdia/XocDiaProgressTimer.h"

#include <algorithm>
#include <cmath>

namespace {

/// Rounded, for steps such as 34.8 do not add up exactly.
std::uint8_t channel(float value)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0F, 255.0F)));
}

} // namespace

void ColourRun::start(float seconds, Color from, Color to)
{
    total_ = seconds;
    elapsed_ = 0;
    from_ = from;
    // A run of 0 s comes with a ring already empty, which stops the ticks before a step is applied.
    const float half = std::max(seconds * 0.5F, 0.001F);
    redStep_ = (static_cast<float>(to.r) - static_cast<float>(from.r)) / half;
    greenStep_ = (static_cast<float>(to.g) - static_cast<float>(from.g)) / half;
    red_ = from.r;
    green_ = from.g;
}

std::optional<Color> ColourRun::tick(float elapsed)
{
    if (!running())
        return std::nullopt;
    if (elapsed_ < total_ - total_ * 0.5F)
        red_ += redStep_;
    else
        green_ += greenStep_;
    elapsed_ += elapsed;
    return Color{channel(red_), channel(green_), from_.b};
}

XocDiaProgressTimer::XocDiaProgressTimer(Picture picture) : RadialProgress(std::move(picture))
{
    setClockwise(false);
    every("colour", 1.0F, [this](float elapsed) { onColourTick(elapsed); });
}

void XocDiaProgressTimer::progressToTime(float seconds, Color from, Color to)
{
    setColor(from);
    run_.start(seconds, from, to);
}

void XocDiaProgressTimer::onColourTick(float elapsed)
{
    // A hidden or empty ring keeps its colour.
    if (!run_.running() || !isVisible() || percent() <= 0)
        return;
    if (const std::optional<Color> tint = run_.tick(elapsed))
        setColor(*tint);
}
