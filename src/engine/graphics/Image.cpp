#include "engine/graphics/Image.h"

#include "engine/graphics/Surface.h"

#include <SDL2/SDL_image.h>

namespace engine {

namespace {

using namespace std::string_view_literals;

constexpr int kBytesPerPixel = sizeof(Color);

/// Bytes past the end read as 0.
std::uint32_t byteAt(std::string_view bytes, std::size_t offset)
{
    return offset < bytes.size() ? static_cast<std::uint8_t>(bytes[offset]) : 0;
}

std::uint32_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t count)
{
    return count == 0 ? 0 : bigEndian(bytes, offset, count - 1) << 8 | byteAt(bytes, offset + count - 1);
}

std::uint32_t littleEndian(std::string_view bytes, std::size_t offset, std::size_t count)
{
    return count == 0 ? 0 : littleEndian(bytes, offset + 1, count - 1) << 8 | byteAt(bytes, offset);
}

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

Size declaredSize(std::string_view bytes)
{
    if (bytes.starts_with("\x89PNG\r\n\x1a\n"sv))
        return {bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
    if (bytes.starts_with("\xFF\xD8"sv))
        return jpegSize(bytes);
    if (bytes.starts_with("GIF8"))
        return {littleEndian(bytes, 6, 2), littleEndian(bytes, 8, 2)};
    if (bytes.starts_with("BM")) // a negative height means that the rows run from the top
        return {littleEndian(bytes, 18, 4), std::llabs(static_cast<std::int32_t>(littleEndian(bytes, 22, 4)))};
    return {};
}

bool isAcceptable(Size size)
{
    return !size.empty() && size.width <= Image::kMaxSide && size.height <= Image::kMaxSide;
}

} // namespace

std::optional<Size> Image::measure(std::string_view bytes)
{
    const Size size = declaredSize(bytes);
    return isAcceptable(size) ? std::optional(size) : std::nullopt;
}

std::optional<Image> Image::decode(std::string_view bytes)
{
    if (!measure(bytes))
        return {};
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
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels.data()), image.width, image.height,
                                                      8 * kBytesPerPixel, image.width * kBytesPerPixel,
                                                      SDL_PIXELFORMAT_RGBA32));
}

} // namespace engine
