/*
 * Turns a percentage into the polygon of the picture that shows, in unit coordinates with y
 * upwards. The actions change the percentage over time through `setPercent`, and the next draw
 * builds the polygon anew from it.
 */
#include "engine/nodes/Progress.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kFull = 100;

/// Where a hand that has gone `turns` from twelve o'clock meets the edge of the unit square.
Vec2 edgePoint(float turns)
{
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 hand{std::sin(angle), std::cos(angle)};
    // Dividing by twice the longer side puts the point on the edge: an eighth of a turn, (0.71,
    // 0.71), becomes (0.5, 0.5) from the centre, the top right corner.
    return anchors::kCenter + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

Action progressing(float seconds, std::optional<float> from, float to)
{
    return timed(seconds, [from, to](Node& node) {
        auto* progress = dynamic_cast<Progress*>(&node);
        // Without `from`, the start is read when the action meets its node, not when it is made.
        return [progress, start = from.value_or(progress ? progress->percent() : 0), to](float t) {
            if (progress)
                progress->setPercent(mix(start, to, t));
        };
    });
}

} // namespace

void Progress::setPercent(float percent)
{
    // NaN fails the comparison and becomes 0.
    const float held = percent > 0 ? std::min(percent, kFull) : 0;
    if (std::exchange(percent_, held) != held)
        invalidate();
}

Action progressTo(float seconds, float percent)
{
    return progressing(seconds, {}, percent);
}

Action progressFromTo(float seconds, float from, float to)
{
    return progressing(seconds, from, to);
}

void RadialProgress::setClockwise(bool clockwise)
{
    clockwise_ = clockwise;
    invalidate();
}

void RadialProgress::draw(Canvas& canvas)
{
    const float turns = percent() / kFull;
    const float direction = clockwise_ ? 1 : -1;
    std::vector<Vec2> fan{anchors::kCenter, anchors::kTop};
    // Corners that the hand has passed must be points of the fan, or its edge would cut across
    // them. At 30 per cent only 0.125 is.
    for (const float corner : {0.125F, 0.375F, 0.625F, 0.875F})
        if (corner < turns)
            fan.push_back(edgePoint(direction * corner));
    fan.push_back(edgePoint(direction * turns));
    canvas.drawFan(picture(), {{}, picture().size()}, fan, paint());
}

void BarProgress::draw(Canvas& canvas)
{
    const float part = percent() / kFull;
    // From the right at 25 per cent, x runs from 0.75 to 1 and y from 0 to 1.
    const Vec2 low{from_ == From::Right ? 1 - part : 0, from_ == From::Top ? 1 - part : 0};
    const Vec2 high{from_ == From::Left ? part : 1, from_ == From::Bottom ? part : 1};
    const Vec2 fan[] = {low, {high.x, low.y}, high, {low.x, high.y}};
    canvas.drawFan(picture(), {{}, picture().size()}, fan, paint());
}

} // namespace engine
