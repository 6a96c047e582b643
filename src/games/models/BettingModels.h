#pragma once

#include "games/models/MatchResultModel.h"
#include "games/models/TableModels.h"

// The models that Xi To, Lieng and Poker share.

namespace Z708::Core {

class PackedText;

class XTUserInfoModel : public SeatModel {
public:
    /// The gold that the player brought to the table.
    Z708_PROPERTY(double, DtCoin)
    std::vector<int> listDealCard;

protected:
    void read(const JsonReader& in) override;
};

/// A player raised, called, checked or folded; `Cmd` says which, in the game's own numbers.
class BettingActionModel : public GameModel {
public:
    Z708_PROPERTY(int, Cmd)
    Z708_PROPERTY(int, PlayerNo)
    Z708_PROPERTY(int, NextPlayer)
    Z708_PROPERTY(int, NextAction)
    Z708_PROPERTY(double, CoinFollow)
    Z708_PROPERTY(double, RaisingGold)
    Z708_PROPERTY(double, UserCallingCoin)
    Z708_PROPERTY(double, CallCoinNextPlayer)

protected:
    BettingActionModel() : GameModel(kConfirmStartLog) {}
    void read(const JsonReader& in) override;
};

/// A player left during the match.
class XTUserLeave : public GameModel {
public:
    XTUserLeave() : GameModel(kConfirmStartLog) {}

    Z708_PROPERTY(int, PlayerNo)
    Z708_PROPERTY(int, NextPlayer)
    Z708_PROPERTY(int, NextAction)
    Z708_PROPERTY(double, CoinFollow)
    Z708_PROPERTY(bool, IsEndRound)

private:
    void read(const JsonReader& in) override;
};

/// A player's table gold changed.
class XTChangeGoldModel : public GameModel {
public:
    XTChangeGoldModel() : GameModel(kConfirmStartLog) {}

    Z708_PROPERTY(double, Coin)
    Z708_PROPERTY(int, Uid)

private:
    void read(const JsonReader& in) override;
};

/// The part of a bet that nobody called goes back.
class XTReturnGoldModel : public GameModel {
public:
    XTReturnGoldModel() : GameModel(kConfirmStartLog) {}

    Z708_PROPERTY(double, Coin)
    Z708_PROPERTY(int, PlayNo)

private:
    void read(const JsonReader& in) override;
};

/// One pot, and the players who share it.
class GroupCoinModel : public GameModel {
public:
    Z708_PROPERTY(double, Coin)
    Z708_PROPERTY(int, GroupCoinIndex)
    std::vector<int> listPlayerNo;

private:
    void read(const JsonReader& in) override;
};

/// One player of a result. `Info` names the hand.
class BettingResultRow : public ResultRowModel {
public:
    /// The kind of hand, in the game's own numbers.
    Z708_PROPERTY(int, WinType)
    /// The match's winner, the same in every row.
    Z708_PROPERTY(int, Winner)
    /// Xi To only: the card that lay face down.
    Z708_PROPERTY(int, SecretCard, -1)
    /// Lieng only.
    Z708_PROPERTY(int, PointPlayer)
    /// Lieng and Poker: the pots that the player won.
    std::vector<RefPtr<GroupCoinModel>> listGroupCoin;

protected:
    /// The "#" sections of "rmi".
    enum Section { kRecords, kWinner, kSecretCards, kPots };

    /// Names the hand if `WinType` is one of the poker ranks, 1 (high card) to 9 (straight flush).
    void namePokerHand();
    void readPots(const PackedText& sections);

private:
    void readDetails(const std::string& rmi) final;
    /// Reads what is the game's own in the player's record.
    virtual void readHand(const PackedText& record, const PackedText& sections) = 0;
};

} // namespace Z708::Core
