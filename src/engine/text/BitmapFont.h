#pragma once

#include "engine/text/Font.h"

namespace engine {

/// A font whose glyphs are parts of a picture. A character that it lacks takes no room.
class BitmapFont : public Font {
public:
    /// Null if the description or its page is unusable.
    static std::shared_ptr<Font> parse(const std::string& name, std::string_view json);
    /// Equal cells, row by row, for consecutive characters from `first` on.
    static std::shared_ptr<Font> ofCells(const Picture& picture, Size cell, char first);

    Extent extent(const TextStyle&) const override { return {lineHeight_, 0}; }
    float width(std::string_view text, const TextStyle& style) const override;
    void draw(Canvas& canvas, TextRun& run, float pixelsPerUnit) override;

private:
    struct Glyph {
        Picture picture;
        /// Of the picture's bottom-left corner, from the pen at the foot of the line.
        Vec2 offset;
        float advance = 0;
    };

    std::vector<const Glyph*> glyphsOf(std::string_view text) const;

    std::map<char32_t, Glyph> glyphs_;
    float lineHeight_ = 0;
};

} // namespace engine
