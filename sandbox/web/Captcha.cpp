/*
 * Draws digits as tilted pen strokes, lays three faint waves over them and writes the result as a
 * PNG without an image library. Each digit is a list of points about the origin, which is turned,
 * moved to its place and drawn segment by segment on a Sheet. The Sheet keeps one palette index a
 * pixel, and toPng packs these four to a byte and wraps them in chunks with their checksums.
 */
#include "sandbox/web/Captcha.h"

#include "sandbox/support/BigEndian.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sandbox {
namespace {

constexpr int kWidth = 151, kHeight = 87;
/// Four shades from paper to ink, as RGB.
constexpr std::string_view kPalette = "\xFF\xF6\xDC\xDA\xBE\xAD\x9F\x63\x62\x6B\x14\x20";
// Shades are indexes into the palette, from 0 to 3. Index 2 appears only on the soft edges of ink.
constexpr float kInk = 3, kFaint = 1;
constexpr float kDegree = std::numbers::pi_v<float> / 180;

struct Point {
    float x, y;
};
using Stroke = std::vector<Point>;

/// Part of an ellipse; angles grow clockwise from three o'clock.
Stroke arc(Point centre, Point radius, float from, float to)
{
    constexpr int kSteps = 16;
    Stroke points;
    for (int step = 0; step <= kSteps; ++step) {
        // The angle may run backwards, as from 275 to 180 in the 6, or past 360. It grows
        // clockwise because y points down.
        const float angle = std::lerp(from, to, static_cast<float>(step) / kSteps) * kDegree;
        points.push_back({centre.x + radius.x * std::cos(angle), centre.y + radius.y * std::sin(angle)});
    }
    return points;
}

// draw connects neighbouring points, so the end of head is joined to the start of tail by a
// straight line. The 2 uses this: its arc ends near (6.1, -3.4), and the join to (-8, 16) is its
// diagonal.
Stroke operator+(Stroke head, const Stroke& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

/// One pen stroke about the origin, 16 wide and 32 high.
Stroke digitStroke(char digit)
{
    switch (digit) {
    case '0': return arc({0, 0}, {8, 16}, 0, 180) + arc({0, 0}, {8, 16}, 180, 360);
    case '1': return {{-6, -10}, {2, -16}, {2, 16}};
    case '2': return arc({0, -8}, {7.5, 8}, 185, 395) + Stroke{{-8, 16}, {8, 16}};
    case '3': return arc({-1, -8.5}, {7.5, 7.5}, 205, 450) + arc({-1, 7.5}, {8.5, 8.5}, 270, 515);
    case '4': return {{4, 16}, {4, -16}, {-9, 7}, {9, 7}};
    case '5': return Stroke{{7, -16}, {-5, -16}} + arc({-1, 6}, {9, 10}, 230, 505);
    case '6': return arc({4, 6}, {12, 22}, 275, 180) + arc({0, 7}, {8, 9}, 180, 540);
    case '7': return {{-8, -16}, {8, -16}, {-3, 16}};
    case '8': return arc({0, -8.5}, {6.5, 7.5}, 90, 450) + arc({0, 7.5}, {8, 8.5}, 270, 630);
    // The 9, and any other character: the 6 turned by half a circle, with its centres negated and
    // its angles 180 less.
    default: return arc({-4, -6}, {12, 22}, 95, 0) + arc({0, -7}, {8, 9}, 0, 360);
    }
}

Stroke placed(Stroke points, Point at, float angle)
{
    const float sine = std::sin(angle), cosine = std::cos(angle);
    // The turn comes before the shift, so a digit tilts about its own centre. The braces build a
    // whole new Point before assigning, so both sums read the old x and y.
    for (Point& p : points)
        p = {at.x + p.x * cosine - p.y * sine, at.y + p.x * sine + p.y * cosine};
    return points;
}

Stroke wave(float middle, float phase)
{
    Stroke points;
    // The last point is at 152, beyond the last column, 150, so the line reaches the right edge.
    for (int x = 0; x < kWidth + 4; x += 4)
        points.push_back({float(x), middle + 7 * std::sin(phase + float(x) / 17)});
    return points;
}

float distanceToSegment(Point p, Point a, Point b)
{
    const Point span{b.x - a.x, b.y - a.y};
    // The lower bound avoids a division by zero when both points coincide, as they can where two
    // arcs meet.
    const float lengthSquared = std::max(span.x * span.x + span.y * span.y, 1e-6F);
    // Clamping measures to the nearer end when the point lies beyond the segment, which gives
    // strokes round ends.
    const float along = std::clamp(((p.x - a.x) * span.x + (p.y - a.y) * span.y) / lengthSquared, 0.F, 1.F);
    return std::hypot(p.x - a.x - along * span.x, p.y - a.y - along * span.y);
}

std::uint32_t crc32(const std::string& bytes)
{
    std::uint32_t crc = ~0U;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320U : 0);
    }
    return ~crc;
}

