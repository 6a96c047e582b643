/*
 * Fills the betting models from JSON, by key for events and by position for result rows, and sums
 * a player's bets for each spot.
 */
#include "games/models/BetBoardModels.h"

#include "games/models/PackedText.h"

#include <algorithm>

namespace Z708::Core {

void BetStartModel::read(const JsonReader& in)
{
    in.read("oid", OwnerID_);
    in.read("wbt", TimeOut_);
    in.read("md5r", Md5Result_);
}

void PlacedBetModel::parseElement(const JsonReader& in)
{
    in.read("cid", BetID_);
    in.read("id", UserID_);
    in.read("bco", Coin_);
    in.read("mco", MyCoin_);
}

void ItemEndMatch::parse(const JsonReader& row, const std::string& rmi)
{
    constexpr std::size_t kTotalField = 2;
    row.at(0).get(UserID_);
    row.at(1).get(GoldWin_);
    row.at(2).get(Gold_);
    row.at(5).get(Name_);
    // Without records the row's own win is the net result. With records but none for this user,
    // GoldTotal_ stays as it was.
    if (rmi.empty())
        GoldTotal_ = GoldWin_;
    else if (const auto records = recordsOfUser(rmi, UserID_); !records.empty())
        GoldTotal_ = records.front().asGold(kTotalField);
}

SetBetModel& BetTotals::addBet(int betId, double coin)
{
    auto found = std::ranges::find_if(listBet, [betId](const auto& bet) { return bet->getBetID() == betId; });
    // Here found is the end, so the new spot is appended; insert() returns a valid iterator even
    // if the vector grew.
    if (found == listBet.end())
        found = listBet.insert(found, makeRef<SetBetModel>());
    SetBetModel& total = **found;
    total.setBetID(betId);
    total.setCoin(total.getCoin() + coin);
    return total;
}

} // namespace Z708::Core
