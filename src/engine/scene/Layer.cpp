/*
 * Builds window-sized nodes, one kind of which paints its whole rectangle when drawn.
 */
#include "engine/scene/Layer.h"

#include "engine/graphics/Canvas.h"
#include "engine/scene/Stage.h"

namespace engine {

Layer::Layer()
{
    setSize(screenSize());
    setAnchor(anchors::kCenter);
    setPlacedByCorner(true);
}

ColorLayer::ColorLayer(Color color) : ColorLayer(color, screenSize()) {}

ColorLayer::ColorLayer(Color color, Size size)
{
    setColor(color);
    // setColor drops the alpha, so it has to be handed on separately.
    setOpacity(color.a);
    setSize(size);
}

void ColorLayer::draw(Canvas& canvas)
{
    canvas.fill({{}, size()});
}

} // namespace engine
