/*
 * Fills the Chan play events from JSON, each read() copying the short keys of one message into the
 * fields of its model. The overrides chain upward: a move runs ChanMoveModel::read, which runs
 * ChanEventModel::read, so the error text and the turn are filled before the event's own keys.
 * Models that derive straight from GameModel start with their own keys. Only the declared win
 * derives a value, the name of its winning card, from a list it has just read.
 */
#include "games/models/ChanModels.h"

#include "games/rules/LogicGameChan.h"

namespace Z708::Core {

void ChanEventModel::read(const JsonReader& in)
{
    in.read("em", MessError_);
}

void ChanMoveModel::read(const JsonReader& in)
{
    // An override replaces the inherited read, so without this call the refusal text would be lost
    // here and in each event that builds on a move.
    ChanEventModel::read(in);
    in.read("pn", PlayerNo_);
    in.read("np", NextPlayer_);
    in.read("na", NextAction_);
}

void ChanCardMoveModel::read(const JsonReader& in)
{
    ChanMoveModel::read(in);
    in.read("c", Card_);
    in.read("to", TimeOut_);
}

void ChanPassPlayModel::read(const JsonReader& in)
{
    ChanCardMoveModel::read(in);
    in.read("rct", RemainCardsForTaking_);
    in.read("gn", GaNhai_);
    in.read("end", EndMatch_);
}

void ChanTraCuaModel::read(const JsonReader& in)
{
    ChanCardMoveModel::read(in);
    in.read("crv", ReceivePlayer_);
    // This key goes into an int here and in ChanAnModel, but into a bool in
    // MatchDataUserChanModel.
    in.read("b", Bao_);
    in.read("end", IsEndMatch_);
}

void ChanAnModel::read(const JsonReader& in)
{
    ChanMoveModel::read(in);
    in.read("ic", IsChan_);
    in.read("b", Bao_);
    in.read("prp", PreviousPlayer_);
    in.read("lc", listCard);
}

void ChanDuoiModel::read(const JsonReader& in)
{
    ChanMoveModel::read(in);
    in.read("c", Card_);
}

void ChanChiuModel::read(const JsonReader& in)
{
    ChanMoveModel::read(in);
    in.read("c", Card_);
    in.read("nbc", NguoiBiChiu_);
    in.read("ndtc", NguoiDuocTraCua_);
    in.read("lc", listCard);
}

void ChanBoChiuModel::read(const JsonReader& in)
{
    ChanMoveModel::read(in);
    in.read("end", isEndMatch_);
}

void ChanUserLeaveModel::read(const JsonReader& in)
{
    ChanMoveModel::read(in);
    in.read("end", IsEndMatch_);
}

void UserVaoGaModel::read(const JsonReader& in)
{
    // The 64-bit fields go through readWhole, which takes the JSON value, where in.read takes the
    // key.
    readWhole(in["uid"], UID_);
    in.read("dng", DiemVaoGa_);
    readWhole(in["gc"], GaCoin_);
}

void ChanGaNhaiModel::read(const JsonReader& in)
{
    ChanEventModel::read(in);
    in.read("msgg", MsgVaoGa_);
    // Here "c" is the pot's total, not a card as in the move models.
    readWhole(in["c"], TotalCoinGa_);
    in.read("tvg", TypeVaoGa_);
    in.read("luvg", listUserVaoGa);
}

void ChanTotalCoinChickenModel::read(const JsonReader& in)
{
    ChanEventModel::read(in);
    readWhole(in["gc"], TotalGaCoin_);
}

void ChanUserUModel::read(const JsonReader& in)
{
    ChanEventModel::read(in);
    in.read("ty", Type_);
    in.read("pn", PlayerNo_);
    in.read("cbu", listCapBaiU);
    in.read("csl", listCuoc);
    in.read("lc", listCard);
    // back() on an empty vector is undefined, so CapBaiU_Str_ is left alone when no combination
    // came. For {12, 57}, the name is that of 57. The list must therefore be read before this
    // test.
    if (!listCapBaiU.empty())
        CapBaiU_Str_ = LogicGameChan::getCapBaiU(listCapBaiU.back());
}

void ChanXemNocModel::read(const JsonReader& in)
{
    ChanEventModel::read(in);
    in.read("pn", PlayerNo_);
    in.read("lc", listCard);
}

void ChanChonCaiModel::read(const JsonReader& in)
{
    // There is no base call because this model has no error text to fill.
    in.read("chg", ChonCai_);
    in.read("cfp", CardFirstPlay_);
    in.read("pgf", PlayerGoFirst_);
    in.read("na", NextAction_);
}

void ChanHaveUserUModel::read(const JsonReader& in)
{
    ChanEventModel::read(in);
    readWhole(in["uid"], UID_);
    in.read("c", CardU_);
    in.read("iuct", IsUCuaChi_);
    // The same key "to" is an int in ChanCardMoveModel.
    readWhole(in["to"], TimeoutU_);
}

void ChanChuaTronBaiModel::read(const JsonReader& in)
{
    ChanEventModel::read(in);
    readWhole(in["uid"], UID_);
    in.read("m", Mess_);
}

void UpdateUserInfo::read(const JsonReader& in)
{
    readWhole(in["uid"], UID_);
    in.read("pn", PlayerNo_);
    in.read("pos", PositionUser_);
}

void ChiaBaiChanModel::read(const JsonReader& in)
{
    ChanEventModel::read(in);
    in.read("stm", SttMatch_);
    in.read("st", StartMatchYime_);
    in.read("dto", DealTimeOut_);
    in.read("cfp", CardFirstPlay_);
    in.read("dpn", DealerPlayerNo_);
    in.read("pgf", PlayerGoFirst_);
    readWhole(in["gc"], TotalGaCoin_);
    in.read("lc", listCard);
    // The seats are held by value, so a pointer to one is valid only until the vector grows.
    in.read("upi", listUserInfo);
}

} // namespace Z708::Core
