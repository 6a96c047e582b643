/*
 * Turns a picture file into a PNG small enough for an avatar. convert reads and decodes the
 * source, derives one scale for both sides, lets shrink average the pixels when the picture is too
 * large, and saves the result. A failure at any of these steps gives nothing.
 */
#include "host/desktop/AvatarPicture.h"

#include "engine/graphics/Image.h"
#include "engine/services/Files.h"

#include <algorithm>
#include <cmath>

namespace avatarpicture {
namespace {

/// Each pixel of the result is the mean of the source pixels that it covers.
engine::Image shrink(const engine::Image& source, int width, int height)
{
    engine::Image result{.width = width, .height = height, .pixels = {}};
    result.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        // Integer division makes each band start where the last one ended, so no source row is
        // skipped or counted twice: 1000 rows shrunk to 256 give rows 0 to 2, then 3 to 6. The
        // minimum of one row keeps the pixel count below from being zero.
        const int top = y * source.height / height;
        const int bottom = std::max(top + 1, (y + 1) * source.height / height);
        for (int x = 0; x < width; ++x) {
            const int left = x * source.width / width;
            const int right = std::max(left + 1, (x + 1) * source.width / width);
            unsigned long red = 0, green = 0, blue = 0, alpha = 0;
            for (int row = top; row < bottom; ++row)
                for (int column = left; column < right; ++column) {
                    const engine::Color pixel = source.at(column, row);
                    red += pixel.r;
                    green += pixel.g;
                    blue += pixel.b;
                    alpha += pixel.a;
                }
            const auto count = static_cast<unsigned long>((bottom - top) * (right - left));
            result.pixels.push_back({static_cast<std::uint8_t>(red / count), static_cast<std::uint8_t>(green / count),
                                     static_cast<std::uint8_t>(blue / count),
                                     static_cast<std::uint8_t>(alpha / count)});
        }
    }
    return result;
}

} // namespace

std::optional<std::filesystem::path> convert(const std::filesystem::path& source, const std::filesystem::path& target)
{
    const auto bytes = engine::Files::getInstance()->read(source.string());
    const auto image = bytes ? engine::Image::decode(*bytes) : std::nullopt;
    // An empty picture has to be turned away here, because its longer side is the divisor of the
    // scale.
    if (!image || image->width <= 0 || image->height <= 0)
        return std::nullopt;
    // The longer side decides: 1000 by 500 gives 0.256 and so 256 by 128. The cap of 1 prevents
    // enlarging.
    const double scale = std::min(1.0, static_cast<double>(kSide) / std::max(image->width, image->height));
    // A very thin picture would round to nothing: 2000 by 2 gives a height of 0.256, which is
    // raised to 1.
    const int width = std::max(1, static_cast<int>(std::lround(image->width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(image->height * scale)));
    const engine::Image scaled = scale < 1 ? shrink(*image, width, height) : *image;
    if (!scaled.savePng(target))
        return std::nullopt;
    return target;
}

} // namespace avatarpicture
