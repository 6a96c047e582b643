/*
 * Does the arithmetic for placing, clipping, hit-testing and tinting. Rectangles are kept as
 * origin and size, so results are worked out from edges and turned back into sizes. Transforms
 * chain by multiplication and are undone by inverse, which may have no answer.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace engine {

float Vec2::length() const
{
    return std::hypot(x, y);
}

bool Rect::contains(Vec2 point) const
{
    return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
}

Rect Rect::intersection(const Rect& other) const
{
    const float x = std::max(left(), other.left());
    const float y = std::max(bottom(), other.bottom());
    // Rectangles that lie apart get a size of 0, not a negative one: spans 0 to 10 and 20 to 30
    // give width 0 at 20.
    return {x, y, std::max(0.F, std::min(right(), other.right()) - x), std::max(0.F, std::min(top(), other.top()) - y)};
}

Rect Rect::united(const Rect& other) const
{
    // An empty rectangle still counts with its position, and so can stretch the result.
    const float x = std::min(left(), other.left());
    const float y = std::min(bottom(), other.bottom());
    return {x, y, std::max(right(), other.right()) - x, std::max(top(), other.top()) - y};
}

std::optional<Color> Color::parse(std::string_view text)
{
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return {};
    std::uint32_t value = 0;
    const char* const end = text.data() + text.size();
    // Parsing must reach the end, so a stray character anywhere makes the whole text invalid.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        return {};
    // With alpha, the colour sits above the lowest byte: "#ff000080" gives ff0000 and alpha 0x80.
    return text.size() == 7 ? hex(value) : hex(value >> 8).withAlpha(static_cast<std::uint8_t>(value));
}

Color Color::operator*(Color other) const
{
    // Adding 127 rounds to the nearest value, and 255 leaves the other factor unchanged.
    const auto times = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
    return {times(r, other.r), times(g, other.g), times(b, other.b), times(a, other.a)};
}

Color mix(Color from, Color to, float t)
{
    const auto channel = [t](float x, float y) {
        // Clamped because t outside 0 to 1 can leave the range of a byte.
        return static_cast<std::uint8_t>(std::clamp(std::lround(mix(x, y, t)), 0L, 255L));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

Rect Transform::apply(const Rect& rect) const
{
    // The mapped sides as vectors; their negative parts lead from the mapped origin to the lowest
    // corner. A 4 by 2 rectangle at 0, 0 turned by 90 degrees has sides (0, -4) and (2, 0), so it
    // becomes 2 by 4 at (0, -4).
    const Vec2 across{a * rect.size.width, b * rect.size.width};
    const Vec2 up{c * rect.size.height, d * rect.size.height};
    const Vec2 toLowest{std::min(across.x, 0.F) + std::min(up.x, 0.F), std::min(across.y, 0.F) + std::min(up.y, 0.F)};
    return {apply(rect.origin) + toLowest, {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

std::optional<Transform> Transform::inverse() const
{
    const float det = a * d - b * c;
    // Also refuses a determinant that is infinite, not a number or too tiny to divide by
    // accurately.
    if (!std::isnormal(det))
        return {};
    return Transform{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Transform Transform::operator*(const Transform& inner) const
{
    // Applying the product equals applying inner and then this, so the inner offset is itself
    // scaled and turned.
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
}

Transform Transform::of(Vec2 offset, float degrees, Vec2 scale)
{
    if (degrees == 0)
        return {scale.x, 0, 0, scale.y, offset.x, offset.y};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // The minus sign makes positive angles clockwise with y pointing up: 90 degrees takes (1, 0)
    // to (0, -1).
    return {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, offset.x, offset.y};
}

} // namespace engine
