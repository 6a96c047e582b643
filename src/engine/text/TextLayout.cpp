#include "engine/text/TextLayout.h"

#include "base/Text.h"
#include "engine/graphics/Canvas.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

/// A longer line is cut into several runs, so that no rendering outgrows a texture.
constexpr float kLongestRun = 1200;
/// Text whose box was sized from its own measure must not wrap over a rounding error.
constexpr float kSlack = 0.05F;
/// Text is never shaped in longer pieces, whatever a stranger sends.
constexpr std::size_t kMostCharactersAtOnce = 400;

std::u32string printable(std::string_view bytes)
{
    std::u32string characters = text::decodeUtf8(bytes);
    std::ranges::replace(characters, U'\t', U' ');
    std::erase_if(characters, [](char32_t character) { return character < U' ' && character != U'\n'; });
    return characters;
}

bool isCombiningMark(char32_t character)
{
    return character >= U'\u0300' && character <= U'\u036F';
}

/// Takes the first `count` characters, or all there are, off the text.
std::u32string_view take(std::u32string_view& text, std::size_t count)
{
    const std::u32string_view taken = text.substr(0, count);
    text.remove_prefix(taken.size());
    return taken;
}

std::u32string_view takeLetter(std::u32string_view& text)
{
    std::size_t length = 1;
    while (length < std::min(text.size(), kMostCharactersAtOnce) && isCombiningMark(text[length]))
        ++length;
    return take(text, length);
}

/// The next word, or the next blank.
std::u32string_view takeWord(std::u32string_view& text)
{
    return take(text, std::clamp<std::size_t>(text.find(U' '), 1, kMostCharactersAtOnce));
}

/// 0 for the first of left, centre, right or of top, centre, bottom; 1 for the last.
template <class Alignment>
float shareOf(Alignment alignment)
{
    return static_cast<float>(alignment) / 2;
}

} // namespace

TextLayout::TextLayout(float width) : wrapWidth_(width > 0 ? width : std::numeric_limits<float>::infinity()) {}

float TextLayout::room() const
{
    return wrapWidth_ + kSlack - 2 * padding_ - lines_.back().width;
}

void TextLayout::addText(const std::shared_ptr<Font>& font, std::string_view text, const TextStyle& style)
{
    const std::u32string characters = printable(text);
    if (characters.empty())
        return;
    padding_ = std::max(padding_, style.outline);
    Item item{font, {.style = style}, font->extent(style)};
    if (lines_.empty())
        lines_.push_back({.extent = item.extent});

    std::u32string_view rest = characters;
    addParagraph(item, take(rest, rest.find(U'\n')));
    while (!take(rest, 1).empty()) {
        lines_.push_back({.extent = item.extent});
        addParagraph(item, take(rest, rest.find(U'\n')));
    }
}

void TextLayout::addParagraph(Item& item, std::u32string_view text)
{
    if (text.size() <= kMostCharactersAtOnce) {
        Item whole = item;
        whole.run.text = text::encodeUtf8(text);
        whole.run.width = item.font->width(whole.run.text, item.run.style);
        if (whole.run.width <= std::min(room(), kLongestRun)) {
            append(std::move(whole));
            return;
        }
    }
    while (!text.empty())
        addWord(item, takeWord(text));
    endRun(item);
}

void TextLayout::addWord(Item& item, std::u32string_view word)
{
    const std::string bytes = text::encodeUtf8(word);
    const float width = item.font->width(bytes, item.run.style);
    const bool fitsAnyLine = width <= std::min(wrapWidth_ + kSlack - 2 * padding_, kLongestRun);
    if (std::u32string_view rest = word; !fitsAnyLine && takeLetter(rest) != word) {
        while (!word.empty())
            addWord(item, takeLetter(word));
        return;
    }
    // Blanks never wrap: they hang over the end of the line and are dropped there.
    const bool lineIsEmpty = lines_.back().items.empty() && item.run.text.empty();
    if (word != U" " && !lineIsEmpty && item.run.width + width > room())
        wrap(item);
    else if (item.run.width + width > kLongestRun)
        endRun(item);
    item.run.text += bytes;
    item.run.width += width;
}

void TextLayout::wrap(Item& item)
{
    item.run.text.erase(item.run.text.find_last_not_of(' ') + 1);
    endRun(item);
    lines_.push_back({.extent = item.extent});
}

void TextLayout::endRun(Item& item)
{
    item.run.width = item.font->width(item.run.text, item.run.style);
    append(item);
    item.run.text.clear();
    item.run.width = 0;
}

void TextLayout::append(Item item)
{
    if (item.font && item.run.text.empty())
        return;
    Line& line = lines_.back();
    item.run.origin.x = line.width;
    line.width += item.run.width;
    line.extent = {std::max(line.extent.above, item.extent.above), std::max(line.extent.below, item.extent.below)};
    line.items.push_back(std::move(item));
}

void TextLayout::addPicture(const Picture& picture, Size size)
{
    // It hangs below the baseline about as far as letters do, and so looks centred on them.
    constexpr float kBelowBaseline = 0.2F;
    if (lines_.empty() || (size.width > room() && !lines_.back().items.empty()))
        lines_.emplace_back();
    append({nullptr,
            {.width = size.width, .rendered = picture},
            {size.height * (1 - kBelowBaseline), size.height * kBelowBaseline}});
}

void TextLayout::dropLinesBelow(float height)
{
    // A line stays if its letters stand inside the box; the first stays in any case.
    float top = 0;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i > 0 && top + lines_[i].extent.above > height) {
            lines_.resize(i);
            return;
        }
        top += lines_[i].height();
    }
}

Size TextLayout::finish(Size box, Align align, VerticalAlign verticalAlign)
{
    if (lines_.empty())
        return box;
    if (box.height > 0)
        dropLinesBelow(box.height);
    Size own(0, 2 * padding_);
    for (const Line& line : lines_)
        own = {std::max(own.width, line.width + 2 * padding_), own.height + line.height()};
    const Size size(box.width > 0 ? box.width : own.width, box.height > 0 ? box.height : own.height);

    float top = size.height - padding_ - (size.height - own.height) * shareOf(verticalAlign);
    for (Line& line : lines_) {
        const float left = padding_ + (size.width - 2 * padding_ - line.width) * shareOf(align);
        for (Item& item : line.items)
            item.run.origin += Vec2(left, top - line.extent.above);
        top -= line.height();
    }
    return size;
}

void TextLayout::draw(Canvas& canvas, float pixelsPerUnit)
{
    for (Line& line : lines_) {
        for (auto& [font, run, extent] : line.items) {
            const Rect area(run.origin - Vec2(0, extent.below), {run.width, extent.above + extent.below});
            if (!canvas.shows(area))
                continue;
            if (font)
                font->draw(canvas, run, pixelsPerUnit);
            else
                canvas.drawPicture(run.rendered, area);
            if (run.style.underline) {
                const float thickness = std::max(run.style.size / 16, 1 / pixelsPerUnit);
                // At the foot of the line, clear of the dots under letters.
                canvas.fill({area.origin - Vec2(0, thickness / 2), {run.width, thickness}}, run.style.color);
            }
        }
    }
}

} // namespace engine
