/*
 * Reads the language file once, when the singleton is made, into a map that answers the lookups; a
 * file that cannot be read leaves the map empty, so each key then gives an empty text and a
 * report.
 */
#include "core/Z708LanguageManager.h"

#include "base/Json.h"
#include "base/Log.h"
#include "engine/services/Files.h"
#include "engine/services/MissingAssets.h"

namespace Z708::Core {

Z708LanguageManager::Z708LanguageManager()
{
    const JsonDocument document(engine::Files::getInstance()->read("lang/language_vi.json").value_or(""));
    if (!document.isObject())
        logs::error("Language file parsing error!");
    // Members that are not strings are left out, so their keys count as unknown.
    for (const auto& [key, value] : document.members())
        if (value.isString())
            texts_.emplace(key, value.asString());
}

std::string Z708LanguageManager::getString(std::string_view key) const
{
    if (const auto found = texts_.find(key); found != texts_.end())
        return found->second;
    engine::reportMissing(engine::AssetKind::LanguageKey, key);
    return {};
}

} // namespace Z708::Core
