/*
 * Loads the settings once, when the singleton is made, into one map that the getters read and
 * `set` changes. The asset file is merged first and the data folder's file second, so the later
 * value wins under the same key. Changes stay in memory.
 */
#include "core/Settings.h"

#include "base/Log.h"
#include "engine/services/Files.h"

namespace Z708::Core {

Settings::Settings()
{
    // Full paths, so that nothing in the download cache can pose as the settings.
    engine::Files& files = *engine::Files::getInstance();
    const std::string defaults = (files.assetFolder() / "settings.json").string();
    const std::string overrides = (files.dataFolder() / "settings.json").string();
    merge(files.read(defaults).value_or(""), defaults);
    // A missing override file is skipped without a message, whereas a missing asset file goes on
    // as empty text for `merge` to report.
    if (const auto json = files.read(overrides))
        merge(*json, overrides);
}

std::string Settings::getString(std::string_view key) const
{
    return find(key).asString();
}

int Settings::getInt(std::string_view key) const
{
    return find(key).asInt();
}

void Settings::set(std::string_view key, const JsonValue& value)
{
    // The entry is a document of its own, parsed from the value's text, because the one that
    // `merge` reads from ends with that call.
    values_.insert_or_assign(std::string(key), JsonDocument(value.toString()));
}

void Settings::merge(std::string_view json, std::string_view origin)
{
    const JsonDocument document(json);
    if (!document.isObject())
        logs::error("[Z708 - ERROR] {} is missing or is no JSON object", origin);
    for (const auto& [key, value] : document.members())
        set(key, value);
}

JsonReader Settings::find(std::string_view key) const
{
    const auto found = values_.find(key);
    return found == values_.end() ? JsonReader() : JsonReader(found->second);
}

} // namespace Z708::Core
