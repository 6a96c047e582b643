#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node of the window's size that is placed by its bottom-left corner and scales about its centre.
class Layer : public Node {
public:
    Layer();
};

/// A layer filled with its colour at its opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color = colors::kClear);
    ColorLayer(Color color, Size size);

protected:
    void draw(Canvas& canvas) override;
};

/// The root of all that is shown: see Stage::show.
class Scene : public Layer {
public:
    /// Fills the window around the picture, where a window resized to another shape than the one it started with
    /// leaves bands: the colour of the scene's own backdrop at its edges, so that the bands look part of it.
    Color surroundColor() const { return surround_; }
    void setSurroundColor(Color color) { surround_ = color; }

private:
    Color surround_ = colors::kBlack;
};

} // namespace engine
