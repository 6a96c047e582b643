#include "engine/graphics/Damage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr std::size_t kMostRectangles = 24;
/// Beyond this many, the areas are drawn as one.
constexpr std::size_t kMostAreas = 400;
/// A pixel around each area, for what filtering and rounding let spill over its edges.
constexpr float kMargin = 1;

float surface(const Rect& rect)
{
    return rect.size.width * rect.size.height;
}

Rect wholePixelsAround(const Rect& area)
{
    const float left = std::floor(area.left() - kMargin);
    const float bottom = std::floor(area.bottom() - kMargin);
    return {left, bottom, std::ceil(area.right() + kMargin) - left, std::ceil(area.top() + kMargin) - bottom};
}

/// What drawing the two as one costs beyond drawing each.
float wasteOfJoining(const Rect& one, const Rect& other)
{
    return surface(one.united(other)) - surface(one) - surface(other) + surface(one.intersection(other));
}

} // namespace

void Damage::add(const Rect& area)
{
    if (!area.empty() && !whole_)
        areas_.push_back(area);
}

void Damage::add(const Damage& other)
{
    whole_ = whole_ || other.whole_;
    for (const Rect& area : other.areas_)
        add(area);
}

std::vector<Rect> Damage::rectangles(const Rect& bounds) const
{
    if (whole_)
        return bounds.empty() ? std::vector<Rect>() : std::vector{bounds};
    // Where very many things change, one rectangle around them all is cheaper than sorting them out.
    if (areas_.size() > kMostAreas) {
        Rect around = areas_.front();
        for (const Rect& area : areas_)
            around = around.united(area);
        const Rect rect = wholePixelsAround(around).intersection(bounds);
        return rect.empty() ? std::vector<Rect>() : std::vector{rect};
    }
    std::vector<Rect> joined;
    for (const Rect& area : areas_) {
        const Rect rect = wholePixelsAround(area).intersection(bounds);
        if (rect.empty())
            continue;
        // It joins the rectangle that grows least by it, if that costs nothing or there are enough already.
        auto cheapest = joined.end();
        float least = std::numeric_limits<float>::max();
        for (auto other = joined.begin(); other != joined.end(); ++other) {
            if (const float waste = wasteOfJoining(rect, *other); waste < least) {
                least = waste;
                cheapest = other;
            }
        }
        if (cheapest != joined.end() && (least <= 0 || joined.size() >= kMostRectangles))
            *cheapest = cheapest->united(rect);
        else
            joined.push_back(rect);
    }
    // Rectangles that grew into each other are drawn as one where that draws no more pixels than the two.
    for (bool merged = true; merged;) {
        merged = false;
        for (auto one = joined.begin(); one != joined.end() && !merged; ++one) {
            for (auto other = one + 1; other != joined.end(); ++other) {
                if (surface(one->united(*other)) <= surface(*one) + surface(*other)) {
                    *one = one->united(*other);
                    joined.erase(other);
                    merged = true;
                    break;
                }
            }
        }
    }
    return joined;
}

} // namespace engine
