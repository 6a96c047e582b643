#pragma once

#include "games/models/BetBoardModels.h"

// Bet ids are those of InfoTaiXiu.h.

namespace Z708::Core {

class TaiXiuStartModel : public BetStartModel {
public:
    TaiXiuStartModel() : BetStartModel("parse TaiXiuStartModel json {}!") {}

    Z708_PROPERTY(int, CharID)

private:
    void read(const JsonReader& in) override;
};

class TaiXiuSetBetModel : public PlacedBetModel {
public:
    TaiXiuSetBetModel() : PlacedBetModel("parse TaiXiuSetBetModel json {}!") {}

private:
    void read(const JsonReader& in) override;
};

/// The three dice; all 0 if the server named fewer.
class TaiXiuResultModel : public GameModel {
public:
    TaiXiuResultModel() : GameModel("parse TaiXiuResultModel json {}!") {}

    Z708_PROPERTY(int, Num1)
    Z708_PROPERTY(int, Num2)
    Z708_PROPERTY(int, Num3)
    Z708_PROPERTY(std::string, EncryptKey)

private:
    void read(const JsonReader& in) override;
};

using TaiXiuHisUserModel = PlayerBetsModel<TaiXiuSetBetModel>;

/// The whole board.
class TaiXiuListUserBetsModel : public GameModel {
public:
    TaiXiuListUserBetsModel() : GameModel("parse TaiXiuListUserBetsModel json {}!") {}

    Z708_PROPERTY(int, UserID)
    Z708_PROPERTY(bool, Incl)
    Z708_PROPERTY(int, Charid)
    /// Seconds of betting left.
    Z708_PROPERTY(int, Wbt)
    std::vector<RefPtr<TaiXiuHisUserModel>> listUser;

private:
    void read(const JsonReader& in) override;
};

class HistoryBetItemModel : public BetMatchRecord {
public:
    /// Three faces, or none.
    std::vector<int> listDice;
    /// The names of the spots that won.
    std::vector<std::string> listResultName;

    /// A match without own bets, from "label|die,die,die|id".
    void parse(std::string_view text);
    /// Stores the faces and names the winners.
    void setDice(int first, int second, int third);
};

/// The room's recent matches, oldest first.
class UserBetInfo : public GameModel {
public:
    UserBetInfo() : GameModel("parse UserBetInfo json {}!") {}

    Z708_PROPERTY(int, UserID)
    Z708_PROPERTY(std::string, Name)
    Z708_PROPERTY(int, NumTotalGame)
    Z708_PROPERTY(int, NumWinGame)
    std::vector<RefPtr<HistoryBetItemModel>> listHistory;

private:
    void read(const JsonReader& in) override;
};

/// A past throw and the spots that it won.
class TaiXiuItemHistoryModel : public RefCounted {
public:
    Z708_PROPERTY(std::vector<int>, BetIDs)
    Z708_PROPERTY(std::vector<int>, Dices)

    /// From "die,die,die|bet,bet,...".
    void parse(const std::string& text);
};

class TaiXiuListHistoryModel : public GameModel {
public:
    TaiXiuListHistoryModel() : GameModel("parse TaiXiuListHistoryModel json {}!") {}

    Z708_PROPERTY(std::vector<RefPtr<TaiXiuItemHistoryModel>>, Results)

private:
    void read(const JsonReader& in) override;
};

} // namespace Z708::Core
