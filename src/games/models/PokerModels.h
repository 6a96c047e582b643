#pragma once

#include "games/models/LiengModels.h"

namespace Z708::Core {

using PokerListCard = CardListModel;
using PokerPassPlayModel = LiengPassPlayModel;
using PokerUserLeave = XTUserLeave;
using PokerReturnGoldModel = XTReturnGoldModel;
using PokerListCoinGroupInfoModel = GroupCoinModel;

class PokerUserInfoModel : public XTUserInfoModel {
public:
    /// The player's bet in this round.
    Z708_PROPERTY(double, CoinFollow)
    Z708_PROPERTY(int, Il)

private:
    void read(const JsonReader& in) override;
};

/// The seats and the forced bets. A player number of 0 means that nobody posts that bet.
class PokerStartGameModel : public BettingStartModel<PokerUserInfoModel> {
public:
    Z708_PROPERTY(double, SmallBlindCoin)
    Z708_PROPERTY(int, SmallBlindPlayerNo)
    Z708_PROPERTY(double, BigBlindCoin)
    Z708_PROPERTY(int, BigBlindPlayerNo)
    Z708_PROPERTY(double, DealerCoin)
    Z708_PROPERTY(int, DealerPlayerNo)

private:
    void read(const JsonReader& in) override;
};

using PokerDealCardModel = BettingDealModel<PokerUserInfoModel>;

/// The cards that one player shows.
class PokerCardUpModel : public RefCounted {
public:
    Z708_PROPERTY(int, PlayerNo)
    std::vector<int> listCard;
};

/// The next community cards.
class PokerDealCardNextRoudModel : public GameModel {
public:
    Z708_PROPERTY(int, CurrentPlayer)
    Z708_PROPERTY(bool, JustOneUserHaveCoin)
    std::vector<int> listCard;
    std::vector<RefPtr<PokerCardUpModel>> listCardUp;

private:
    void read(const JsonReader& in) override;
};

/// Cards shown before the end, because the betting is over.
class PokerOpenCardFakeModel : public GameModel {
public:
    PokerOpenCardFakeModel() : GameModel(kConfirmStartLog) {}

    /// Set by the table, never by the server.
    Z708_PROPERTY(bool, HasMaxBet)
    std::vector<int> listPlayerNo;
    std::vector<int> listCard;

private:
    void read(const JsonReader& in) override;
};

/// `WinType` is a poker rank, 1 to 9, or one of the two below.
class PokerItemEndMatchModel : public BettingResultRow {
public:
    static constexpr int kFolded = 10;
    static constexpr int kLeft = 11;

private:
    void readHand(const PackedText& record, const PackedText& sections) override;
};

/// The result, largest gain first.
class PokerEndMatchModel : public WinnerResultModel<PokerItemEndMatchModel> {};

/// The pots as they stand.
class PokerListCoinGroupModel : public GameModel {
public:
    std::vector<RefPtr<PokerListCoinGroupInfoModel>> listGroupCoin;

private:
    void read(const JsonReader& in) override;
};

/// The table as a newcomer finds it.
class PokerUpdateUserInfoModel : public GameModel {
public:
    PokerUpdateUserInfoModel() : GameModel(nullptr) {}

    Z708_PROPERTY(int, Dealer)
    Z708_PROPERTY(std::vector<RefPtr<PokerUserInfoModel>>, UserInfos)
    Z708_PROPERTY(std::vector<RefPtr<GroupCoinModel>>, GroupCoins)
    /// The community cards.
    std::vector<int> listCard;

private:
    void read(const JsonReader& in) override;
};

} // namespace Z708::Core
