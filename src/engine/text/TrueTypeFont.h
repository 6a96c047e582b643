#pragma once

#include "engine/text/Font.h"

#include <unordered_map>

struct _TTF_Font; // NOLINT(bugprone-reserved-identifier): the library names it so

namespace engine {

/// Measures at one large size, so that text is set alike in every window, and renders at the real pixel size.
class TrueTypeFont : public Font {
public:
    /// Null if the bytes are no font.
    static std::shared_ptr<Font> open(std::string bytes);

    explicit TrueTypeFont(std::string bytes);
    TrueTypeFont(const TrueTypeFont&) = delete;
    TrueTypeFont& operator=(const TrueTypeFont&) = delete;
    ~TrueTypeFont() override;

    Extent extent(const TextStyle& style) const override;
    float width(std::string_view text, const TextStyle& style) const override;
    void draw(Canvas& canvas, TextRun& run, float pixelsPerUnit) override;

private:
    using Face = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;

    Face openFace(float pixels) const;
    Picture rendered(const TextRun& run, float pixelsPerUnit);
    Picture render(const TextRun& run, float pixelsPerUnit);

    std::string bytes_;
    Face measuringFace_;
    Face renderingFace_;
    int renderingPoints_ = 0;
    /// Runs that are shown or lately were: list rows and counters repeat their texts.
    std::unordered_map<std::string, Picture> renderings_;
    std::size_t sweepAt_ = 0;
    /// By size in points: the pixels of a rendering that lie below its baseline.
    std::map<int, int> descents_;
};

} // namespace engine
