#pragma once

#include "base/Json.h"
#include "sandbox/server/Catalogue.h"

namespace sandbox {

struct TableSettings {
    /// From a create, start, settings or invitation request; brought within what the game allows.
    static TableSettings read(const JsonReader& request, const GameKind& kind);
    JsonObject toJson() const;

    bool hasRule(int rule) const;
    bool operator==(const TableSettings&) const = default;

    long long bet = 1'000;
    int turnSeconds = 20;
    /// Rule numbers joined by ",".
    std::string rules;
    /// How many may sit at once.
    int capacity = 4;
    bool solo = false;
};

} // namespace sandbox
