/*
 * Reads the start confirmation, seats and deals that several games share; the derived models let
 * their base read first and then add their own fields.
 */
#include "games/models/TableModels.h"

#include "games/models/PackedText.h"

namespace Z708::Core {

void ConfirmStartModel::read(const JsonReader& in)
{
    in.read("to", TimeOut_);
    in.read("isolo", isSolo_);
    in.read("isGopGa", isGopGa_);
    in.read("bc", BC_);
    Rules_ = packedInts(in["rules"].asString(), ",");
    // A 0 in the list names no rule to keep: "0,3,0,5" leaves 3 and 5.
    std::erase(Rules_, 0);
}

void SeatModel::read(const JsonReader& in)
{
    in.read("pn", PlayerNo_);
    in.read("pos", Position_);
    readWhole(in["uid"], UserID_);
    in.read("pst", Status_);
}

void UserInfoModel::read(const JsonReader& in)
{
    SeatModel::read(in);
    // Read after the base's "pst" into the same member, so "st" has the last word.
    in.read("st", Status_);
    in.read("c", ListCard_);
}

void DealModel::read(const JsonReader& in)
{
    in.read("pgf", FirstPlayer_);
    in.read("dto", DealTimeOut_);
    in.read("cfp", CardFirstPlay_);
    in.read("stm", SttMatch_);
    in.read("aw", isAutoWin_);
    in.read("st", StartMatchTime_);
}

void ChiaBaiModel::read(const JsonReader& in)
{
    DealModel::read(in);
    in.read("mbt", AutoWinType_);
    in.read("lc", ListCard_);
    in.read("upi", ListUser_);
}

} // namespace Z708::Core
