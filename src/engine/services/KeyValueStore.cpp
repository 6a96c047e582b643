/*
 * Keeps typed settings in a map that is filled from a JSON file on construction and written back
 * whole after a change. Reads touch only the map. A file that cannot be loaded is renamed before
 * the first save could replace it, and the store then begins without it.
 */
#include "engine/services/KeyValueStore.h"

#include "base/Json.h"
#include "base/Log.h"
#include "engine/services/Files.h"

namespace engine {

KeyValueStore::KeyValueStore() : file_(Files::getInstance()->dataFolder() / "store.json")
{
    std::error_code ignored;
    if (std::filesystem::exists(file_, ignored) && !load())
        setAside();
}

template <class T>
T KeyValueStore::get(std::string_view key, T fallback) const
{
    const auto found = values_.find(key);
    // get_if gives null when the key holds another type, so 5 stored as an int reads as the
    // fallback through getBool.
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const
{
    return get(key, std::string(fallback));
}

int KeyValueStore::getInt(std::string_view key, int fallback) const
{
    return get(key, fallback);
}

bool KeyValueStore::getBool(std::string_view key, bool fallback) const
{
    return get(key, fallback);
}

void KeyValueStore::set(std::string_view key, Value value)
{
    // An equal value is skipped only if the last save succeeded; after a failed one, setting the
    // same value again retries the write.
    if (const auto found = values_.find(key); saved_ && found != values_.end() && found->second == value)
        return;
    values_.insert_or_assign(std::string(key), std::move(value));
    save();
}

bool KeyValueStore::load()
{
    const JsonDocument document(Files::getInstance()->read(file_.string()).value_or(""));
    for (const auto& [key, value] : document.members()) {
        if (value.isBool())
            values_[key] = value.asBool();
        else if (value.isInt())
            values_[key] = value.asInt();
        else if (value.isString())
            values_[key] = value.asString();
    }
    // Only the outermost value decides success. A member of another type is left out of the map,
    // and so out of the next save.
    return document.isObject();
}

void KeyValueStore::setAside()
{
    std::error_code error;
    std::string aside = file_.string() + ".unreadable";
    // Tries ".unreadable", then ".unreadable2", ".unreadable3" and so on, to keep earlier copies.
    // An error in the check reads as not existing and ends the search.
    for (int number = 2; std::filesystem::exists(aside, error); ++number)
        aside = fmt::format("{}.unreadable{}", file_.string(), number);
    std::filesystem::rename(file_, aside, error);
    logs::error("The store {} cannot be read; {}", file_.string(), error ? error.message() : "kept as " + aside);
}

void KeyValueStore::save()
{
    JsonObject object;
    for (const auto& entry : values_)
        std::visit([&](const auto& value) { object.add(entry.first, value); }, entry.second);
    saved_ = Files::write(file_, object.toString());
    if (!saved_)
        logs::error("The store {} cannot be saved", file_.string());
}

} // namespace engine
