#include "engine/graphics/Texture.h"

#include "base/Log.h"
#include "engine/services/Files.h"

#include <SDL2/SDL_endian.h>
#include <SDL2/SDL_surface.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

/// Keeps the colour of transparent pixels from seeping into edges when a picture is scaled. Most pixels are wholly
/// opaque, which it leaves as they are, or wholly clear; only the stretches between go through SDL.
void multiplyAlphaIn(Image& image)
{
    // SDL does it only for ARGB, but all that matters is that alpha is the same byte.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    const auto multiply = [](Color* first, Color* last) {
        const auto count = static_cast<int>(last - first);
        const int pitch = count * static_cast<int>(sizeof(Color));
        SDL_PremultiplyAlpha(count, 1, SDL_PIXELFORMAT_ARGB8888, first, pitch, SDL_PIXELFORMAT_ARGB8888, first, pitch);
    };
    Color* stretch = nullptr;
    for (Color& pixel : image.pixels) {
        if (pixel.a != SDL_ALPHA_OPAQUE && pixel.a != SDL_ALPHA_TRANSPARENT) {
            if (!stretch)
                stretch = &pixel;
            continue;
        }
        if (stretch)
            multiply(std::exchange(stretch, nullptr), &pixel);
        if (pixel.a == SDL_ALPHA_TRANSPARENT)
            pixel = colors::kClear;
    }
    if (stretch)
        multiply(stretch, image.pixels.data() + image.pixels.size());
}

Color average(Color a, Color b, Color c, Color d)
{
    const auto mean = [](int sum) { return static_cast<std::uint8_t>((sum + 2) / 4); };
    return {mean(a.r + b.r + c.r + d.r), mean(a.g + b.g + c.g + d.g), mean(a.b + b.b + c.b + d.b),
            mean(a.a + b.a + c.a + d.a)};
}

Image halved(const Image& image)
{
    Image half{(image.width + 1) / 2, (image.height + 1) / 2};
    half.pixels.resize(static_cast<std::size_t>(half.width) * static_cast<std::size_t>(half.height));
    Color* out = half.pixels.data();
    for (int y = 0; y < image.height; y += 2) {
        const Color* upper = image.pixels.data() + static_cast<std::ptrdiff_t>(y) * image.width;
        const Color* lower = y + 1 < image.height ? upper + image.width : upper;
        for (int left = 0; left < image.width; left += 2) {
            const int right = std::min(left + 1, image.width - 1);
            *out++ = average(upper[left], upper[right], lower[left], lower[right]);
        }
    }
    return half;
}

} // namespace

void logUnusableImage(std::string_view name)
{
    logs::error("Image \"{}\" is damaged, of an unknown kind or larger than {} pixels a side", name, Image::kMaxSide);
}

std::shared_ptr<Texture> Texture::fromFile(std::string name, std::string bytes, std::filesystem::path unchanging)
{
    if (const auto size = Image::measure(bytes))
        return std::make_shared<Texture>(std::move(name), std::move(bytes), std::move(unchanging), *size);
    logUnusableImage(name);
    return nullptr;
}

Texture::Texture(std::string name, std::string bytes, std::filesystem::path unchanging, Size size)
    : name_(std::move(name)), file_(std::move(unchanging)), size_(size), opaque_(Image::declaresOpaque(bytes))
{
    if (file_.empty())
        bytes_ = std::move(bytes);
}

Texture::Texture(Image image) : image_(std::move(image)), size_(image_.width, image_.height) {}

Size Texture::coveredBy(int level) const
{
    const auto step = static_cast<float>(1 << level);
    return {std::ceil(size_.width / step) * step, std::ceil(size_.height / step) * step};
}

std::optional<Image> Texture::decodeFile() const
{
    if (file_.empty())
        return Image::decode(bytes_);
    const auto bytes = Files::readFile(file_);
    auto image = bytes ? Image::decode(*bytes) : std::nullopt;
    // Whatever has been laid out by its size would be cut wrongly from another picture.
    if (image && Size(image->width, image->height) != size_)
        return std::nullopt;
    return image;
}

Image Texture::pixels(int level) const
{
    Image image = isFile() ? decodeFile().value_or(Image()) : image_;
    if (image.pixels.empty())
        return {};
    if (!opaque_) // where alpha is whole everywhere, multiplying leaves every pixel as it is
        multiplyAlphaIn(image);
    for (; level > 0; --level)
        image = halved(image);
    return image;
}

} // namespace engine
