/*
 * Turns a tree of nodes and the pictures they draw into textured fans in target pixels, which go
 * to the renderer. For each node the transform and tints are set up, the node draws itself and its
 * children, and the outer state is put back. Pictures end up as quads or fans, whose corners are
 * also counted to the area that the node covers. That area flows up from child to parent, and the
 * areas of nodes that had asked for a new picture are gathered as changes. Further transforms and
 * clips last only while their callback runs, so they nest.
 */
#include "engine/graphics/Canvas.h"

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// The longer of the two transformed unit axes, so an uneven scale counts by its larger side.
float scaleOf(const Transform& transform)
{
    return std::max(std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d));
}

/// The level of a texture for a part that is drawn at that size. Where a pixel spans many of the picture's, both ways,
/// plain filtering would skip some.
int levelFor(const Transform& toPixels, Size drawn, Size source)
{
    // Down to a little under half its size, a level is still sharper than the next.
    constexpr float kReduction = 2.3F;
    // Adding both parts of an axis gives at least its true length, so a turned picture gets a
    // sharper level rather than a blurred one.
    Size spanned((std::abs(toPixels.a) + std::abs(toPixels.b)) * drawn.width * kReduction,
                 (std::abs(toPixels.c) + std::abs(toPixels.d)) * drawn.height * kReduction);
    int level = 0;
    // Each level doubles what the drawn size can span. A region of 400 by 400 drawn on 100 by 100
    // pixels starts at 230, which is too little, and reaches 460 at level 1, where it stops.
    for (; level + 1 < Texture::kLevels && spanned.width < source.width && spanned.height < source.height; ++level)
        spanned = spanned * 2;
    return level;
}

/// Where in the texture the point lies that is at `fraction` of the drawn rectangle.
Vec2 sourceOf(const Texture& texture, const Rect& region, Vec2 fraction, const Paint& paint)
{
    // Fractions count from the bottom left but textures from the top left, so it is the unflipped
    // picture that needs its y turned round.
    const Vec2 fromTopLeft{paint.flipX ? 1 - fraction.x : fraction.x, paint.flipY ? fraction.y : 1 - fraction.y};
    const Vec2 pixel = region.origin + region.size.at(fromTopLeft);
    return {std::clamp(pixel.x / texture.size().width, 0.F, 1.F),
            std::clamp(pixel.y / texture.size().height, 0.F, 1.F)};
}

/// The four edges of a length that is cut in three. Ends that do not fit shrink in proportion.
std::array<float, 4> cuts(float length, float first, float last)
{
    // With a length of 10 and ends of 8 and 12, the factor is 0.5 and the edges are 0, 4, 4 and
    // 10. Two ends of zero never get to the division unless the length is negative.
    const float shrink = first + last > length ? length / (first + last) : 1;
    return {0, first * shrink, length - last * shrink, length};
}

/// A fan that fills less of the rectangle around it than this is covered in bands of it.
constexpr float kLeastFilled = 0.75F;
// In a box of 100 by 100, a square turned by 45 degrees gets bands 50, 100, 100 and 50 wide, which
// is three quarters of the box.
constexpr int kBands = 4;

/// The surface of a fan of points that go round in order.
float surfaceOf(std::span<const Vertex> corners)
{
    float twice = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 one = corners[i].position;
        const Vec2 next = corners[(i + 1) % corners.size()].position;
        // The sum of cross products is twice the surface, with a sign that depends on the
        // direction in which the points go round.
        twice += one.x * next.y - next.x * one.y;
    }
    return std::abs(twice) / 2;
}

/// How far across a convex fan reaches between two heights: its points between them and where its sides cross them.
std::pair<float, float> spanBetween(std::span<const Vertex> corners, float low, float high)
{
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    const auto take = [&](float x) {
        left = std::min(left, x);
        right = std::max(right, x);
    };
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 one = corners[i].position;
        const Vec2 next = corners[(i + 1) % corners.size()].position;
        if (one.y >= low && one.y <= high)
            take(one.x);
        // A side counts only if its ends lie strictly on either side of the height, which also
        // rules out a division by zero for level sides. From (0, 0) to (10, 20), the height 5 is
        // crossed at x = 2.5.
        for (const float y : {low, high})
            if ((one.y - y) * (next.y - y) < 0)
                take(one.x + (next.x - one.x) * (y - one.y) / (next.y - one.y));
    }
    return {left, right};
}

// An empty rectangle still has an origin, and a plain union would stretch to it.
Rect unitedUnlessEmpty(const Rect& one, const Rect& other)
{
    if (one.empty())
        return other;
    return other.empty() ? one : one.united(other);
}

} // namespace

