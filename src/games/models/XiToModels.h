#pragma once

#include "games/models/BettingModels.h"

namespace Z708::Core {

using UserCardModel = CardListModel;

/// The first two cards of every player.
class XTChiaBaiModel : public DealModel {
public:
    /// Who bets first.
    Z708_PROPERTY(int, RaiseFirstPlayer)
    Z708_PROPERTY(std::vector<RefPtr<XTUserInfoModel>>, ListUser)
    /// In the order of `ListUser`.
    Z708_PROPERTY(std::vector<RefPtr<UserCardModel>>, UserCards)

private:
    void read(const JsonReader& in) override;
};

class XTPassPlayModel : public BettingActionModel {
private:
    void read(const JsonReader& in) override;
};

/// The next round: one card for each player who is still in.
class XTDealCardModel : public GameModel {
public:
    XTDealCardModel() : GameModel(kConfirmStartLog) {}

    Z708_PROPERTY(bool, JustOneUserHaveCoin)
    Z708_PROPERTY(int, FirstPlayerBid)
    Z708_PROPERTY(int, FirstPlayerGetCard)
    std::vector<int> listCard;

private:
    void read(const JsonReader& in) override;
};

/// `WinType` is a poker rank, 1 to 9, or 0 for a hand that was not shown.
class XTItemEndMatchModel : public BettingResultRow {
private:
    void readHand(const PackedText& record, const PackedText& sections) override;
    void readSecretCard(const std::string& json);
};

/// The result, largest gain first.
class XTEndMatchModel : public WinnerResultModel<XTItemEndMatchModel> {};

/// The own seat in a snapshot.
class XTPlayerReconnectModel : public GameModel {
public:
    Z708_PROPERTY(int, Status)
    Z708_PROPERTY(double, CoinFollow)
    Z708_PROPERTY(int, CurrentPlayer)
    Z708_PROPERTY(int, NextAction)
    std::vector<int> listDealCard;

private:
    void read(const JsonReader& in) override;
};

/// The table as it stands, for a player who comes back.
class XTReconnectModel : public GameModel {
public:
    XTReconnectModel() : GameModel("parse ReconnectModel json {}!", "parse error ReconnectModel json {}!") {}

    Z708_PROPERTY(bool, IsEndMatch)
    Z708_PROPERTY(std::vector<RefPtr<XTUserInfoModel>>, ListUser)
    /// Null for a spectator.
    Z708_PROPERTY(RefPtr<XTPlayerReconnectModel>, MyPlayer)
    Z708_PROPERTY(std::vector<RefPtr<GroupCoinModel>>, ListGroupCoin)

private:
    void read(const JsonReader& in) override;
};

/// A start confirmation in Xi To's own form, which names one rule.
class XTConfirmStartModel : public ConfirmStartModel {
private:
    void read(const JsonReader& in) override;
};

} // namespace Z708::Core
