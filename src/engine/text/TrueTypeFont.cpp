#include "engine/text/TrueTypeFont.h"

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Surface.h"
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

Coverage coverageOf(const SDL_Surface& surface, int margin)
{
    Coverage coverage(surface.w + 2 * margin, surface.h + 2 * margin);
    for (int y = 0; y < surface.h; ++y)
        std::copy_n(static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch,
                    surface.w, coverage.row(y + margin) + margin);
    return coverage;
}

std::uint32_t packed(Color color)
{
    return std::bit_cast<std::uint32_t>(color);
}

} // namespace

std::shared_ptr<Font> TrueTypeFont::open(std::string bytes)
{
    const auto font = std::make_shared<TrueTypeFont>(std::move(bytes));
    return font->measuringFace_ && font->renderingFace_ ? font : nullptr;
}

TrueTypeFont::TrueTypeFont(std::string bytes)
    : bytes_(std::move(bytes)), measuringFace_(nullptr, TTF_CloseFont), renderingFace_(nullptr, TTF_CloseFont)
{
    TTF_Init();
    measuringFace_ = openFace(kMeasuringPixels);
    renderingFace_ = openFace(kMeasuringPixels);
}

TrueTypeFont::~TrueTypeFont()
{
    measuringFace_.reset();
    renderingFace_.reset();
    TTF_Quit();
}

TrueTypeFont::Face TrueTypeFont::openFace(float pixels) const
{
    SDL_RWops* source = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    Face face(TTF_OpenFontDPIRW(source, SDL_TRUE, toPoints(pixels), kDotsPerInch, kDotsPerInch), TTF_CloseFont);
    if (face) // glyphs between pixels: a line is then as wide as it was measured
        TTF_SetFontHinting(face.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    return face;
}

Font::Extent TrueTypeFont::extent(const TextStyle& style) const
{
    const float scale = style.size / kMeasuringPixels;
    const auto ascent = static_cast<float>(TTF_FontAscent(measuringFace_.get()));
    return {ascent * scale, (static_cast<float>(TTF_FontHeight(measuringFace_.get())) - ascent) * scale};
}

float TrueTypeFont::width(std::string_view text, const TextStyle& style) const
{
    int pixels = 0;
    TTF_SizeUTF8(measuringFace_.get(), std::string(text).c_str(), &pixels, nullptr);
    return static_cast<float>(pixels) * style.size / kMeasuringPixels;
}

Picture TrueTypeFont::render(const TextRun& run, float pixelsPerUnit)
{
    const TextStyle& style = run.style;
    const int points = toPoints(style.size * pixelsPerUnit);
    if (std::exchange(renderingPoints_, points) != points) // setting a size throws the face's glyphs away
        TTF_SetFontSizeDPI(renderingFace_.get(), points, kDotsPerInch, kDotsPerInch);
    // A shaded rendering has one byte a pixel, which is how much of the pixel the letters cover.
    const Surface surface(
        TTF_RenderUTF8_Shaded(renderingFace_.get(), run.text.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!surface)
        return {};
    const Coverage letters = coverageOf(*surface, marginPixels(style, pixelsPerUnit));
    Image image =
        style.outline > 0
            ? letters.paintedOver(style.color, letters.widened(outlinePixels(style, pixelsPerUnit)), style.outlineColor)
            : letters.painted(style.color);
    // Stacked accents make the surface grow upward, so the baseline is known from its foot.
    descents_[points] = TTF_FontHeight(renderingFace_.get()) - TTF_FontAscent(renderingFace_.get());
    return Picture::fromImage(std::move(image), pixelsPerUnit);
}

Picture TrueTypeFont::rendered(const TextRun& run, float pixelsPerUnit)
{
    if (renderings_.size() >= sweepAt_) {
        std::erase_if(renderings_, [](const auto& entry) { return entry.second.texture().use_count() <= 1; });
        sweepAt_ = renderings_.size() + kSpareRenderings;
    }
    const TextStyle& style = run.style;
    Picture& picture = renderings_[fmt::format("{} {} {} {} {} {}", pixelsPerUnit, style.size, packed(style.color),
                                               style.outline, packed(style.outlineColor), run.text)];
    if (picture.empty())
        picture = render(run, pixelsPerUnit);
    return picture;
}

void TrueTypeFont::draw(Canvas& canvas, TextRun& run, float pixelsPerUnit)
{
    const float size = run.style.size;
    if (!(size > 0))
        return;
    const float widest = Image::kMaxSide - 4 * kWidestOutline;
    const float density = std::min({pixelsPerUnit, kLargestPixels / size, widest / run.width});
    if (run.rendered.empty() || run.rendered.density() != density)
        run.rendered = rendered(run, density);
    const int margin = marginPixels(run.style, density);
    const Vec2 toBaseline(margin, margin + descents_[toPoints(size * density)]);
    canvas.drawSharp(run.rendered, run.origin - toBaseline / density);
}

} // namespace engine
