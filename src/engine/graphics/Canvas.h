#pragma once

#include "engine/Geometry.h"
#include "engine/graphics/Damage.h"
#include "engine/graphics/Picture.h"

#include <functional>
#include <span>
#include <vector>

namespace engine {

class Node;
class Renderer;
struct Vertex;

struct Paint {
    /// Multiplies, on top of the node's own colour and opacity.
    Color color;
    bool flipX = false;
    bool flipY = false;
    /// Adds light in place of covering.
    bool additive = false;
};

/// What a node draws on, in its own space. Consecutive pictures from one texture go out as one batch.
class Canvas {
public:
    /// `worldToPixels` leads to the target's pixels, counted from the top left; `area` is the part that may be drawn.
    Canvas(Renderer& renderer, const Transform& worldToPixels, const Rect& area);

    /// Draws a node with all that is below it, as a child of the one being drawn.
    void drawNode(Node& node);

    void fill(const Rect& rect, Color color = colors::kWhite);
    /// Stretches the picture over `rect`.
    void drawPicture(const Picture& picture, const Rect& rect, const Paint& paint = {});
    /// Keeps the corners, which `insets` measures in design units, and stretches the rest.
    void drawNineSlice(const Picture& picture, const Rect& rect, const Insets& insets, const Paint& paint = {});
    /// Draws the part of the stretched picture that a fan of triangles around the first point covers. The points are
    /// fractions of `rect`.
    void drawFan(const Picture& picture, const Rect& rect, std::span<const Vec2> points, const Paint& paint = {});
    /// Draws a picture that was made for `pixelsPerUnit` on whole pixels, so that it stays sharp.
    void drawSharp(const Picture& picture, Vec2 bottomLeft, const Paint& paint = {});

    /// These run `content` with a further transform, inside a rectangle, or through the alpha of what `mask` draws.
    void transformed(const Transform& transform, const std::function<void()>& content);
    void clipped(const Rect& rect, const std::function<void()>& content);
    void masked(const std::function<void()>& mask, bool inverted, const std::function<void()>& content);

    /// False if nothing inside the rectangle can be seen, so that work on it can be spared.
    bool shows(const Rect& rect) const;
    /// Real pixels per unit of the node being drawn, and per unit of the world.
    float pixelsPerUnit() const;
    float pixelsPerWorldUnit() const { return worldScale_; }

    /// Where the nodes that had asked for a new picture have been drawn.
    const Damage& changes() const { return changes_; }

private:
    struct State {
        Transform toPixels;
        Color tint;
        Color tintForChildren;
    };

    void drawQuad(Texture& texture, const Rect& region, const Rect& rect, const Paint& paint);
    /// Counts the corners, in pixels, to what the node being drawn takes up.
    void cover(std::span<const Vertex> corners);
    Color vertexColor(const Paint& paint) const;

    Renderer& renderer_;
    State state_;
    Rect clip_;
    float worldScale_;
    Rect covered_;
    /// Where the pieces go of the node being drawn, if it is covered in parts.
    std::vector<Rect>* parts_ = nullptr;
    Damage changes_;
};

} // namespace engine