Canvas::Canvas(Renderer& renderer, const Transform& worldToPixels, const Rect& area)
    : renderer_(renderer), state_{worldToPixels}, clip_(area), worldScale_(scaleOf(worldToPixels))
{
    // The renderer keeps a clip of its own, which has to change together with clip_, here and in
    // clipped().
    renderer_.setClip(clip_);
}

void Canvas::drawNode(Node& node)
{
    if (!node.visible_)
        return;
    // Cleared first: a node may ask again while it is drawn, for the next frame.
    const bool changed = std::exchange(node.changed_, false);
    // Starts empty, so that it gathers just this node and what is below it. The outer area is
    // joined in again at the end.
    const Rect outerCovered = std::exchange(covered_, {});
    if (node.coveredInParts_)
        node.coveredParts_.clear();
    // Without parts of its own, a node gets null here, so its pieces do not land in the list of
    // the node above.
    std::vector<Rect>* const outerParts = std::exchange(parts_, node.coveredInParts_ ? &node.coveredParts_ : nullptr);
    const State outer = state_;
    state_.toPixels = outer.toPixels * node.transformToParent();
    state_.tint = outer.tintForChildren * node.tint_;
    // Colour and opacity are passed on separately. A node that holds one back also holds back what
    // came from its ancestors, as children then start from white or from 255.
    state_.tintForChildren =
        (node.passesColor_ ? state_.tint : colors::kWhite).withAlpha(node.passesOpacity_ ? state_.tint.a : 255);
    if (node.clips_)
        clipped(*node.clipArea(), [&] { node.drawWithChildren(*this); });
    else
        node.drawWithChildren(*this);
    state_ = outer;
    parts_ = outerParts;
    node.covered_ = covered_;
    // Comes after covered_ has been stored, so that the node's new place is known.
    if (changed)
        node.addCoveredTo(changes_);
    // The flag was cleared above, so if it is set now, the node asked again while being drawn. Its
    // area goes to the stage instead of this picture's changes.
    if (node.changed_ && node.stage_)
        node.addCoveredTo(node.stage_->damage_);
    covered_ = unitedUnlessEmpty(outerCovered, covered_);
}

void Canvas::cover(std::span<const Vertex> corners)
{
    Rect area(corners.front().position, {});
    for (const Vertex& corner : corners)
        area = area.united({corner.position, {}});
    const Rect shown = area.intersection(clip_);
    covered_ = unitedUnlessEmpty(covered_, shown);
    if (!parts_ || shown.empty())
        return;
    // An upright rectangle fills its whole box and is kept as one piece, while a square turned by
    // 45 degrees fills half of it and goes on to the bands.
    if (surfaceOf(corners) > kLeastFilled * area.size.width * area.size.height) {
        parts_->push_back(shown);
        return;
    }
    // A turned piece fills little of the rectangle around it, so it is covered by bands that follow its sides.
    for (int band = 0; band < kBands; ++band) {
        const float low = area.bottom() + area.size.height * static_cast<float>(band) / kBands;
        const float high = area.bottom() + area.size.height * static_cast<float>(band + 1) / kBands;
        const auto [left, right] = spanBetween(corners, low, high);
        if (const Rect part = Rect(left, low, right - left, high - low).intersection(clip_); !part.empty())
            parts_->push_back(part);
    }
}

bool Canvas::shows(const Rect& rect) const
{
    return state_.tint.a > 0 && state_.toPixels.apply(rect).intersects(clip_);
}

float Canvas::pixelsPerUnit() const
{
    return scaleOf(state_.toPixels);
}

Color Canvas::vertexColor(const Paint& paint) const
{
    // An alpha of 0 makes the blending in Batch::submit keep the target whole and add the colour,
    // so one blend mode serves both kinds of paint.
    const Color color = state_.tint * paint.color;
    // With alpha multiplied in, light that covers nothing is simply a colour with no alpha.
    return (color * Color{color.a, color.a, color.a}).withAlpha(paint.additive ? 0 : color.a);
}

void Canvas::drawQuad(Texture& texture, const Rect& region, const Rect& rect, const Paint& paint)
{
    if (!shows(rect))
        return;
    const Color color = vertexColor(paint);
    const Vec2 low = sourceOf(texture, region, anchors::kBottomLeft, paint);
    const Vec2 high = sourceOf(texture, region, anchors::kTopRight, paint);
    // The corners go round in order, as both the fan and the sum in surfaceOf() need.
    const Vertex corners[] = {
        {state_.toPixels.apply(rect.origin), color, low},
        {state_.toPixels.apply(Vec2(rect.right(), rect.bottom())), color, {high.x, low.y}},
        {state_.toPixels.apply(Vec2(rect.right(), rect.top())), color, high},
        {state_.toPixels.apply(Vec2(rect.left(), rect.top())), color, {low.x, high.y}},
    };
    cover(corners);
    renderer_.addFan(texture, levelFor(state_.toPixels, rect.size, region.size), corners);
}

