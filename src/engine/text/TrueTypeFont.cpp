#include "engine/text/TrueTypeFont.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Surface.h"
#include "engine/services/LoadedLibrary.h"
#include "engine/text/Coverage.h"

#include <SDL2/SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr float kMeasuringPixels = 256;
constexpr float kLargestPixels = 512;
constexpr float kWidestOutline = 24;
constexpr std::size_t kSpareRenderings = 32;
/// Latin with its accents, Greek and Cyrillic: the characters that most texts are made of.
constexpr char32_t kRememberedCharacters = 0x2000;

/// Sizes are whole points; at 9 dots per inch a point is an eighth of a pixel.
constexpr unsigned kDotsPerInch = 9;
constexpr float kPointsPerPixel = 72.F / kDotsPerInch;

int toPoints(float pixels)
{
    return std::max(1, static_cast<int>(std::lround(pixels * kPointsPerPixel)));
}

float outlinePixels(const TextStyle& style, float pixelsPerUnit)
{
    return std::clamp(style.outline * pixelsPerUnit, 0.F, kWidestOutline);
}

/// The transparent border around a rendering: room for the outline, and a pixel for smooth edges when it is scaled.
int marginPixels(const TextStyle& style, float pixelsPerUnit)
{
    return static_cast<int>(std::ceil(outlinePixels(style, pixelsPerUnit))) + 1;
}

/// A shaded rendering has one byte a pixel, which is how much of the pixel the letters cover.
void copyInto(Coverage& coverage, const SDL_Surface& surface, int left, int top)
{
    for (int y = 0; y < surface.h; ++y)
        std::copy_n(static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch,
                    surface.w, coverage.row(y + top) + left);
}

/// Characters that only steer others (emoji variation selectors, joiners, tags). Where the font lacks them they are
/// left out, rather than drawn as boxes or set apart in another font.
bool steersOnly(char32_t character)
{
    return (character >= U'\u200B' && character <= U'\u200D') || character == U'\u2060' ||
           (character >= U'\uFE00' && character <= U'\uFE0F') || character == U'\uFEFF' ||
           (character >= U'\U000E0000' && character <= U'\U000E01EF');
}

bool isAscii(std::string_view text)
{
    return std::ranges::all_of(text, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

/// Whether `test` holds for a character of the text. Bytes that are no UTF-8 are taken for U+FFFD.
template <class Test>
bool anyCharacter(std::string_view text, Test test)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        char32_t character = lead & (0x3F >> (length - 1));
        std::size_t next = i + 1;
        for (; next < i + length && next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80;
             ++next)
            character = character << 6 | (static_cast<unsigned char>(text[next]) & 0x3F);
        if (next != i + length || lead < 0xC2 || lead > 0xF4)
            character = U'\uFFFD';
        if (test(character))
            return true;
        i = std::max(next, i + 1);
    }
    return false;
}

/// The text library and those it brings are loaded with the first font. Loaded with the program, they would lengthen
/// the search for every symbol of the graphics driver, which opening the window loads.
struct TextLibrary : LibraryFunctions {
    TextLibrary() : LibraryFunctions("libSDL2_ttf-2.0.so.0", "Cannot draw text") {}

    decltype(&TTF_Init) init = function("TTF_Init");
    decltype(&TTF_Quit) quit = function("TTF_Quit");
    decltype(&TTF_OpenFontDPIRW) openFont = function("TTF_OpenFontDPIRW");
    decltype(&TTF_CloseFont) closeFont = function("TTF_CloseFont");
    decltype(&TTF_SetFontHinting) setHinting = function("TTF_SetFontHinting");
    decltype(&TTF_SetFontSizeDPI) setSize = function("TTF_SetFontSizeDPI");
    decltype(&TTF_FontAscent) ascent = function("TTF_FontAscent");
    decltype(&TTF_FontHeight) height = function("TTF_FontHeight");
    decltype(&TTF_GlyphIsProvided32) provides = function("TTF_GlyphIsProvided32");
    decltype(&TTF_SizeUTF8) size = function("TTF_SizeUTF8");
    decltype(&TTF_RenderUTF8_Shaded) render = function("TTF_RenderUTF8_Shaded");
};

