#include "engine/graphics/Image.h"

#include "engine/Bytes.h"
#include "engine/graphics/Surface.h"

#include <SDL2/SDL_image.h>
#include <png.h>

namespace engine {

namespace {

using namespace std::string_view_literals;

constexpr int kBytesPerPixel = sizeof(Color);

Size jpegSize(std::string_view bytes)
{
    constexpr std::uint32_t kMarker = 0xFF, kFirstFrameType = 0xC0, kLastFrameType = 0xC2;
    std::size_t at = 2;
    while (byteAt(bytes, at) == kMarker) {
        const std::uint32_t type = byteAt(bytes, at + 1);
        if (type >= kFirstFrameType && type <= kLastFrameType)
            return {bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        at += type == kMarker ? 1 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return {};
}

/// That of the first picture, which is what gets decoded, whatever size the file's header claims.
Size gifSize(std::string_view bytes)
{
    constexpr std::uint32_t kExtension = 0x21, kPicture = 0x2C, kHasPalette = 0x80, kPaletteBits = 0x07;
    constexpr std::size_t kFlagsAt = 10, kHeaderLength = 13;
    const std::uint32_t flags = byteAt(bytes, kFlagsAt);
    std::size_t at = kHeaderLength + (flags & kHasPalette ? 3U << ((flags & kPaletteBits) + 1) : 0);
    while (byteAt(bytes, at) == kExtension) {
        at += 2;
        while (const std::uint32_t blockLength = byteAt(bytes, at++))
            at += blockLength;
    }
    if (byteAt(bytes, at) != kPicture)
        return {};
    return {littleEndian(bytes, at + 5, 2), littleEndian(bytes, at + 7, 2)};
}

Size declaredSize(std::string_view bytes)
{
    if (bytes.starts_with("\x89PNG\r\n\x1a\n"sv))
        return {bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
    if (bytes.starts_with("\xFF\xD8"sv))
        return jpegSize(bytes);
    if (bytes.starts_with("GIF8"))
        return gifSize(bytes);
    if (bytes.starts_with("BM")) // a negative height means that the rows run from the top
        return {littleEndian(bytes, 18, 4), std::llabs(static_cast<std::int32_t>(littleEndian(bytes, 22, 4)))};
    return {};
}

bool isAcceptable(Size size)
{
    return !size.empty() && size.width <= Image::kMaxSide && size.height <= Image::kMaxSide;
}

/// Straight into the image's own pixels: a sheet decoded through a surface would be held twice while it is copied out.
std::optional<Image> decodePng(std::string_view bytes)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return {};
    Image image{static_cast<int>(png.width), static_cast<int>(png.height)};
    if (!isAcceptable({image.width, image.height})) {
        png_image_free(&png);
        return {};
    }
    png.format = PNG_FORMAT_RGBA;
    image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    // It frees what it holds, whether or not it succeeds.
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr))
        return {};
    return image;
}

} // namespace

std::optional<Size> Image::measure(std::string_view bytes)
{
    const Size size = declaredSize(bytes);
    return isAcceptable(size) ? std::optional(size) : std::nullopt;
}

bool Image::declaresOpaque(std::string_view bytes)
{
    if (bytes.starts_with("\xFF\xD8"sv))
        return true;
    constexpr std::size_t kColourTypeAt = 25;
    constexpr std::uint32_t kGrey = 0, kColour = 2;
    if (!bytes.starts_with("\x89PNG\r\n\x1a\n"sv) || bytes.size() <= kColourTypeAt)
        return false;
    const std::uint32_t type = byteAt(bytes, kColourTypeAt);
    // A transparent colour comes before the pixels.
    const std::string_view header = bytes.substr(0, bytes.find("IDAT"));
    return (type == kGrey || type == kColour) && header.find("tRNS") == std::string_view::npos;
}

std::optional<Image> Image::decode(std::string_view bytes)
{
    if (!measure(bytes))
        return {};
    if (bytes.starts_with("\x89PNG\r\n\x1a\n"sv))
        return decodePng(bytes);
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (!surface || !isAcceptable({surface->w, surface->h}))
        return {};
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return {};
    return fromRgba(surface->w, surface->h, surface->pixels);
}

Image Image::fromRgba(int width, int height, const void* rgba)
{
    if (width <= 0 || height <= 0)
        return {};
    const auto* first = static_cast<const Color*>(rgba);
    return {width, height, {first, first + static_cast<std::ptrdiff_t>(width) * height}};
}

bool Image::savePng(const std::filesystem::path& file) const
{
    const Surface surface = surfaceOver(*this);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

Surface surfaceOver(const Image& image)
{
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels.data()), image.width,
                                                      image.height, 8 * kBytesPerPixel, image.width * kBytesPerPixel,
                                                      SDL_PIXELFORMAT_RGBA32));
}

} // namespace engine
