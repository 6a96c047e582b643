#pragma once

#include "engine/graphics/Canvas.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture at its own size, anchored at its centre. Setting the size does not stretch it; scaling does.
class Sprite : public Node {
public:
    explicit Sprite(Picture picture = {});

    const Picture& picture() const { return picture_; }
    /// Also gives the sprite the picture's size.
    void setPicture(Picture picture);

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    void setAdditive(bool additive);

protected:
    void draw(Canvas& canvas) override;
    const Paint& paint() const { return paint_; }

private:
    Picture picture_;
    Paint paint_;
};

/// A picture that fills the node's size and keeps its corners. Anchored at its centre.
class NineSlice : public Node {
public:
    /// Without a size it has the picture's; without insets the middle third stretches.
    explicit NineSlice(Picture picture = {}, std::optional<Size> size = {}, std::optional<Insets> insets = {});

    /// The insets that leave the middle third of the picture to stretch.
    static Insets thirdsOf(const Picture& picture);

    const Picture& picture() const { return picture_; }
    /// Keeps the size, unless there is none yet.
    void setPicture(Picture picture);

protected:
    void draw(Canvas& canvas) override;

private:
    Picture picture_;
    std::optional<Insets> insets_;
};

} // namespace engine
