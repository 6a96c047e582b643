/*
 * Draws a colour fill beneath the panel's picture.
 */
#include "engine/widgets/Panel.h"

namespace engine {

Panel::Panel(Size size, Picture background) : ImageView(std::move(background), size)
{
    setAnchor(anchors::kBottomLeft);
    setSliced();
}

void Panel::setFill(Color fill)
{
    fill_ = fill;
    invalidate();
}

void Panel::draw(Canvas& canvas)
{
    // A fully transparent fill, the default, costs no drawing.
    if (fill_.a > 0)
        canvas.fill({{}, size()}, fill_);
    ImageView::draw(canvas);
}

} // namespace engine
