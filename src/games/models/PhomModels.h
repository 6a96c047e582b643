#pragma once

#include "games/models/GameModel.h"

// The play events of Phom. Player numbers are 1 to 4.

namespace Z708::Core {

/// A Phom event. One that carries an error text ("em") keeps all its defaults.
class PhomEventModel : public GameModel {
public:
    Z708_PROPERTY(int, Command)

    bool isRefused() const { return refused_; }

protected:
    using GameModel::GameModel;

private:
    void read(const JsonReader& in) final;
    virtual void readEvent(const JsonReader& in) = 0;

    bool refused_ = false;
};

/// One phom (a meld).
class InfoPhomModel : public GameModel {
public:
    /// The card that was eaten from a discard pile to make it.
    Z708_PROPERTY(int, eatAnCard)
    Z708_PROPERTY(int, playerNo)
    Z708_PROPERTY(bool, isLao)
    Z708_PROPERTY(int, PhomId)
    std::vector<int> listCardAc;
    std::vector<int> listCard;

private:
    void read(const JsonReader& in) override;
};

/// Cards that are, or can be, sent to one phom on the table.
class PhomListCardSendCardModel : public GameModel {
public:
    Z708_PROPERTY(int, PhomID)
    std::vector<int> listCard;

private:
    void read(const JsonReader& in) override;
};

class PhomUserPlayPosInfoModel : public GameModel {
public:
    Z708_PROPERTY(int, PlayerNo)
    Z708_PROPERTY(long long, userId)
    Z708_PROPERTY(int, positionUser)
    /// 1 for a player who has left.
    Z708_PROPERTY(int, Status)

private:
    void read(const JsonReader& in) override;
};

/// The deal.
class PhomChiaBaiModel : public PhomEventModel {
public:
    PhomChiaBaiModel() : PhomEventModel("parse PhomChiaBaiModel json {}!") {}

    Z708_PROPERTY(int, dealingTimeOut)
    Z708_PROPERTY(int, playerGoFirst)
    Z708_PROPERTY(bool, autoWin)
    Z708_PROPERTY(int, STTMatch)
    /// Sent back with an eat and with a changed phom.
    Z708_PROPERTY(std::string, StartMatchTime)
    Z708_PROPERTY(bool, haveU)
    /// The own cards.
    std::vector<int> listCard;
    std::vector<PhomUserPlayPosInfoModel> listUserPlayPos;

private:
    void readEvent(const JsonReader& in) override;
};

/// A move after which it is another player's turn, or the same player's next step.
class PhomMoveModel : public PhomEventModel {
public:
    Z708_PROPERTY(int, PlayerNo)
    Z708_PROPERTY(int, NextPlayer)
    Z708_PROPERTY(int, NextAction)

    // The names that the events of sent cards and of leaving players spell in lower case.
    int getplayerNo() const { return PlayerNo_; }
    int getnextPlayer() const { return NextPlayer_; }
    int getnextAction() const { return NextAction_; }

protected:
    using PhomEventModel::PhomEventModel;

private:
    void readEvent(const JsonReader& in) final;
    virtual void readMove(const JsonReader& in) = 0;
};

/// A discard.
class PhomDownCardModel : public PhomMoveModel {
public:
    PhomDownCardModel() : PhomMoveModel("parse PhomDownCardModel json {}!") {}

    Z708_PROPERTY(int, Card)
    /// The round of laying down begins.
    Z708_PROPERTY(bool, VongHaPhom)
    /// This is the closing discard.
    Z708_PROPERTY(bool, NguoiChotHa)

private:
    void readMove(const JsonReader& in) override;
};

/// An eat. The phom's cards are two from the hand and then the eaten one.
class AnPhomModel : public PhomMoveModel {
public:
    AnPhomModel() : PhomMoveModel("parse AnPhomModel json {}!") {}

    Z708_PROPERTY(InfoPhomModel, Phom)
    Z708_PROPERTY(int, StartAfter)
    Z708_PROPERTY(int, PreviousStarKeeper)
    Z708_PROPERTY(int, MovedCard)
    Z708_PROPERTY(int, CardReceiver)
    Z708_PROPERTY(int, AnKVong)
    Z708_PROPERTY(int, AnGa)
    Z708_PROPERTY(bool, isChot)
    Z708_PROPERTY(int, AnK)

private:
    void readMove(const JsonReader& in) override;
};

/// Phoms laid down, and the cards that their owner could now send.
class PhomDownPhomModel : public PhomMoveModel {
public:
    PhomDownPhomModel() : PhomMoveModel("parse PhomDownPhomModel json {}!") {}

    Z708_PROPERTY(bool, EndMatch)
    std::vector<PhomListCardSendCardModel> listSendCard;
    std::vector<InfoPhomModel> listPhom;

private:
    void readMove(const JsonReader& in) override;
};

/// Cards sent to phoms on the table. Each entry holds the receiving phom's id and the cards sent.
class PhomSendCardModel : public PhomMoveModel {
public:
    PhomSendCardModel() : PhomMoveModel("parse PhomSendCardModel json {}!") {}

