#pragma once

#include "engine/text/Font.h"

#include <vector>

namespace engine {

/// Breaks text and pictures into lines and places them. Add the content, then `finish`, then draw.
class TextLayout {
public:
    /// Lines wrap at `width`, unless that is 0.
    explicit TextLayout(float width = 0);

    /// Any bytes will do: what is not UTF-8 becomes the replacement character.
    void addText(const std::shared_ptr<Font>& font, std::string_view text, const TextStyle& style);
    void addPicture(const Picture& picture, Size size);
    /// Returns the size of the whole: the box, with the text's own length for a side that is 0.
    Size finish(Size box, Align align, VerticalAlign verticalAlign);

    int lineCount() const { return static_cast<int>(lines_.size()); }
    void draw(Canvas& canvas, float pixelsPerUnit);

private:
    /// A run of text or, without a font, a picture.
    struct Item {
        std::shared_ptr<Font> font;
        TextRun run;
        Font::Extent extent;
    };
    struct Line {
        std::vector<Item> items;
        float width = 0;
        Font::Extent extent;

        float height() const { return extent.above + extent.below; }
    };

    float room() const;
    void addParagraph(Item& item, std::u32string_view text);
    void addWord(Item& item, std::u32string_view word);
    void endRun(Item& item);
    void wrap(Item& item);
    void append(Item item);
    void dropLinesBelow(float height);

    float wrapWidth_;
    /// The widest outline, for which there is room on every side.
    float padding_ = 0;
    std::vector<Line> lines_;
};

} // namespace engine
