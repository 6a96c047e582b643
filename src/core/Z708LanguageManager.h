#pragma once

#include "base/Singleton.h"

#include <map>
#include <string>
#include <string_view>

namespace Z708::Core {

/// Every text that the player sees, from "lang/language_vi.json".
class Z708LanguageManager : public Singleton<Z708LanguageManager> {
public:
    /// An unknown key gives an empty text and is reported as a missing asset.
    std::string getString(std::string_view key) const;

private:
    friend class Singleton<Z708LanguageManager>;
    Z708LanguageManager();

    std::map<std::string, std::string, std::less<>> texts_;
};

/// The text of a language key. Fill its placeholders with `text::fill`.
inline std::string tr(std::string_view key)
{
    return Z708LanguageManager::getInstance()->getString(key);
}

} // namespace Z708::Core