    Z708_PROPERTY(bool, isEndMatch)
    std::vector<InfoPhomModel> listPhom;

private:
    void readMove(const JsonReader& in) override;
};

class PhomSkipSendCardModel : public PhomMoveModel {
public:
    PhomSkipSendCardModel() : PhomMoveModel("parse PhomSkipSendCardModel json {}!") {}

    Z708_PROPERTY(bool, isEndMatch)

private:
    void readMove(const JsonReader& in) override;
};

class PhomUserLeaveModel : public PhomMoveModel {
public:
    PhomUserLeaveModel() : PhomMoveModel("parse PhomUserLeaveModel json {}!") {}

    Z708_PROPERTY(int, StarKeeper)

private:
    void readMove(const JsonReader& in) override;
};

/// A player changed the cards of a phom.
class PhomDoiPhomModel : public PhomEventModel {
public:
    PhomDoiPhomModel() : PhomEventModel("parse PhomDoiPhomModel json {}!") {}

    Z708_PROPERTY(int, playerNo)
    Z708_PROPERTY(InfoPhomModel, Phom)
    /// The phom as it was.
    Z708_PROPERTY(InfoPhomModel, PhomCu)
    Z708_PROPERTY(bool, VongHaPhom)
    std::vector<InfoPhomModel> listPhom;

private:
    void readEvent(const JsonReader& in) override;
};

/// A draw from the stock.
class PhomGetCardModel : public PhomEventModel {
public:
    PhomGetCardModel() : PhomEventModel("parse PhomGetCardModel json {}!") {}

    Z708_PROPERTY(int, EC, kNoError)
    /// The card drawn.
    Z708_PROPERTY(int, Cards)
    Z708_PROPERTY(int, PlayerNo)
    Z708_PROPERTY(int, NextAction)
    Z708_PROPERTY(int, remainCardForTake)

private:
    void readEvent(const JsonReader& in) override;
};

class InfoRemainCardModel : public GameModel {
public:
    std::vector<int> listCard;
    std::vector<InfoPhomModel> listPhom;

private:
    void read(const JsonReader& in) override;
};

/// The hands at the end, by player number less one.
class PhomRemainCardModel : public PhomEventModel {
public:
    PhomRemainCardModel() : PhomEventModel("parse PhomRemainCardModel json {}!") {}

    std::vector<InfoRemainCardModel> listRemain;

private:
    void readEvent(const JsonReader& in) override;
};

/// A player can declare U.
class PhomUserHaveUModel : public PhomEventModel {
public:
    PhomUserHaveUModel() : PhomEventModel("parse PhomUserHaveUModel json {}!") {}

    Z708_PROPERTY(bool, PlayerStatus)
    Z708_PROPERTY(int, PlayerNo)

private:
    void readEvent(const JsonReader& in) override;
};

/// A declared U, or a win at the deal. Its phoms have nothing but their cards.
class PhomUserUModel : public PhomEventModel {
public:
    PhomUserUModel() : PhomEventModel("parse PhomUserUModel json {}!") {}

    Z708_PROPERTY(int, TypeNo)
    Z708_PROPERTY(int, PlayerNo)
    Z708_PROPERTY(int, NumU)
    std::vector<InfoPhomModel> listPhom;

private:
    void readEvent(const JsonReader& in) override;
};

class PhomReturnCardModel : public PhomEventModel {
public:
    PhomReturnCardModel() : PhomEventModel("parse PhomReturnCardModel json {}!") {}

    Z708_PROPERTY(int, playerNo)
    Z708_PROPERTY(int, CardDown)
    Z708_PROPERTY(int, CommandType)
    Z708_PROPERTY(int, CardAn)
    Z708_PROPERTY(int, previousPlayer)
    Z708_PROPERTY(int, cardDowned)

private:
    void readEvent(const JsonReader& in) override;
};

/// The phoms that the player may lay down. The third list also takes any further ones.
class PhomListCardDownPhomdModel : public PhomEventModel {
public:
    PhomListCardDownPhomdModel() : PhomEventModel("parse PhomListCardDownPhomdModel json {}!") {}

    std::vector<int> listCard1;
    std::vector<int> listCard2;
    std::vector<int> listCard3;

private:
    void readEvent(const JsonReader& in) override;
};

using ListCardDownModel = CardListModel;

/// The table as a newcomer finds it.
class UpdateInfoPhomModel : public PhomEventModel {
public:
    UpdateInfoPhomModel() : PhomEventModel("parse UpdateInfoPhomModel json {}!", "parse fail {}!") {}

    /// A player number.
    Z708_PROPERTY(int, IsNguoiChotHa)
    Z708_PROPERTY(int, RemainCardsForTaking)
    Z708_PROPERTY(int, RoundIndex)
    /// The discard piles, in the order of `listUserPlayPos`.
    std::vector<ListCardDownModel> listCardDownModel;
    std::vector<InfoPhomModel> listPhom;
    std::vector<PhomUserPlayPosInfoModel> listUserPlayPos;

private:
    void readEvent(const JsonReader& in) override;
    void readPlayer(const JsonReader& in);
};

} // namespace Z708::Core
