#pragma once

#include "base/Singleton.h"
#include "engine/graphics/Picture.h"
#include "engine/text/TextStyle.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Canvas;

/// A stretch of one line in one style.
struct TextRun {
    std::string text;
    TextStyle style;
    /// The left end of the baseline.
    Vec2 origin;
    float width = 0;
    /// The font's own: what it last made of the run, and how many of its pixels lie below the baseline.
    Picture rendered;
    int renderedDescent = 0;
};

/// Measures in design units, which do not depend on the window. Texts are valid UTF-8 without line breaks.
class Font {
public:
    /// The room that a line takes above and below its baseline.
    struct Extent {
        float above = 0;
        float below = 0;
    };

    virtual ~Font() = default;

    virtual Extent extent(const TextStyle& style) const = 0;
    virtual float width(std::string_view text, const TextStyle& style) const = 0;
    virtual void draw(Canvas& canvas, TextRun& run, float pixelsPerUnit) = 0;
};

/// Reads each font file once.
class FontCache : public Singleton<FontCache> {
public:
    /// Never null. A font that is missing or damaged is reported, and the regular one stands in for it.
    std::shared_ptr<Font> get(const std::string& name);

private:
    std::map<std::string, std::shared_ptr<Font>> fonts_;
};

} // namespace engine
