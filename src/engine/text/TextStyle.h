#pragma once

#include "engine/Geometry.h"

#include <string>

namespace engine {

inline constexpr const char* kRegularFont = "fonts/roboto_normal.ttf";
inline constexpr const char* kBoldFont = "fonts/roboto_bold.ttf";
/// Emoji and symbols, for the characters that the other fonts lack.
inline constexpr const char* kSymbolFont = "fonts/symbols.ttf";

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

struct TextStyle {
    bool operator==(const TextStyle&) const = default;

    /// A TrueType file, or a bitmap font (".fnt"), which has one size and no outline. Empty is the regular font.
    std::string font = kRegularFont;
    float size = 24;
    Color color = colors::kWhite;
    float outline = 0;
    Color outlineColor = colors::kBlack;
    bool underline = false;
};

} // namespace engine
