/*
 * Builds fonts whose characters are pieces of a picture, either from a JSON description with its
 * page or from a grid of equal cells. Both ways fill the same table of glyphs. Measuring and
 * drawing look characters up through the same method and add the same advances, so they agree on
 * the width.
 */
#include "engine/text/BitmapFont.h"

#include "base/Json.h"
#include "base/Text.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/PictureCache.h"

namespace engine {

std::shared_ptr<Font> BitmapFont::parse(const std::string& name, std::string_view json)
{
    const JsonDocument in(json);
    const float density = in["density"].asFloat(1);
    // The page is looked for beside the description: "fonts/a.json" with page "a.png" gives
    // "fonts/a.png".
    const Picture page =
        pictures().tryGet(std::filesystem::path(name).replace_filename(in["page"].asString()).string());
    // Written as a negation so that a NaN density is refused too.
    if (page.empty() || !(density > 0))
        return nullptr;

    const auto font = std::make_shared<BitmapFont>();
    font->lineHeight_ = in["lineHeight"].asFloat() / density;
    for (const auto& [character, numbers] : in["glyphs"].members()) {
        // The order of the numbers in each glyph's array.
        enum Column { X, Y, Width, Height, OffsetX, OffsetY, Advance };
        const auto pixels = [row = numbers](Column column) { return row.at(column).asFloat(); };
        const Rect region(pixels(X), pixels(Y), pixels(Width), pixels(Height));
        // Turns an offset from the line's top into one from its bottom. With a line height of 20,
        // density 2, OffsetY 6 and Height 24, the result is 20 - 30 / 2 = 5. The region above
        // stays in pixels.
        const Vec2 offset(pixels(OffsetX) / density, font->lineHeight_ - (pixels(OffsetY) + pixels(Height)) / density);
        if (const std::u32string key = text::decodeUtf8(character); key.size() == 1)
            font->glyphs_[key.front()] = {{page.texture(), region, density}, offset, pixels(Advance) / density};
    }
    return font;
}

std::shared_ptr<Font> BitmapFont::ofCells(const Picture& picture, Size cell, char first)
{
    const auto font = std::make_shared<BitmapFont>();
    // A cell of zero width or height would keep the loops below from advancing, so the font stays
    // without glyphs.
    if (cell.width < 1 || cell.height < 1)
        return font;
    font->lineHeight_ = cell.height;
    // The cast keeps codes above 127 from becoming huge where char is signed. Cells are then
    // numbered row by row: with cells 10 wide, a picture 48 wide has five in a row, as 40 + 5 <
    // 48, and one 44 wide has four.
    char32_t character = static_cast<unsigned char>(first);
    // A last cell counts if most of it is there: sizes are often rounded.
    for (float y = 0; y + cell.height / 2 < picture.size().height; y += cell.height)
        for (float x = 0; x + cell.width / 2 < picture.size().width; x += cell.width)
            font->glyphs_[character++] = {picture.part({{x, y}, cell}), {}, cell.width};
    return font;
}

// Characters without a glyph are left out and take no width. The pointers lead into glyphs_ and
// hold only while their entries stay there.
std::vector<const BitmapFont::Glyph*> BitmapFont::glyphsOf(std::string_view text) const
{
    std::vector<const Glyph*> glyphs;
    for (const char32_t character : text::decodeUtf8(text))
        if (const auto found = glyphs_.find(character); found != glyphs_.end())
            glyphs.push_back(&found->second);
    return glyphs;
}

float BitmapFont::width(std::string_view text, const TextStyle&) const
{
    float width = 0;
    for (const Glyph* glyph : glyphsOf(text))
        width += glyph->advance;
    return width;
}

void BitmapFont::draw(Canvas& canvas, TextRun& run, float)
{
    // The pen moves by advances alone; a glyph's offset shifts only its own picture.
    Vec2 pen = run.origin;
    for (const Glyph* glyph : glyphsOf(run.text)) {
        canvas.drawPicture(glyph->picture, {pen + glyph->offset, glyph->picture.size()}, {run.style.color});
        pen.x += glyph->advance;
    }
}

} // namespace engine
