/*
 * Draws pictures at their own size or stretched in nine parts, and animates a sprite by swapping
 * its picture. Setters ask for a redraw, as drawing reads the stored picture and paint.
 */
#include "engine/nodes/Sprite.h"

#include <algorithm>

namespace engine {

Sprite::Sprite(Picture picture)
{
    setAnchor(anchors::kCenter);
    setPicture(std::move(picture));
}

void Sprite::setPicture(Picture picture)
{
    // Compared before the move empties the argument. `animate` sets the same picture on many
    // frames running, which asks for no redraw here.
    if (picture != picture_)
        invalidate();
    picture_ = std::move(picture);
    setSize(picture_.size());
}

void Sprite::setFlippedX(bool flipped)
{
    paint_.flipX = flipped;
    invalidate();
}

void Sprite::setFlippedY(bool flipped)
{
    paint_.flipY = flipped;
    invalidate();
}

void Sprite::setAdditive(bool additive)
{
    paint_.additive = additive;
    invalidate();
}

void Sprite::draw(Canvas& canvas)
{
    canvas.drawPicture(picture_, {{}, picture_.size()}, paint_);
}

Action animate(std::vector<std::string> pictures, float secondsEach)
{
    const auto frames = std::make_shared<const std::vector<Picture>>(pictures.begin(), pictures.end());
    const auto count = static_cast<float>(frames->size());
    return timed(count * secondsEach, [frames, count](Node& node) {
        return [frames, count, sprite = dynamic_cast<Sprite*>(&node)](float t) {
            // With 4 pictures, `t` of 0.5 gives index 2, and `t` of 1 would give 4 but is held to
            // 3. An empty list is skipped, as it has no last index.
            if (sprite && count > 0)
                sprite->setPicture((*frames)[static_cast<std::size_t>(std::clamp(t * count, 0.F, count - 1))]);
        };
    });
}

NineSlice::NineSlice(Picture picture, std::optional<Size> size, std::optional<Insets> insets)
    : picture_(std::move(picture)), insets_(insets)
{
    setAnchor(anchors::kCenter);
    setSize(size.value_or(picture_.size()));
}

Insets NineSlice::thirdsOf(const Picture& picture)
{
    const Size third = picture.size() / 3;
    return {third.width, third.height, third.width, third.height};
}

void NineSlice::setPicture(Picture picture)
{
    picture_ = std::move(picture);
    if (size() == Size())
        setSize(picture_.size());
    invalidate();
}

void NineSlice::draw(Canvas& canvas)
{
    // The thirds are taken at each draw, so they follow a change of picture.
    canvas.drawNineSlice(picture_, {{}, size()}, insets_.value_or(thirdsOf(picture_)));
}

} // namespace engine
