#pragma once

#include "games/models/GameModel.h"

// What Tai Xiu and Xoc Dia share: any number of players bet on the spots of one board.

namespace Z708::Core {

/// A match opens for bets.
class BetStartModel : public GameModel {
public:
    /// The bank's user id.
    Z708_PROPERTY(int, OwnerID)
    /// Seconds of betting.
    Z708_PROPERTY(int, TimeOut)
    /// The digest of the coming result, whose key is revealed with the result.
    Z708_PROPERTY(std::string, Md5Result)

protected:
    using GameModel::GameModel;
    void read(const JsonReader& in) override;
};

/// Gold put on one spot.
class PlacedBetModel : public GameModel {
public:
    Z708_PROPERTY(int, BetID)
    Z708_PROPERTY(int, UserID)
    Z708_PROPERTY(double, Coin)
    /// Xoc Dia only.
    Z708_PROPERTY(double, MyCoin)

    /// From an element of a list of bets, which names its user "id" where an event says "uid".
    void parseElement(const JsonReader& in);

protected:
    using GameModel::GameModel;
};

template <class Bet>
std::vector<RefPtr<Bet>> readBets(const JsonReader& array)
{
    std::vector<RefPtr<Bet>> bets;
    for (const JsonReader& element : array.elements()) {
        bets.push_back(makeRef<Bet>());
        bets.back()->parseElement(element);
    }
    return bets;
}

/// All the bets of one player in a snapshot of the board.
template <class Bet>
class PlayerBetsModel : public GameModel {
public:
    Z708_PROPERTY(int, UserID)
    std::vector<RefPtr<Bet>> listBet;

private:
    void read(const JsonReader& in) override
    {
        in.read("uid", UserID_);
        listBet = readBets<Bet>(in["cif"]);
    }
};

/// One player's money at the end of a match.
class ItemEndMatch : public RefCounted {
public:
    Z708_PROPERTY(int, UserID)
    Z708_PROPERTY(double, GoldWin)
    Z708_PROPERTY(double, Gold)
    Z708_PROPERTY(std::string, Name)
    /// The player's net result of the match.
    Z708_PROPERTY(double, GoldTotal)

    void parse(const JsonReader& row, const std::string& rmi);
};

/// A player's total on one spot.
class SetBetModel : public RefCounted {
public:
    Z708_PROPERTY(int, BetID)
    /// Tai Xiu only, and only for the own bets.
    Z708_PROPERTY(std::string, BetName)
    Z708_PROPERTY(double, Coin)
};

/// A player's totals, one for each spot, in the order of the first bet on it.
struct BetTotals {
    std::vector<RefPtr<SetBetModel>> listBet;

    SetBetModel& addBet(int betId, double coin);
};

/// One player's row of the running match's bet table.
class TableBetItemModel : public RefCounted, public BetTotals {
public:
    Z708_PROPERTY(int, IdUser)
    Z708_PROPERTY(std::string, Name)
    /// Left for the table to fill.
    Z708_PROPERTY(long long, Gold)
};

/// One match, with the own bets in it.
class BetMatchRecord : public RefCounted, public BetTotals {
public:
    Z708_PROPERTY(int, ID)
    /// The own result; Tai Xiu only.
    Z708_PROPERTY(double, CoinResult)
    /// The revealed key.
    Z708_PROPERTY(std::string, StrResult)
};

} // namespace Z708::Core
