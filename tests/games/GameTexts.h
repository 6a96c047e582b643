#pragma once

#include "base/Json.h"
#include "core/util/CoreUtils.h"
#include "engine/services/Files.h"
#include "fixtures/TemporaryHome.h"

#include <gtest/gtest.h>

/// A fresh program in whose language each key reads as itself, so that a test can see which text was chosen.
class GameTexts {
public:
    /// `keys` are separated by blanks. "key=pattern" gives a key another text. Each must be a key of the game's
    /// own language file, or the test would pass on a text that no player can see.
    explicit GameTexts(std::string_view keys = {})
    {
        using Z708::Core::CoreUtils;
        const JsonDocument shipped(engine::Files::getInstance()->read(kLanguageFile).value_or(""));
        JsonObject language;
        for (const std::string& entry : CoreUtils::split(keys, " ", false)) {
            const std::vector<std::string> halves = CoreUtils::split(entry, "=", true);
            EXPECT_TRUE(shipped.has(halves.front())) << halves.front() << " is not in " << kLanguageFile;
            language.add(halves.front(), halves.back());
        }
        home_.addAsset(kLanguageFile, language.toString());
    }

private:
    static constexpr const char* kLanguageFile = "lang/language_vi.json";

    TemporaryHome home_;
};
