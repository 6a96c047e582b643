#pragma once

#include "engine/graphics/Picture.h"
#include "engine/scene/Node.h"
#include "engine/text/TextStyle.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Font;
class TextLayout;

/// Text set in lines, anchored at its centre. Its size is right at once after every change.
class TextNode : public Node {
public:
    ~TextNode() override;

    /// Lines wrap at the box's width, and those below its height are not shown. A side of 0 follows the text.
    void setBox(Size box);
    Size box() const { return box_; }
    /// Lines wrap at this width, but the node is only as wide as its longest line. 0 is no limit.
    void setMaxWidth(float width);
    void setAlignment(Align align, VerticalAlign verticalAlign = VerticalAlign::Top);
    int lineCount() const;

protected:
    TextNode();

    /// Sets the text again; a subclass calls it whenever its content changes.
    void layOut();
    virtual void addContentTo(TextLayout& layout) const = 0;
    void draw(Canvas& canvas) override;

private:
    std::unique_ptr<TextLayout> layout_;
    Size box_;
    float maxWidth_ = 0;
    Align align_ = Align::Left;
    VerticalAlign verticalAlign_ = VerticalAlign::Top;
    float lastDrawnScale_ = 0;
};

/// Text in one style: `add<Label>("Đánh", kBoldFont, 30, colors::kYellow)`.
class Label : public TextNode {
public:
    explicit Label(std::string text = {}, TextStyle style = {});
    Label(std::string text, std::string font, float fontSize = TextStyle().size, Color color = colors::kWhite);

    /// The width of one line of text, without making a label.
    static float measure(std::string_view text, const TextStyle& style);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    std::string shownText() const override { return text_; }

    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);
    void setFontSize(float size);
    /// Colours the letters alone; `setColor` multiplies letters and outline.
    void setTextColor(Color color);
    void setOutline(Color color, float width);
    /// Takes the glyphs from one picture of equal cells, which holds consecutive characters from `first` on.
    void setDigitFont(const Picture& picture, Size cell, char first = '0');

protected:
    void addContentTo(TextLayout& layout) const override;

private:
    std::string text_;
    TextStyle style_;
    std::shared_ptr<Font> digitFont_;
};

/// Pieces of text in different styles, and pictures, that flow and wrap together.
class RichLabel : public TextNode {
public:
    RichLabel& addText(std::string text, TextStyle style = {});
    /// At its own size unless one is given.
    RichLabel& addPicture(Picture picture, std::optional<Size> size = {});
    void clear();
    std::string shownText() const override;

protected:
    void addContentTo(TextLayout& layout) const override;

private:
    struct Piece {
        std::string text;
        TextStyle style;
        Picture picture;
        Size pictureSize;
    };
    std::vector<Piece> pieces_;
};

} // namespace engine
