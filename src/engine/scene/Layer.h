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
class Scene : public Layer {};

} // namespace engine
