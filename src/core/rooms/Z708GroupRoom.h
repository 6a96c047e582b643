#pragma once

#include "base/Json.h"
#include "base/Property.h"
#include "base/Ref.h"

#include <string>

namespace Z708::Core {

/// A tab of a game's lobby, with its own server and bet limits.
class Z708GroupRoom : public RefCounted {
public:
    static constexpr int kTournamentType = 5;

    Z708_PROPERTY(std::string, GroupID)
    Z708_PROPERTY(std::string, GroupName)
    Z708_PROPERTY(std::string, GroupIP)
    Z708_PROPERTY(int, GroupPort)
    Z708_PROPERTY(int, MinJoinRoom)
    Z708_PROPERTY(int, Quantity)
    Z708_PROPERTY(int, MaxConnection)
    Z708_PROPERTY(long long, MinBet)
    Z708_PROPERTY(int, GroupType)

    /// From [id, name, quantity, "host:port", maxConnection, minJoinRoom, "minBet:x", type].
    void parse(const JsonReader& array);
    /// The largest bet that a player with that gold may set. Rule and level play no part.
    long long getMaxBet(long long gold, int ruleId, int gameId, int level) const;
};

} // namespace Z708::Core
