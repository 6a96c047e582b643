/*
 * Nodes that show text, in one style or in mixed pieces with pictures. Each change of content,
 * style or box goes through `layOut`, which builds a fresh layout, lets the subclass fill it by
 * `addContentTo`, and takes the node's size from the result. Drawing then only replays that layout
 * at a suitable pixel density.
 */
#include "engine/text/Label.h"

#include "engine/graphics/Canvas.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::shared_ptr<Font> fontOf(const TextStyle& style)
{
    return FontCache::getInstance()->get(style.font);
}

} // namespace

// The content hook is still pure virtual here, so the first `layOut` is left to the subclass.
TextNode::TextNode() : layout_(std::make_unique<TextLayout>())
{
    setAnchor(anchors::kCenter);
}

TextNode::~TextNode() = default;

void TextNode::setBox(Size box)
{
    if (std::exchange(box_, box) != box)
        layOut();
}

void TextNode::setMaxWidth(float width)
{
    maxWidth_ = width;
    layOut();
}

void TextNode::setAlignment(Align align, VerticalAlign verticalAlign)
{
    align_ = align;
    verticalAlign_ = verticalAlign;
    layOut();
}

int TextNode::lineCount() const
{
    return layout_->lineCount();
}

void TextNode::layOut()
{
    *layout_ = TextLayout(box_.width > 0 ? box_.width : maxWidth_);
    addContentTo(*layout_);
    // Finishing places the runs and must follow the content. A box side of 0 comes back as the
    // text's own length.
    setSize(layout_->finish(box_, align_, verticalAlign_));
    invalidate();
}

void TextNode::draw(Canvas& canvas)
{
    // Steps this fine are invisible, and hide the rounding noise of a rotation.
    constexpr float kScaleSteps = 4096;
    const auto stepped = [](float scale) { return std::round(scale * kScaleSteps) / kScaleSteps; };
    const float scale = stepped(canvas.pixelsPerUnit());
    // Written this way round, the test also turns away NaN.
    if (!(scale > 0))
        return;
    const float previous = std::exchange(lastDrawnScale_, scale);
    // A last scale of 0 means that the node has not been drawn yet, so the first frame is sharp at
    // once.
    if (previous == scale || previous == 0) {
        layout_->draw(canvas, scale);
        return;
    }
    // While it zooms, one rendering is stretched. One more frame after the zoom makes it sharp again.
    const float world = stepped(canvas.pixelsPerWorldUnit());
    // Whole multiples of the world's scale keep the density constant over a range of zoom. With a
    // world scale of 2, scales of 3.1 and 4.9 both give 2 * 2 = 4, so the same rendering serves
    // both.
    layout_->draw(canvas, world * std::max(1.F, std::round(scale / world)));
    invalidate();
}

Label::Label(std::string text, TextStyle style) : text_(std::move(text)), style_(std::move(style))
{
    layOut();
}

Label::Label(std::string text, std::string font, float fontSize, Color color)
    : Label(std::move(text), {.font = std::move(font), .size = fontSize, .color = color})
{}

// The layout has no wrap width, and the result includes room for the outline on both sides. Text
// with line breaks gives its widest line, and empty text gives 0.
float Label::measure(std::string_view text, const TextStyle& style)
{
    TextLayout layout;
    layout.addText(fontOf(style), text, style);
    return layout.finish({}, Align::Left, VerticalAlign::Top).width;
}

void Label::setText(std::string text)
{
    if (text == text_)
        return;
    text_ = std::move(text);
    layOut();
}

void Label::setStyle(TextStyle style)
{
    if (style == style_)
        return;
    style_ = std::move(style);
    layOut();
}

void Label::setFontSize(float size)
{
    if (std::exchange(style_.size, size) != size)
        layOut();
}

void Label::setTextColor(Color color)
{
    // The runs hold copies of the style, so even a change of colour needs a new layout.
    if (std::exchange(style_.color, color) != color)
        layOut();
}

void Label::setOutline(Color color, float width)
{
    style_.outlineColor = color;
    style_.outline = width;
    layOut();
}

void Label::setDigitFont(const Picture& picture, Size cell, char first)
{
    // From now on this font takes precedence over the one named in the style, whatever style is
    // set later.
    digitFont_ = BitmapFont::ofCells(picture, cell, first);
    layOut();
}

void Label::addContentTo(TextLayout& layout) const
{
    if (!text_.empty())
        layout.addText(digitFont_ ? digitFont_ : fontOf(style_), text_, style_);
}

RichLabel& RichLabel::addText(std::string text, TextStyle style)
{
    pieces_.push_back({std::move(text), std::move(style)});
    layOut();
    return *this;
}

RichLabel& RichLabel::addPicture(Picture picture, std::optional<Size> size)
{
    // The size has to be read before the picture is moved away in the next statement.
    const Size shown = size.value_or(picture.size());
    pieces_.push_back({.picture = std::move(picture), .pictureSize = shown});
    layOut();
    return *this;
}

void RichLabel::clear()
{
    pieces_.clear();
    layOut();
}

std::string RichLabel::shownText() const
{
    std::string text;
    for (const Piece& piece : pieces_)
        text += piece.text;
    return text;
}

void RichLabel::addContentTo(TextLayout& layout) const
{
    for (const Piece& piece : pieces_) {
        // A piece added with an empty picture also lands here. Its text is empty too, so it adds
        // nothing to the line.
        if (piece.picture.empty())
            layout.addText(fontOf(piece.style), piece.text, piece.style);
        else
            layout.addPicture(piece.picture, piece.pictureSize);
    }
}

} // namespace engine
