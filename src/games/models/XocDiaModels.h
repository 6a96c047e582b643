#pragma once

#include "games/models/BetBoardModels.h"

namespace Z708::Core {

using XocDiaItemEndMatch = ItemEndMatch;
using XocDiaBetModel = SetBetModel;
using XocDiaTableBetItemModel = TableBetItemModel;

/// The table's limits and rules.
class XocDiaLimits {
public:
    Z708_PROPERTY(double, MinBet)
    Z708_PROPERTY(double, MaxBet)
    Z708_PROPERTY(int, Rule1)
    Z708_PROPERTY(int, Rule2)

protected:
    void readLimits(const JsonReader& in);
};

/// Its `OwnerID` is -1 when the house is the bank.
class XocDiaStartModel : public BetStartModel, public XocDiaLimits {
public:
    /// Seconds of shaking.
    Z708_PROPERTY(int, TimeShake)

private:
    void read(const JsonReader& in) override;
};

/// As an event, the bets that one player placed or cancelled, all in `listBet`; as an element of that list, one bet.
class XocDiaSetBetModel : public PlacedBetModel {
public:
    std::vector<RefPtr<XocDiaSetBetModel>> listBet;

private:
    void read(const JsonReader& in) override;
    void addBet(int betId, double coin);
};

class XocDiaResultModel : public GameModel {
public:
    /// The values of `OrginalResult`: the spot that wins besides even or odd.
    enum Spot { kNoSpot = -1, kFourRed = 1, kFourWhite, kThreeRed, kThreeWhite };

    Z708_PROPERTY(int, OrginalResult)
    Z708_PROPERTY(std::string, Md5Result)
    Z708_PROPERTY(std::string, EncryptKey)
    Z708_PROPERTY(int, OwnerID)
    Z708_PROPERTY(int, TypeEndMatch)
    Z708_PROPERTY(int, BetID)
    /// An even number of coins shows red.
    Z708_PROPERTY(bool, IsChan)
    std::vector<RefPtr<XocDiaSetBetModel>> listBet;

private:
    void read(const JsonReader& in) override;
};

/// The bank changes hands.
class XocDiaBecomeOwnerModel : public GameModel {
public:
    XocDiaBecomeOwnerModel() : GameModel("parse handleLamCai json {}!") {}

    Z708_PROPERTY(int, UserID)
    Z708_PROPERTY(int, OwnerID)
    Z708_PROPERTY(bool, IsOwnerLeave)
    Z708_PROPERTY(std::string, NickName)

private:
    void read(const JsonReader& in) override;
};

using XocDiaHisUserModel = PlayerBetsModel<XocDiaSetBetModel>;

/// The table as a newcomer finds it.
class XocDiaListUserBetsModel : public GameModel, public XocDiaLimits {
public:
    Z708_PROPERTY(int, Status)
    Z708_PROPERTY(int, IsLeave)
    Z708_PROPERTY(std::string, Md5Result)
    Z708_PROPERTY(int, BetIDLock)
    /// Milliseconds of betting left.
    Z708_PROPERTY(int, TimeOut)
    Z708_PROPERTY(int, UserID)
    Z708_PROPERTY(double, TotalCoinUserBuy)
    Z708_PROPERTY(int, TimeWaitToNewMatch)
    Z708_PROPERTY(int, OwnerID)
    Z708_PROPERTY(int, NewOwnerId)
    Z708_PROPERTY(double, CoinSell)
    Z708_PROPERTY(bool, OwnerDown)
    Z708_PROPERTY(bool, IsShowButtonEventVXD)
    Z708_PROPERTY(int, RemainGiftItem)
    Z708_PROPERTY(bool, IsOwnerLeave)
    Z708_PROPERTY(double, MyCoinBuy)
    /// The past results; an odd number is an odd result.
    std::vector<int> listResult;
    std::vector<RefPtr<XocDiaHisUserModel>> listUser;

private:
    void read(const JsonReader& in) override;
};

class XocDiaHistoryBetItemModel : public BetMatchRecord {
public:
    /// The `XocDiaResultModel::Spot` that won.
    Z708_PROPERTY(int, BetID)
    Z708_PROPERTY(bool, isCHAN)
};

} // namespace Z708::Core