const TextLibrary& ttf()
{
    static const TextLibrary library;
    return library;
}

int measured(_TTF_Font* face, const std::string& text)
{
    int pixels = 0;
    ttf().size(face, text.c_str(), &pixels, nullptr);
    return pixels;
}

std::uint32_t packed(Color color)
{
    return std::bit_cast<std::uint32_t>(color);
}

} // namespace

std::shared_ptr<TrueTypeFont> TrueTypeFont::open(std::string bytes)
{
    const auto font = std::make_shared<TrueTypeFont>(std::move(bytes));
    return font->measuringFace_ && font->renderingFace_ ? font : nullptr;
}

TrueTypeFont::TrueTypeFont(std::string bytes)
    : bytes_(std::move(bytes)),
      measuringFace_(nullptr, ttf().closeFont),
      renderingFace_(nullptr, ttf().closeFont),
      provided_(kRememberedCharacters)
{
    if (!ttf())
        return;
    ttf().init();
    measuringFace_ = openFace(kMeasuringPixels);
    renderingFace_ = openFace(kMeasuringPixels);
}

TrueTypeFont::~TrueTypeFont()
{
    measuringFace_.reset();
    renderingFace_.reset();
    if (ttf())
        ttf().quit();
}

TrueTypeFont::Face TrueTypeFont::openFace(float pixels) const
{
    SDL_RWops* source = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    Face face(ttf().openFont(source, SDL_TRUE, toPoints(pixels), kDotsPerInch, kDotsPerInch), ttf().closeFont);
    if (face) // glyphs between pixels: a line is then as wide as it was measured
        ttf().setHinting(face.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    return face;
}

Font::Extent TrueTypeFont::extent(const TextStyle& style) const
{
    const float scale = style.size / kMeasuringPixels;
    const auto ascent = static_cast<float>(ttf().ascent(measuringFace_.get()));
    return {ascent * scale, (static_cast<float>(ttf().height(measuringFace_.get())) - ascent) * scale};
}

void TrueTypeFont::setFallback(std::function<std::shared_ptr<TrueTypeFont>()> find)
{
    findFallback_ = std::move(find);
    fallback_.reset();
}

const TrueTypeFont* TrueTypeFont::fallback() const
{
    if (findFallback_) {
        fallback_ = std::exchange(findFallback_, nullptr)();
        if (fallback_.get() == this) // a missing fallback may be stood in for by this very font
            fallback_.reset();
    }
    return fallback_.get();
}

bool TrueTypeFont::provides(char32_t character) const
{
    if (character >= kRememberedCharacters)
        return ttf().provides(measuringFace_.get(), character) != 0;
    std::uint8_t& known = provided_[character];
    if (known == 0)
        known = ttf().provides(measuringFace_.get(), character) != 0 ? 1 : 2;
    return known == 1;
}

std::vector<TrueTypeFont::Piece> TrueTypeFont::pieces(std::string_view text) const
{
    if (isAscii(text))
        return {};
    const auto lacks = [this](char32_t character) { return character >= 0x80 && !provides(character); };
    if (!anyCharacter(text, lacks))
        return {};
    const std::u32string characters = text::decodeUtf8(text);
    const TrueTypeFont* other = fallback();
    std::vector<Piece> pieces;
    std::u32string piece;
    const TrueTypeFont* owner = this;
    for (const char32_t character : characters) {
        const TrueTypeFont* font = this; // which draws the missing-glyph box when no font has the character
        if (lacks(character)) {
            if (steersOnly(character))
                continue;
            if (other && other->provides(character))
                font = other;
        }
        if (font != owner && !piece.empty())
            pieces.push_back({text::encodeUtf8(std::exchange(piece, {})), owner});
        owner = font;
        piece += character;
    }
    if (!piece.empty())
        pieces.push_back({text::encodeUtf8(piece), owner});
    return pieces;
}

float TrueTypeFont::width(std::string_view text, const TextStyle& style) const
{
    const std::vector<Piece> pieces = this->pieces(text);
    int pixels = pieces.empty() ? measured(measuringFace_.get(), std::string(text)) : 0;
    for (const Piece& piece : pieces)
        pixels += measured(piece.font->measuringFace_.get(), piece.text);
    return static_cast<float>(pixels) * style.size / kMeasuringPixels;
}

_TTF_Font* TrueTypeFont::renderingFaceAt(int points) const
{
    if (std::exchange(renderingPoints_, points) != points) // setting a size throws the face's glyphs away
        ttf().setSize(renderingFace_.get(), points, kDotsPerInch, kDotsPerInch);
    return renderingFace_.get();
}

TrueTypeFont::Rendering TrueTypeFont::render(const TextRun& run, float pixelsPerUnit) const
{
    const TextStyle& style = run.style;
    const int points = toPoints(style.size * pixelsPerUnit);
    std::vector<Piece> pieces = this->pieces(run.text);
    if (pieces.empty())
        pieces.push_back({run.text, this});

    // Each piece in its own font, on one baseline. Stacked accents make a surface grow upward, so its baseline is
    // known from its foot.
    struct Part {
        Surface surface;
        int descent;
    };
    std::vector<Part> parts;
    int width = 0, above = 0, below = 0;
    for (const Piece& piece : pieces) {
        _TTF_Font* face = piece.font->renderingFaceAt(points);
        Surface surface(ttf().render(face, piece.text.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
        if (!surface)
            continue;
        const int descent = ttf().height(face) - ttf().ascent(face);
        width += surface->w;
        above = std::max(above, surface->h - descent);
        below = std::max(below, descent);
        parts.push_back({std::move(surface), descent});
    }
    if (parts.empty())
        return {};

    const int margin = marginPixels(style, pixelsPerUnit);
    Coverage letters(width + 2 * margin, above + below + 2 * margin);
    int left = margin;
    for (const auto& [surface, descent] : parts) {
        copyInto(letters, *surface, left, margin + above + descent - surface->h);
        left += surface->w;
    }
    Image image =
        style.outline > 0
            ? letters.paintedOver(style.color, letters.widened(outlinePixels(style, pixelsPerUnit)), style.outlineColor)
            : letters.painted(style.color);
    return {Picture::fromImage(std::move(image), pixelsPerUnit), below};
}

const TrueTypeFont::Rendering& TrueTypeFont::rendered(const TextRun& run, float pixelsPerUnit)
{
    if (renderings_.size() >= sweepAt_) {
        std::erase_if(renderings_, [](const auto& entry) { return entry.second.picture.texture().use_count() <= 1; });
        sweepAt_ = renderings_.size() + kSpareRenderings;
    }
    const TextStyle& style = run.style;
    Rendering& rendering = renderings_[fmt::format("{} {} {} {} {} {}", pixelsPerUnit, style.size, packed(style.color),
                                                   style.outline, packed(style.outlineColor), run.text)];
    if (rendering.picture.empty())
        rendering = render(run, pixelsPerUnit);
    return rendering;
}

void TrueTypeFont::draw(Canvas& canvas, TextRun& run, float pixelsPerUnit)
{
    const float size = run.style.size;
    if (!(size > 0))
        return;
    const float widest = Image::kMaxSide - 4 * kWidestOutline;
    const float density = std::min({pixelsPerUnit, kLargestPixels / size, widest / run.width});
    if (run.rendered.empty() || run.rendered.density() != density) {
        const Rendering& rendering = rendered(run, density);
        run.rendered = rendering.picture;
        run.renderedDescent = rendering.descent;
    }
    const int margin = marginPixels(run.style, density);
    const Vec2 toBaseline(margin, margin + run.renderedDescent);
    canvas.drawSharp(run.rendered, run.origin - toBaseline / density);
}

} // namespace engine
