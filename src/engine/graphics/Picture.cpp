/*
 * Keeps regions in pixels and takes parts in design units, with `fromImage` and `part` both ending
 * in the constructor that checks the region.
 */
#include "engine/graphics/Picture.h"

#include "engine/graphics/PictureCache.h"
#include "engine/graphics/Texture.h"

namespace engine {

Picture::Picture(std::string_view name) : Picture(pictures().get(name)) {}

Picture::Picture(std::shared_ptr<Texture> texture, const Rect& region, float density, std::string name)
    : name_(std::move(name))
{
    const Rect inside = texture ? region.intersection({{}, texture->size()}) : Rect();
    // Negated so that a NaN density is refused too.
    if (inside.empty() || !(density > 0))
        return;
    texture_ = std::move(texture);
    region_ = inside;
    density_ = density;
}

Picture Picture::fromBytes(std::string_view bytes, std::string_view origin)
{
    if (auto image = Image::decode(bytes))
        return fromImage(std::move(*image));
    logUnusableImage(origin);
    return {};
}

Picture Picture::fromImage(Image image, float density)
{
    const Rect whole(0, 0, image.width, image.height);
    return {std::make_shared<Texture>(std::move(image)), whole, density};
}

Picture Picture::part(const Rect& rect) const
{
    const Rect pixels(region_.origin + rect.origin * density_, rect.size * density_);
    // Cut to this picture first, since the constructor cuts only to the texture and would let
    // neighbouring frames show. At density 2 and region origin (100, 40), a part at (10, 5) starts
    // at pixel (120, 50).
    return {texture_, pixels.intersection(region_), density_, name_};
}

} // namespace engine
