#pragma once

#include "games/models/BettingModels.h"

namespace Z708::Core {

using LiengListCard = CardListModel;
using LiengUserInfoModel = XTUserInfoModel;

/// Opens a match of Lieng or Poker; the cards follow in the deal.
template <class Seat>
class BettingStartModel : public GameModel {
public:
    Z708_PROPERTY(double, Coin)
    Z708_PROPERTY(int, Dealer)
    Z708_PROPERTY(std::vector<RefPtr<Seat>>, ListUser)

protected:
    void read(const JsonReader& in) override
    {
        in.read("c", Coin_);
        in.read("dp", Dealer_);
        in.read("upi", ListUser_);
    }
};

/// The deal of Lieng or Poker.
template <class Seat>
class BettingDealModel : public GameModel {
public:
    Z708_PROPERTY(int, TimeOut)
    Z708_PROPERTY(double, CoinBind)
    Z708_PROPERTY(int, CurrentPlayerNo)
    Z708_PROPERTY(int, SttMatch)
    Z708_PROPERTY(int, FirstReceiveCard)
    /// In the order of `ListUser`.
    std::vector<RefPtr<CardListModel>> listUserCard;

    // The message manager copies these three from the start of the match.
    Z708_PROPERTY(double, Coin)
    Z708_PROPERTY(int, Dealer)
    Z708_PROPERTY(std::vector<RefPtr<Seat>>, ListUser)

protected:
    void read(const JsonReader& in) override
    {
        in.read("dto", TimeOut_);
        in.read("abc", CoinBind_);
        in.read("cp", CurrentPlayerNo_);
        in.read("stm", SttMatch_);
        in.read("fprc", FirstReceiveCard_);
        in.read("lc", listUserCard);
    }
};

using LiengStartGameModel = BettingStartModel<LiengUserInfoModel>;

class LiengDealCardModel : public BettingDealModel<LiengUserInfoModel> {
public:
    Z708_PROPERTY(int, TypeLieng)
    Z708_PROPERTY(int, PointPlayer)
    Z708_PROPERTY(int, NextAction)

private:
    void read(const JsonReader& in) override;
};

class LiengPassPlayModel : public BettingActionModel {
private:
    void read(const JsonReader& in) override;
};

class LiengItemEndMatchModel : public BettingResultRow {
public:
    /// The values of `WinType`.
    enum Kind { kNotShown, kPoints, kAnh, kLieng, kHighLieng, kSap, kFolded = 7 };

private:
    void readHand(const PackedText& record, const PackedText& sections) override;
    void nameHand();
};

/// The result, largest gain first.
class LiengEndMatchModel : public WinnerResultModel<LiengItemEndMatchModel> {
public:
    /// The result inside a snapshot, whose rows count even without "rmi".
    void parseWithDoc(const JsonReader& in);
};

/// The running match in a snapshot.
class LiengReconnectMatchData : public GameModel {
public:
    Z708_PROPERTY(int, TypeLieng)
    /// The cards have been dealt.
    Z708_PROPERTY(bool, DealCard)
    Z708_PROPERTY(int, CurrentPlayerNo)
    Z708_PROPERTY(int, PointPlayer)
    /// Milliseconds left in the turn.
    Z708_PROPERTY(int, TimeRemain)
    Z708_PROPERTY(double, CoinFollow)
    Z708_PROPERTY(int, NextAction)
    Z708_PROPERTY(bool, IsFlipCard)
    Z708_PROPERTY(int, Dealer)
    Z708_PROPERTY(std::vector<RefPtr<GroupCoinModel>>, GroupCoins)
    Z708_PROPERTY(std::vector<RefPtr<LiengUserInfoModel>>, ListUser)
    /// The own cards.
    std::vector<int> listCard;

private:
    void read(const JsonReader& in) override;
};

/// The table as it stands, for a Lieng or Poker player who comes back. Either half may be null.
class LiengReconnect : public GameModel {
public:
    LiengReconnect() : GameModel(kEndMatchLog) {}

    Z708_PROPERTY(long long, UID)
    Z708_PROPERTY(bool, IsPlayer)
    Z708_PROPERTY(RefPtr<LiengReconnectMatchData>, MatchData)
    Z708_PROPERTY(RefPtr<LiengEndMatchModel>, EndMatchModel)

private:
    void read(const JsonReader& in) override;
};

} // namespace Z708::Core
