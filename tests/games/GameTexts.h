#pragma once

#include "base/Json.h"
#include "core/util/CoreUtils.h"
#include "fixtures/TemporaryHome.h"

/// A fresh program in whose language each key reads as itself, so that a test can see which text was chosen.
class GameTexts {
public:
    /// `keys` are separated by blanks. "key=pattern" gives a key another text.
    explicit GameTexts(std::string_view keys = {})
    {
        using Z708::Core::CoreUtils;
        JsonObject language;
        for (const std::string& entry : CoreUtils::split(keys, " ", false)) {
            const std::vector<std::string> halves = CoreUtils::split(entry, "=", true);
            language.add(halves.front(), halves.back());
        }
        home_.addAsset("lang/language_vi.json", language.toString());
    }

private:
    TemporaryHome home_;
};
