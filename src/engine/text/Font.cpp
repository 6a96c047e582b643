#include "engine/text/Font.h"

#include "base/Log.h"
#include "engine/services/Files.h"
#include "engine/services/MissingAssets.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TrueTypeFont.h"

namespace engine {

namespace {

std::shared_ptr<Font> readFont(const std::string& name)
{
    auto bytes = Files::getInstance()->read(name);
    if (!bytes)
        return nullptr;
    std::shared_ptr<Font> font;
    if (name.ends_with(".fnt")) {
        font = BitmapFont::parse(name, *bytes);
    } else if (auto trueType = TrueTypeFont::open(std::move(*bytes))) {
        // The lookup waits until a fallback is needed, so loading one font does not load the
        // other. The symbol font would only find itself.
        if (name != kSymbolFont)
            trueType->setFallback(
                [] { return std::dynamic_pointer_cast<TrueTypeFont>(FontCache::getInstance()->get(kSymbolFont)); });
        font = std::move(trueType);
    }
    if (!font)
        logs::error("Font \"{}\" is damaged", name);
    return font;
}

} // namespace

std::shared_ptr<Font> FontCache::get(const std::string& name)
{
    if (name.empty())
        return get(kRegularFont);
    // Inserting into a map leaves references valid, so this one survives the nested `get`.
    std::shared_ptr<Font>& font = fonts_[name];
    if (!font)
        font = readFont(name);
    if (!font) {
        reportMissing(AssetKind::Font, name);
        // An empty bitmap font ends the recursion when the regular font itself fails.
        font = name == kRegularFont ? std::make_shared<BitmapFont>() : get(kRegularFont);
    }
    return font;
}

} // namespace engine
