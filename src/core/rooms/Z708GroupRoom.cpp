/*
 * Fills a group of rooms from a positional JSON array and works out a bet limit from its minimum
 * bet, a player's gold and the game.
 */
#include "core/rooms/Z708GroupRoom.h"

#include "core/GameId.h"
#include "core/util/CoreUtils.h"

#include <algorithm>

namespace Z708::Core {

void Z708GroupRoom::parse(const JsonReader& array)
{
    // The order is the array's layout, so a name inserted here shifts every later field.
    enum Position : std::size_t { Id, Name, Quantity, Address, MaxConnection, MinJoinRoom, Bets, Type };
    array.at(Id).get(GroupID_);
    array.at(Name).get(GroupName_);
    array.at(Quantity).get(Quantity_);
    array.at(MaxConnection).get(MaxConnection_);
    array.at(MinJoinRoom).get(MinJoinRoom_);
    array.at(Type).get(GroupType_);

    if (const auto address = CoreUtils::split(array.at(Address).asString(), ":", true); address.size() >= 2) {
        GroupIP_ = address[0];
        GroupPort_ = CoreUtils::StringToInt(address[1]);
    }
    // Text such as "100:5000" sets MinBet_ to 100; the second part must be there but is not used.
    if (const auto bets = CoreUtils::split(array.at(Bets).asString(), ":", true); bets.size() >= 2)
        MinBet_ = CoreUtils::stringToInt64(bets[0]);
}

long long Z708GroupRoom::getMaxBet(long long gold, int /*ruleId*/, int gameId, int /*level*/) const
{
    const auto toTens = [](long long amount) { return amount - amount % 10; };
    const auto share = [&](int divisor) { return std::max(MinBet_, gold / divisor); };
    // With MinBet_ 500 and divisor 10, gold 12345 gives 1234 and then 1230; gold 3000 gives 500,
    // as its share of 300 is below the minimum; gold 300 gives 300, all the player has.
    const auto affordableShare = [&](int divisor) { return toTens(std::min(share(divisor), gold)); };

    switch (gameId) {
    case GameId::TLMN: return affordableShare(15);
    case GameId::MauBinh:
    case GameId::SamLoc: return affordableShare(10);
    case GameId::ChanOld:
    case GameId::Chan: return affordableShare(20);
    case GameId::Poker: return affordableShare(8);
    case GameId::Lieng: return affordableShare(2);
    case GameId::Phom: return toTens(share(20));
    case GameId::XiTo:
    case GameId::CoTuong:
    case GameId::CoUp: return toTens(gold);
    default: return MinBet_;
    }
}

} // namespace Z708::Core
