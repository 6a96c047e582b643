#pragma once

#include "engine/Geometry.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory: rows from the top, straight alpha.
struct Image {
    /// No side of an image may be longer.
    static constexpr int kMaxSide = 4096;

    /// The size in pixels of a PNG, JPEG, GIF or BMP, from its header alone. Nothing if it is none or too large.
    static std::optional<Size> measure(std::string_view bytes);
    /// Whether every pixel is opaque by the header alone: a JPEG, or a PNG without an alpha channel or a transparent
    /// colour.
    static bool declaresOpaque(std::string_view bytes);
    /// Decodes by content. Nothing for what `measure` refuses and for damaged data.
    static std::optional<Image> decode(std::string_view bytes);
    /// Copies `width * height` pixels of four bytes each.
    static Image fromRgba(int width, int height, const void* rgba);

    Color at(int x, int y) const { return pixels[y * width + x]; }
    bool savePng(const std::filesystem::path& file) const;

    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
};

} // namespace engine
