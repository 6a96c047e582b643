#pragma once

#include "games/models/GameModel.h"

// The play events of Chan. Card ids are 0 to 99 (see LogicGameChan.h).

namespace Z708::Core {

/// A Chan play event. An error text means that the server refused the move.
class ChanEventModel : public GameModel {
public:
    Z708_PROPERTY(std::string, MessError)

protected:
    using GameModel::GameModel;
    void read(const JsonReader& in) override;
};

/// A move, and who does what next.
class ChanMoveModel : public ChanEventModel {
public:
    Z708_PROPERTY(int, PlayerNo)
    Z708_PROPERTY(int, NextPlayer)
    Z708_PROPERTY(int, NextAction)

protected:
    void read(const JsonReader& in) override;
};

/// A move that puts a card on the table and starts a timed turn.
class ChanCardMoveModel : public ChanMoveModel {
public:
    Z708_PROPERTY(int, Card)
    Z708_PROPERTY(int, TimeOut)

protected:
    void read(const JsonReader& in) override;
};

/// A discard, or a draw from the stock.
class ChanPassPlayModel : public ChanCardMoveModel {
public:
    Z708_PROPERTY(int, RemainCardsForTaking)
    Z708_PROPERTY(bool, GaNhai)
    Z708_PROPERTY(bool, EndMatch)

private:
    void read(const JsonReader& in) override;
};

/// A card given back after a claim.
class ChanTraCuaModel : public ChanCardMoveModel {
public:
    Z708_PROPERTY(int, ReceivePlayer)
    Z708_PROPERTY(int, Bao)
    Z708_PROPERTY(bool, IsEndMatch)

private:
    void read(const JsonReader& in) override;
};

/// An eat.
class ChanAnModel : public ChanMoveModel {
public:
    Z708_PROPERTY(bool, IsChan)
    /// The penalty that the eat incurs.
    Z708_PROPERTY(int, Bao)
    /// Whose card was eaten.
    Z708_PROPERTY(int, PreviousPlayer)
    std::vector<int> listCard;

private:
    void read(const JsonReader& in) override;
};

/// The card on the table is passed on.
class ChanDuoiModel : public ChanMoveModel {
public:
    Z708_PROPERTY(int, Card)

    const std::string& getErr() const { return MessError_; }

private:
    void read(const JsonReader& in) override;
};

/// A claim of the fourth identical card.
class ChanChiuModel : public ChanMoveModel {
public:
    Z708_PROPERTY(int, Card)
    /// Whose card was claimed.
    Z708_PROPERTY(int, NguoiBiChiu)
    /// Who gets a card back.
    Z708_PROPERTY(int, NguoiDuocTraCua)
    std::vector<int> listCard;

private:
    void read(const JsonReader& in) override;
};

/// A declined claim.
class ChanBoChiuModel : public ChanMoveModel {
public:
    Z708_PROPERTY(bool, isEndMatch)

private:
    void read(const JsonReader& in) override;
};

class ChanUserLeaveModel : public ChanMoveModel {
public:
    Z708_PROPERTY(bool, IsEndMatch)

private:
    void read(const JsonReader& in) override;
};

/// What one player pays into the chicken pot.
class UserVaoGaModel : public GameModel {
public:
    Z708_PROPERTY(long long, UID)
    Z708_PROPERTY(int, DiemVaoGa)
    Z708_PROPERTY(long long, GaCoin)

private:
    void read(const JsonReader& in) override;
};

/// The chicken pot grew.
class ChanGaNhaiModel : public ChanEventModel {
public:
    Z708_PROPERTY(std::string, MsgVaoGa)
    Z708_PROPERTY(long long, TotalCoinGa)
    Z708_PROPERTY(int, TypeVaoGa)
    std::vector<RefPtr<UserVaoGaModel>> listUserVaoGa;

private:
    void read(const JsonReader& in) override;
};

class ChanTotalCoinChickenModel : public ChanEventModel {
public:
    Z708_PROPERTY(long long, TotalGaCoin)

private:
    void read(const JsonReader& in) override;
};

/// A declared win.
class ChanUserUModel : public ChanEventModel {
public:
    Z708_PROPERTY(int, Type)
    Z708_PROPERTY(int, PlayerNo)
    /// The spoken name of the winning card, the last of `listCapBaiU`.
    Z708_PROPERTY(std::string, CapBaiU_Str)
    std::vector<int> listCapBaiU;
    /// The declarations that the server proposes.
    std::vector<int> listCuoc;
    std::vector<int> listCard;

private:
    void read(const JsonReader& in) override;
};

/// The stock is shown.
class ChanXemNocModel : public ChanEventModel {
public:
    Z708_PROPERTY(int, PlayerNo)
    std::vector<int> listCard;

private:
    void read(const JsonReader& in) override;
};

/// The choice that decides who begins. It is never refused.
class ChanChonCaiModel : public GameModel {
public:
    Z708_PROPERTY(int, ChonCai)
    Z708_PROPERTY(int, CardFirstPlay)
    Z708_PROPERTY(int, PlayerGoFirst)
    Z708_PROPERTY(int, NextAction)

private:
    void read(const JsonReader& in) override;
};

/// A player can win.
class ChanHaveUserUModel : public ChanEventModel {
public:
    Z708_PROPERTY(long long, UID)
    Z708_PROPERTY(int, CardU)
    Z708_PROPERTY(bool, IsUCuaChi)
    Z708_PROPERTY(long long, TimeoutU)

private:
    void read(const JsonReader& in) override;
};

/// A player's hand is not complete.
class ChanChuaTronBaiModel : public ChanEventModel {
public:
    Z708_PROPERTY(long long, UID)
    Z708_PROPERTY(std::string, Mess)

private:
    void read(const JsonReader& in) override;
};

/// A seat in the deal.
class UpdateUserInfo : public GameModel {
public:
    Z708_PROPERTY(long long, UID)
    Z708_PROPERTY(int, PlayerNo)
    Z708_PROPERTY(int, PositionUser)

private:
    void read(const JsonReader& in) override;
};

/// The deal.
class ChiaBaiChanModel : public ChanEventModel {
public:
    ChiaBaiChanModel() : ChanEventModel("parse json ChiaBaiChanModel{}!") {}

    Z708_PROPERTY(int, SttMatch)
    Z708_PROPERTY(std::string, StartMatchYime)
    Z708_PROPERTY(int, DealTimeOut)
    Z708_PROPERTY(int, CardFirstPlay)
    Z708_PROPERTY(int, DealerPlayerNo)
    Z708_PROPERTY(int, PlayerGoFirst)
    Z708_PROPERTY(long long, TotalGaCoin)
    /// The own cards.
    std::vector<int> listCard;
    std::vector<UpdateUserInfo> listUserInfo;

private:
    void read(const JsonReader& in) override;
};

} // namespace Z708::Core
