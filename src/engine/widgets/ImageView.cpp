/*
 * Draws a picture over the widget's whole area, stretched or nine-sliced, with LoadingBar showing
 * just its left part. Both end in drawFilling, which combines the stored flips and slicing with
 * the caller's tint; each visual setter calls invalidate.
 */
#include "engine/widgets/ImageView.h"

#include "engine/nodes/Sprite.h"

#include <algorithm>

namespace engine {

ImageView::ImageView(Picture picture, std::optional<Size> size)
    : Widget(size.value_or(picture.size())), picture_(std::move(picture)), sizeFixed_(size.has_value())
{
    setAnchor(anchors::kCenter);
}

void ImageView::setPicture(Picture picture)
{
    // Compared before the swap: a size unlike the old picture's means that someone resized the
    // widget, which then keeps it. A 40 by 40 picture in a widget made 60 wide leaves later ones
    // at that size.
    sizeFixed_ = sizeFixed_ || size() != picture_.size();
    picture_ = std::move(picture);
    if (!sizeFixed_)
        setSize(picture_.size());
    invalidate();
}

void ImageView::setFixedSize(Size size)
{
    sizeFixed_ = true;
    setSize(size);
}

void ImageView::setSliced(std::optional<Insets> insets)
{
    sliced_ = true;
    insets_ = insets;
    invalidate();
}

void ImageView::setFlippedX(bool flipped)
{
    paint_.flipX = flipped;
    invalidate();
}

void ImageView::setFlippedY(bool flipped)
{
    paint_.flipY = flipped;
    invalidate();
}

void ImageView::draw(Canvas& canvas)
{
    drawFilling(canvas, picture_);
}

void ImageView::drawFilling(Canvas& canvas, const Picture& picture, Color tint) const
{
    Paint paint = paint_;
    paint.color = tint;
    if (sliced_)
        canvas.drawNineSlice(picture, {{}, size()}, insets_.value_or(NineSlice::thirdsOf(picture)), paint);
    else
        canvas.drawPicture(picture, {{}, size()}, paint);
}

void ImageView::drawPart(Canvas& canvas, const Picture& picture, float fraction) const
{
    // Clipped, not squeezed: at 0.25 a 200 wide picture shows its first 50 units.
    canvas.clipped({0, 0, width() * fraction, height()}, [&] { drawFilling(canvas, picture, enabledTint()); });
}

Color ImageView::enabledTint() const
{
    constexpr Color kDisabledTint{140, 140, 140};
    return isEnabled() ? colors::kWhite : kDisabledTint;
}

void LoadingBar::setPercent(float percent)
{
    // Written so that NaN fails the comparison and becomes 0.
    percent_ = percent > 0 ? std::min(percent, 100.0F) : 0;
    invalidate();
}

void LoadingBar::draw(Canvas& canvas)
{
    drawPart(canvas, picture(), percent_ / 100);
}

} // namespace engine
