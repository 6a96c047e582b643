#pragma once

#include "engine/text/Font.h"

#include <functional>
#include <unordered_map>
#include <vector>

struct _TTF_Font; // NOLINT(bugprone-reserved-identifier): the library names it so

namespace engine {

/// Measures at one large size, so that text is set alike in every window, and renders at the real pixel size.
class TrueTypeFont : public Font {
public:
    /// Null if the bytes are no font.
    static std::shared_ptr<TrueTypeFont> open(std::string bytes);

    explicit TrueTypeFont(std::string bytes);
    TrueTypeFont(const TrueTypeFont&) = delete;
    TrueTypeFont& operator=(const TrueTypeFont&) = delete;
    ~TrueTypeFont() override;

    Extent extent(const TextStyle& style) const override;
    float width(std::string_view text, const TextStyle& style) const override;
    void draw(Canvas& canvas, TextRun& run, float pixelsPerUnit) override;

    /// Characters that this font lacks are measured and drawn in the font that `find` gives, where that one has
    /// them. It is asked the first time such a character comes, so text without any costs nothing.
    void setFallback(std::function<std::shared_ptr<TrueTypeFont>()> find);

private:
    using Face = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;
    /// A stretch of a text that one font sets.
    struct Piece {
        std::string text;
        const TrueTypeFont* font;
    };
    struct Rendering {
        Picture picture;
        /// The pixels that lie below its baseline.
        int descent = 0;
    };

    Face openFace(float pixels) const;
    const TrueTypeFont* fallback() const;
    bool provides(char32_t character) const;
    /// The text cut where it goes over to the fallback and back; empty when this font has every character.
    std::vector<Piece> pieces(std::string_view text) const;
    _TTF_Font* renderingFaceAt(int points) const;
    const Rendering& rendered(const TextRun& run, float pixelsPerUnit);
    Rendering render(const TextRun& run, float pixelsPerUnit) const;

    std::string bytes_;
    Face measuringFace_;
    Face renderingFace_;
    mutable int renderingPoints_ = 0;
    /// By character, from the first: 0 if not yet looked up, 1 if the font has it, 2 if it lacks it.
    mutable std::vector<std::uint8_t> provided_;
    mutable std::function<std::shared_ptr<TrueTypeFont>()> findFallback_;
    mutable std::shared_ptr<TrueTypeFont> fallback_;
    /// Runs that are shown or lately were: list rows and counters repeat their texts.
    std::unordered_map<std::string, Rendering> renderings_;
    std::size_t sweepAt_ = 0;
};

} // namespace engine
