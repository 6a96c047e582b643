#pragma once

#include "games/models/GameModel.h"

// The models that games of several families share.

namespace Z708::Core {

inline constexpr const char* kConfirmStartLog = "parse ConfirmStartModel json {}!";

/// The server asks whether the player agrees to start with these settings.
class ConfirmStartModel : public GameModel {
public:
    ConfirmStartModel() : GameModel(kConfirmStartLog) {}

    Z708_PROPERTY(int, TimeOut)
    Z708_PROPERTY(bool, isSolo)
    Z708_PROPERTY(bool, isGopGa)
    /// The table's bet.
    Z708_PROPERTY(double, BC)
    Z708_PROPERTY(std::vector<int>, Rules)

protected:
    void read(const JsonReader& in) override;
};

/// Who sits where. Events name a player by player number, which is not the seat's position.
class SeatModel : public GameModel {
public:
    Z708_PROPERTY(int, PlayerNo)
    Z708_PROPERTY(int, Position)
    Z708_PROPERTY(int, UserID)
    Z708_PROPERTY(int, Status)

protected:
    void read(const JsonReader& in) override;
};

/// A seat in Tien Len, Sam Loc, Mau Binh and the chess games.
class UserInfoModel : public SeatModel {
public:
    Z708_PROPERTY(std::vector<int>, ListCard)

private:
    void read(const JsonReader& in) override;
};

/// What a deal says about the match that it opens.
class DealModel : public GameModel {
public:
    Z708_PROPERTY(int, FirstPlayer)
    Z708_PROPERTY(int, DealTimeOut)
    /// The card that must open the match; -1 when any may.
    Z708_PROPERTY(int, CardFirstPlay)
    Z708_PROPERTY(int, SttMatch)
    Z708_PROPERTY(bool, isAutoWin)
    /// Sent back with every play and pass.
    Z708_PROPERTY(std::string, StartMatchTime)

protected:
    void read(const JsonReader& in) override;
};

/// The deal of Tien Len, Sam Loc and Mau Binh.
class ChiaBaiModel : public DealModel {
public:
    Z708_PROPERTY(int, AutoWinType)
    Z708_PROPERTY(std::vector<RefPtr<UserInfoModel>>, ListUser)
    /// The own cards.
    Z708_PROPERTY(std::vector<int>, ListCard)

private:
    void read(const JsonReader& in) override;
};

} // namespace Z708::Core
