/*
 * Turns masks of 8-bit coverage into coloured images, with or without an outline. A caller fills a
 * mask through `row`, may derive a thicker one with `widened`, and paints either one alone or the
 * first over the second. Each of these steps returns a new object and leaves its source unchanged.
 */
#include "engine/text/Coverage.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kFull = 255;

/// One pixel of a round brush.
struct Bristle {
    std::ptrdiff_t offset;
    /// How far it lies inside the rim, in 255ths of a pixel.
    int depth;
};

// Depth runs below 0, down to -1, to give the rim a soft edge. With radius 2, the pixel at (2, 1)
// is 2.24 away and gets -60, so a full centre leaves 255 - 60 = 195 there.
std::vector<Bristle> roundBrush(float radius, int rowLength)
{
    std::vector<Bristle> brush;
    const int reach = static_cast<int>(std::ceil(radius));
    for (int y = -reach; y <= reach; ++y)
        for (int x = -reach; x <= reach; ++x)
            if (const float depth = radius - Vec2(x, y).length(); depth > -1)
                brush.push_back({y * rowLength + x, static_cast<int>(depth * kFull)});
    return brush;
}

} // namespace

Coverage::Coverage(int width, int height)
    : width_(width), height_(height), values_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
{}

Coverage Coverage::widened(float radius) const
{
    const std::vector<Bristle> brush = roundBrush(radius, width_);
    // The copy keeps the full inner pixels that the loop skips. Reading only `values_` stops the
    // growth from feeding on itself.
    Coverage wide = *this;
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const std::uint8_t* here = values_.data() + i;
        if (*here == 0 || (here[-1] & here[1] & here[-width_] & here[width_]) == kFull)
            continue; // only the rim of the shape needs the brush
        std::uint8_t* centre = wide.values_.data() + i;
        // A pixel that is partly covered has the shape's edge that much farther in.
        for (const Bristle& bristle : brush)
            if (const int value = bristle.depth + *here; value > centre[bristle.offset])
                centre[bristle.offset] = static_cast<std::uint8_t>(std::min(value, kFull));
    }
    return wide;
}

Image Coverage::painted(Color color) const
{
    Image image{width_, height_, std::vector<Color>(values_.size(), color)};
    for (std::size_t i = 0; i < values_.size(); ++i)
        image.pixels[i].a = static_cast<std::uint8_t>(values_[i] * color.a / kFull);
    return image;
}

Image Coverage::paintedOver(Color color, const Coverage& under, Color underColor) const
{
    Image image = under.painted(underColor);
    for (std::size_t i = 0; i < values_.size(); ++i) {
        if (values_[i] == 0)
            continue;
        Color& pixel = image.pixels[i];
        const float top = static_cast<float>(values_[i] * color.a) / kFull;
        // Coverage, not alpha, hides the lower shape, so a translucent letter does not show its
        // outline through. With coverage 51 and two opaque colours, this is 51 + 204 = 255, and
        // the share is 0.2.
        const float both = top + static_cast<float>(pixel.a * (kFull - values_[i])) / kFull;
        pixel = mix(pixel, color, both > 0 ? top / both : 0).withAlpha(static_cast<std::uint8_t>(both));
    }
    return image;
}

} // namespace engine
