#pragma once

#include "base/Json.h"
#include "base/Singleton.h"

#include <map>
#include <string>
#include <string_view>

namespace Z708::Core {

/// The addresses, keys and limits of a deployment: the asset "settings.json", overridden member by member by the file
/// of that name in the client's folder.
class Settings : public Singleton<Settings> {
public:
    /// An absent member, or one of another type, reads as empty or 0.
    std::string getString(std::string_view key) const;
    int getInt(std::string_view key) const;
    /// Overrides a member for this run only.
    void set(std::string_view key, const JsonValue& value);

private:
    friend class Singleton<Settings>;
    Settings();

    void merge(std::string_view json, std::string_view origin);
    JsonReader find(std::string_view key) const;

    std::map<std::string, JsonDocument, std::less<>> values_;
};

} // namespace Z708::Core
