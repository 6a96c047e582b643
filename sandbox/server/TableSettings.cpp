/*
 * Turns a request's JSON into table settings that fit the game's limits, writes them out again
 * under the same short keys, and looks up single rules in the rule text.
 */
#include "sandbox/server/TableSettings.h"

#include "base/Text.h"
#include "sandbox/support/Strings.h"

#include <algorithm>

namespace sandbox {

constexpr long long kHighestBet = 1'000'000'000'000; // keeps every pay-out far inside 64 bits
constexpr int kShortestTurn = 5, kLongestTurn = 3600;
constexpr std::size_t kLongestRules = 64;

TableSettings TableSettings::read(const JsonReader& request, const GameKind& kind)
{
    TableSettings settings;
    settings.bet = std::clamp(request["bc"].asInt64(), 0LL, kHighestBet);
    // Zero or a negative time keeps the default of 20 seconds, while 2 becomes 5 and 9999 becomes
    // 3600.
    if (const int seconds = request["to"].asInt(); seconds > 0)
        settings.turnSeconds = std::clamp(seconds, kShortestTurn, kLongestTurn);
    settings.rules = text::cut(request["rules"].asString(), kLongestRules);
    settings.solo = request["isolo"].asBool();
    // A solo table ignores the requested size. For the others std::clamp needs kind.seats to be at
    // least 2.
    settings.capacity = settings.solo ? 2 : std::clamp(request["cmp"].asInt(kind.seats), 2, kind.seats);
    return settings;
}

JsonObject TableSettings::toJson() const
{
    return {{"to", turnSeconds}, {"bc", bet}, {"rules", rules}, {"cmp", capacity}, {"isGopGa", false}, {"isolo", solo}};
}

bool TableSettings::hasRule(int rule) const
{
    return std::ranges::any_of(words(rules, ','), [&](const std::string& word) { return leadingNumber(word) == rule; });
}

} // namespace sandbox
