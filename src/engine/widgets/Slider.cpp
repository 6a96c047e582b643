/*
 * Shows a percentage as a knob on a partly filled track and lets a touch set it. handleTouch()
 * turns the finger's place into a percentage, and setPercent() stores it for the next draw().
 */
#include "engine/widgets/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

Slider::Slider(Picture track, Picture fill, Picture knob)
    : ImageView(std::move(track)), fill_(std::move(fill)), knob_(std::move(knob))
{
    setTouchable(true);
}

void Slider::setPercent(int percent)
{
    percent_ = std::clamp(percent, 0, 100);
    invalidate();
}

Rect Slider::knobRect() const
{
    // On a track 200 wide, 25 percent puts the knob's middle at x = 50.
    return {size().at({percent_ / 100.0, 0.5}) - knob_.size().center(), knob_.size()};
}

bool Slider::covers(Vec2 world) const
{
    // The knob overhangs the track, and counts wherever its middle is not clipped away.
    return hitTest(world) || (knobRect().contains(toLocal(world)) &&
                              hitTest(toWorld(size().at({std::clamp(percent_, 1, 99) / 100.0, 0.5}))));
}

void Slider::handleTouch(TouchPhase phase)
{
    if ((phase != TouchPhase::Began && phase != TouchPhase::Moved) || width() <= 0)
        return;
    const float fraction = std::clamp(toLocal(touch().position).x / width(), 0.0F, 1.0F);
    const int percent = static_cast<int>(std::lround(fraction * 100));
    // Small moves within one percent do not call the handler.
    if (percent == percent_)
        return;
    setPercent(percent);
    fire(onChange_, percent);
}

void Slider::draw(Canvas& canvas)
{
    drawFilling(canvas, picture(), enabledTint());
    drawPart(canvas, fill_, static_cast<float>(percent_) / 100);
    canvas.drawPicture(knob_, knobRect(), {.color = enabledTint()});
}

} // namespace engine