// The length counts the data alone, while the checksum covers the type too.
std::string chunk(const std::string& type, const std::string& data)
{
    return bigEndian32(static_cast<std::uint32_t>(data.size())) + type + data + bigEndian32(crc32(type + data));
}

/// A zlib stream of one uncompressed block.
std::string stored(const std::string& bytes)
{
    constexpr std::uint32_t kAdlerModulus = 65521;
    std::uint32_t low = 1, high = 0;
    for (const unsigned char byte : bytes) {
        low = (low + byte) % kAdlerModulus;
        high = (high + low) % kAdlerModulus;
    }
    const auto littleEndian16 = [](std::size_t n) { return std::string{char(n), char(n >> 8)}; };
    // The block's length has 16 bits and is followed by its complement, so the input may have at
    // most 65,535 bytes. Here it is 87 lines of 39, or 3,393.
    return "\x78\x01\x01" + littleEndian16(bytes.size()) + littleEndian16(~bytes.size()) + bytes +
           bigEndian32(high << 16 | low);
}

class Sheet {
public:
    void draw(const Stroke& points, float halfWidth, float shade)
    {
        const int reach = static_cast<int>(halfWidth) + 2;
        for (std::size_t i = 1; i < points.size(); ++i) {
            const Point a = points[i - 1], b = points[i];
            const int right = std::min(kWidth - 1, int(std::max(a.x, b.x)) + reach);
            const int bottom = std::min(kHeight - 1, int(std::max(a.y, b.y)) + reach);
            for (int y = std::max(0, int(std::min(a.y, b.y)) - reach); y <= bottom; ++y)
                for (int x = std::max(0, int(std::min(a.x, b.x)) - reach); x <= right; ++x) {
                    // At half width 2.2 a pixel is full up to a distance of 1.7 and untouched from
                    // 2.7 on. At distance 2 the cover is 0.7, and 0.7 * 3 rounds to shade 2.
                    const float cover = halfWidth + 0.5F - distanceToSegment({float(x), float(y)}, a, b);
                    // Taking the maximum keeps the darker shade, so a wave cannot lighten a digit
                    // and overlapping segments leave no seams.
                    shades_[y][x] = std::max(shades_[y][x], int(std::lround(std::min(cover, 1.F) * shade)));
                }
        }
    }

    /// Two bits a pixel and no compression, so that the size is the same whatever the digits.
    std::string toPng() const
    {
        std::string lines;
        for (const auto& row : shades_) {
            lines += '\0'; // no filter
            // The leftmost pixel takes the highest bits: shades 3, 0, 1, 2 give 0xC6. A shade
            // above 3 would spill into its neighbour.
            for (int x = 0; x < kWidth; x += 4)
                lines += static_cast<char>(row[x] << 6 | row[x + 1] << 4 | row[x + 2] << 2 | row[x + 3]);
        }
        // Two bits a sample, palette colour, then the standard compression and filter methods and
        // no interlacing.
        const std::string header = bigEndian32(kWidth) + bigEndian32(kHeight) + std::string{2, 3, 0, 0, 0};
        return "\x89PNG\r\n\x1A\n" + chunk("IHDR", header) + chunk("PLTE", std::string(kPalette)) +
               chunk("IDAT", stored(lines)) + chunk("IEND", "");
    }

private:
    // The spare columns let toPng read whole groups of four: the last one covers 148 to 151. draw
    // stops at 150, so they stay paper.
    int shades_[kHeight][kWidth + 3] = {};
};

} // namespace

std::string drawCaptcha(std::string_view digits, Random& random)
{
    const auto chance = [&](int low, int high) { return static_cast<float>(random.between(low, high)); };
    Sheet sheet;
    // Centres lie at 22, 49, 76, 103 and 130; a sixth digit would be centred off the sheet.
    Point place{22, 0};
    for (const char digit : digits) {
        place.y = chance(37, 50);
        sheet.draw(placed(digitStroke(digit), place, chance(-13, 13) * kDegree), 2.2F, kInk);
        place.x += 27;
    }
    for (const float middle : {16.F, 44.F, 72.F})
        sheet.draw(wave(middle, chance(0, 360) * kDegree), 0.7F, kFaint);
    return sheet.toPng();
}

} // namespace sandbox
