#include "engine/graphics/Damage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr std::size_t kMostRectangles = 24;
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
    std::vector<Rect> joined;
    for (const Rect& area : areas_) {
        Rect rect = wholePixelsAround(area).intersection(bounds);
        if (rect.empty())
            continue;
        // Joining one pair can make the result touch another.
        for (auto other = joined.begin(); other != joined.end();) {
            if (rect.intersects(*other) || wasteOfJoining(rect, *other) <= 0) {
                rect = rect.united(*other);
                joined.erase(other);
                other = joined.begin();
            } else {
                ++other;
            }
        }
        joined.push_back(rect);
    }
    while (joined.size() > kMostRectangles) {
        std::pair<std::size_t, std::size_t> cheapest;
        float least = std::numeric_limits<float>::max();
        for (std::size_t one = 0; one < joined.size(); ++one) {
            for (std::size_t other = one + 1; other < joined.size(); ++other) {
                if (const float waste = wasteOfJoining(joined[one], joined[other]); waste < least) {
                    least = waste;
                    cheapest = {one, other};
                }
            }
        }
        joined[cheapest.first] = joined[cheapest.first].united(joined[cheapest.second]);
        joined.erase(joined.begin() + static_cast<std::ptrdiff_t>(cheapest.second));
    }
    return joined;
}

} // namespace engine