void Canvas::fill(const Rect& rect, Color color)
{
    drawQuad(renderer_.white(), {0, 0, 1, 1}, rect, {color});
}

void Canvas::drawPicture(const Picture& picture, const Rect& rect, const Paint& paint)
{
    if (!picture.empty())
        drawQuad(*picture.texture(), picture.region(), rect, paint);
}

void Canvas::drawNineSlice(const Picture& picture, const Rect& rect, const Insets& insets, const Paint& paint)
{
    if (picture.empty() || rect.empty())
        return;
    const Rect& region = picture.region();
    const float density = picture.density();
    // Everything is counted from the picture's top left. At least a pixel is left to stretch.
    const auto sourceX = cuts(region.size.width - 1, insets.left * density, insets.right * density);
    const auto sourceY = cuts(region.size.height - 1, insets.top * density, insets.bottom * density);
    const auto targetX = cuts(rect.size.width, insets.left, insets.right);
    const auto targetY = cuts(rect.size.height, insets.top, insets.bottom);
    const auto cell = [](const auto& xs, const auto& ys, std::size_t column, std::size_t row) {
        return Rect(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
    };
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            Rect source = cell(sourceX, sourceY, column, row);
            // The last column and row move on by the pixel that the middle ones gain.
            source.origin += region.origin + Vec2(column == 2, row == 2);
            source.size = {source.size.width + (column == 1), source.size.height + (row == 1)};
            Rect target = cell(targetX, targetY, column, row);
            // Cells count down from the top but the target's y goes up. In a rectangle from 0 to
            // 100, a top row of 10 starts at 90. Flipping swaps the places of the cells here, and
            // drawQuad() flips the picture inside each.
            target.origin = {paint.flipX ? rect.right() - target.right() : rect.left() + target.left(),
                             paint.flipY ? rect.bottom() + target.bottom() : rect.top() - target.top()};
            drawQuad(*picture.texture(), source, target, paint);
        }
    }
}

void Canvas::drawFan(const Picture& picture, const Rect& rect, std::span<const Vec2> points, const Paint& paint)
{
    if (picture.empty() || !shows(rect))
        return;
    std::vector<Vertex> corners;
    // The same fraction gives both the place and the source, so the picture is cut out and not
    // distorted.
    for (const Vec2 point : points)
        corners.push_back({state_.toPixels.apply(rect.origin + rect.size.at(point)), vertexColor(paint),
                           sourceOf(*picture.texture(), picture.region(), point, paint)});
    // cover() reads the first corner, so an empty fan has to stop here.
    if (corners.empty())
        return;
    cover(corners);
    renderer_.addFan(*picture.texture(), levelFor(state_.toPixels, rect.size, picture.region().size), corners);
}

void Canvas::drawSharp(const Picture& picture, Vec2 bottomLeft, const Paint& paint)
{
    constexpr float kScaleTolerance = 1e-3F;
    const Transform outer = state_.toPixels;
    // The second sign differs because y goes up in the node and down in pixels. At any other scale
    // the picture is drawn without being moved.
    const bool pixelForPixel = std::abs(outer.a - picture.density()) < kScaleTolerance &&
                               std::abs(outer.d + picture.density()) < kScaleTolerance;
    if (pixelForPixel) {
        const Vec2 corner = outer.apply(bottomLeft);
        // Shifts by half a pixel at most: a corner at 10.3 moves to 10.
        state_.toPixels.tx += std::round(corner.x) - corner.x;
        state_.toPixels.ty += std::round(corner.y) - corner.y;
    }
    drawPicture(picture, {bottomLeft, picture.size()}, paint);
    state_.toPixels = outer;
}

void Canvas::transformed(const Transform& transform, const std::function<void()>& content)
{
    const Transform outer = std::exchange(state_.toPixels, state_.toPixels * transform);
    content();
    state_.toPixels = outer;
}

void Canvas::clipped(const Rect& rect, const std::function<void()>& content)
{
    const Rect inner = clip_.intersection(state_.toPixels.apply(rect));
    // If less than a whole pixel is left either way, the content is not run at all.
    if (rect.empty() || !(inner.size.width >= 1 && inner.size.height >= 1))
        return;
    const Rect outer = std::exchange(clip_, inner);
    renderer_.setClip(inner);
    content();
    clip_ = outer;
    renderer_.setClip(outer);
}

void Canvas::masked(const std::function<void()>& mask, bool inverted, const std::function<void()>& content)
{
    const auto untintedMask = [&] {
        // Keeps the transform alone, so the node's tint and opacity do not weaken the mask. They
        // still apply to the content.
        const State outer = std::exchange(state_, {state_.toPixels});
        mask();
        state_ = outer;
    };
    renderer_.drawMasked(untintedMask, inverted, content);
}

} // namespace engine
