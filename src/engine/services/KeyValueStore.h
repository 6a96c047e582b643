#pragma once

#include "base/Singleton.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Small settings that outlive the run, in "store.json" of the data folder. Every change is saved at once.
/// A key that is absent or holds another type reads as the fallback.
class KeyValueStore : public Singleton<KeyValueStore> {
public:
    KeyValueStore();

    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    int getInt(std::string_view key, int fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;

    void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }
    void setInt(std::string_view key, int value) { set(key, value); }
    void setBool(std::string_view key, bool value) { set(key, value); }

private:
    using Value = std::variant<std::string, int, bool>;

    template <class T>
    T get(std::string_view key, T fallback) const;
    void set(std::string_view key, Value value);
    bool load();
    void setAside();
    void save();

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool saved_ = true;
};

} // namespace engine
