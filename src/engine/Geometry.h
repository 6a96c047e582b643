#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

/// Lengths are design units. The origin is bottom left, y points up, and angles are degrees clockwise.
namespace engine {

struct Vec2 {
    constexpr Vec2() = default;
    /// Takes any numbers, so that `{x, 20 * row}` needs no casts.
    template <class X, class Y>
    constexpr Vec2(X x, Y y) requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y> : x(static_cast<float>(x)),
                                                                                           y(static_cast<float>(y))
    {}

    float length() const;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    bool operator==(const Vec2&) const = default;

    float x = 0;
    float y = 0;
};

struct Size {
    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W width, H height) requires std::is_arithmetic_v<W> && std::is_arithmetic_v<H>
        : width(static_cast<float>(width)), height(static_cast<float>(height))
    {}

    /// The point at these fractions of the width and the height.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    bool operator==(const Size&) const = default;

    float width = 0;
    float height = 0;
};

struct Rect {
    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : origin(origin), size(size) {}
    template <class X, class Y, class W, class H>
    constexpr Rect(X x, Y y, W width, H height) : origin(x, y), size(width, height)
    {}

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }
    constexpr bool empty() const { return size.empty(); }

    /// Edges count as inside.
    bool contains(Vec2 point) const;
    bool intersects(const Rect& other) const { return !intersection(other).empty(); }
    Rect intersection(const Rect& other) const;
    Rect united(const Rect& other) const;
    bool operator==(const Rect&) const = default;

    Vec2 origin;
    Size size;
};

/// Distances from the four edges.
struct Insets {
    static constexpr Insets all(float value) { return {value, value, value, value}; }
    bool operator==(const Insets&) const = default;

    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

namespace anchors {
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5F, 0}, kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5F}, kCenter{0.5F, 0.5F}, kRight{1, 0.5F};
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5F, 1}, kTopRight{1, 1};
} // namespace anchors

struct Color {
    static constexpr Color hex(std::uint32_t rgb)
    {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
    }
    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> parse(std::string_view text);

    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    Color operator*(Color other) const;
    bool operator==(const Color&) const = default;

    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
};

namespace colors {
inline constexpr Color kWhite{255, 255, 255}, kBlack{0, 0, 0}, kGray{166, 166, 166}, kClear{0, 0, 0, 0};
inline constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0};
} // namespace colors

/// Exactly `from` at 0 and exactly `to` at 1.
constexpr float mix(float from, float to, float t)
{
    return from * (1 - t) + to * t;
}
constexpr Vec2 mix(Vec2 from, Vec2 to, float t)
{
    return {mix(from.x, to.x, t), mix(from.y, to.y, t)};
}
Color mix(Color from, Color to, float t);

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The smallest upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;
    /// Nothing when a scale is 0.
    std::optional<Transform> inverse() const;
    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const;
    /// Scales, then turns, then moves.
    static Transform of(Vec2 offset, float degrees = 0, Vec2 scale = {1, 1});

    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};

} // namespace engine
