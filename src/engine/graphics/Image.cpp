#include "engine/graphics/Image.h"

#include "engine/Bytes.h"
#include "engine/graphics/Surface.h"
#include "engine/services/LoadedLibrary.h"

#include <SDL2/SDL_rwops.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>

// After <cstdio>, whose FILE it uses.
#include <jpeglib.h>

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

/// libjpeg calls this on a damaged file, and it must not return.
[[noreturn]] void abandonJpeg(j_common_ptr jpeg)
{
    std::longjmp(*static_cast<std::jmp_buf*>(jpeg->client_data), 1);
}

/// Its warnings, such as that of a file that ends early, are no news: what is left is grey.
void ignoreJpegMessage(j_common_ptr /*jpeg*/) {}

/// The image is filled through a reference, since nothing local may change between setjmp and longjmp.
bool readJpeg(std::string_view bytes, Image& image)
{
    jpeg_decompress_struct jpeg{};
    jpeg_error_mgr errors{};
    std::jmp_buf abandoned;
    jpeg.err = jpeg_std_error(&errors);
    errors.error_exit = abandonJpeg;
    errors.output_message = ignoreJpegMessage;
    jpeg.client_data = &abandoned;
    jpeg_create_decompress(&jpeg);
    // NOLINTNEXTLINE(cert-err52-cpp): libjpeg knows no other way back from an error
    if (setjmp(abandoned)) {
        jpeg_destroy_decompress(&jpeg);
        return false;
    }
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&jpeg, TRUE);
    jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg);
    const bool fits = isAcceptable({static_cast<float>(jpeg.output_width), static_cast<float>(jpeg.output_height)});
    if (fits) {
        image.width = static_cast<int>(jpeg.output_width);
        image.height = static_cast<int>(jpeg.output_height);
        image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
        while (jpeg.output_scanline < jpeg.output_height) {
            auto* row = reinterpret_cast<JSAMPROW>(image.pixels.data() +
                                                   static_cast<std::ptrdiff_t>(jpeg.output_scanline) * image.width);
            jpeg_read_scanlines(&jpeg, &row, 1);
        }
        jpeg_finish_decompress(&jpeg);
    }
    jpeg_destroy_decompress(&jpeg);
    return fits;
}

std::optional<Image> decodeJpeg(std::string_view bytes)
{
    Image image;
    if (!readJpeg(bytes, image))
        return {};
    return image;
}

/// Other kinds, which the program's own pictures never are, are decoded by a library that is loaded for them alone.
struct ImageLibrary {
    SDL_Surface* (*load)(SDL_RWops* source, int freeSource) = nullptr;

    static const ImageLibrary& get()
    {
        static const ImageLibrary library = [] {
            ImageLibrary loaded;
            LoadedLibrary("libSDL2_image-2.0.so.0").resolve(loaded.load, "IMG_Load_RW");
            return loaded;
        }();
        return library;
    }
};

Surface decodeOtherKind(std::string_view bytes)
{
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (bytes.starts_with("BM"))
        return Surface(SDL_LoadBMP_RW(source, SDL_TRUE));
    if (const auto load = ImageLibrary::get().load)
        return Surface(load(source, SDL_TRUE));
    SDL_RWclose(source);
    return nullptr;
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
    if (bytes.starts_with("\xFF\xD8"sv))
        return decodeJpeg(bytes);
    Surface surface = decodeOtherKind(bytes);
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
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(height);
    png.format = PNG_FORMAT_RGBA;
    return !pixels.empty() && png_image_write_to_file(&png, file.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}

Surface surfaceOver(const Image& image)
{
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels.data()), image.width,
                                                      image.height, 8 * kBytesPerPixel, image.width * kBytesPerPixel,
                                                      SDL_PIXELFORMAT_RGBA32));
}

} // namespace engine
