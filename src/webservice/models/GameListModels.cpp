/*
 * Turns JSON about games, rooms, the online count and guide links into model fields. A game's
 * display name is settled while parsing: the reply's own text is preferred, and a translated name
 * looked up by game id fills an empty one.
 */
#include "webservice/models/GameListModels.h"

#include "core/GameId.h"
#include "core/Z708LanguageManager.h"

namespace Z708::Core {

namespace {

std::string localName(int gameId)
{
    constexpr std::pair<int, const char*> kKeys[] = {
        {GameId::MauBinh, "name_maubinh"}, {GameId::TLMN, "name_tlmn"},       {GameId::Phom, "name_u9la"},
        {GameId::XiTo, "name_xito"},       {GameId::Poker, "name_poker"},     {GameId::ChanOld, "name_danhchan"},
        {GameId::Chan, "name_danhchan"},   {GameId::TaiXiu, "name_taixiu"},   {GameId::Lieng, "name_lieng"},
        {GameId::SamLoc, "name_samloc"},   {GameId::CoTuong, "name_cotuong"}, {GameId::CoUp, "name_up"},
        {GameId::XocDia, "name_xocdia"},
    };
    for (const auto& [id, key] : kKeys)
        if (id == gameId)
            return tr(key);
    return {};
}

} // namespace

void GameInfo::parse(const JsonReader& in)
{
    in.read("gameid", GameID_);
    // The id must already be read, because the lookup uses it; a messfull that is not empty is
    // kept.
    if (in.read("messfull", MessFull_) && MessFull_.empty())
        MessFull_ = localName(GameID_);
    // MessFull is the default here, so it has to be final first: Poker with an empty messfull and
    // no gamename gets tr("name_poker") in both fields.
    GameName_ = in["gamename"].asString(MessFull_);
    in.read("serverid", ServerID_);
    in.read("serverip", ServerIP_);
    in.read("port", Port_);
}

GameInfo ListGame::getGameInfo(int index) const
{
    // With three games, 0 to 2 return a copy, while -1 and 3 return a blank GameInfo.
    return index >= 0 && index < std::ssize(listData) ? listData[static_cast<std::size_t>(index)] : GameInfo();
}

void RoomGame::readData(const JsonReader& data)
{
    for (const JsonReader& in : data.elements()) {
        in.read("roomid", RoomID_);
        in.read("gameid", GameID_);
        in.read("maxconnection", MaxConnection_);
        in.read("gameserverid", GameServerID_);
        in.read("quantity", Quantity_);
        in.read("status", StatusGame_);
        readFromText(in["ischampion"], IsChampion_);
        readFromText(in["isshow"], IsShow_);
        in.read("roomtype", RoomType_);
        in.read("roomname", RoomName_);
        in.read("serverid", ServerID_);
        in.read("serverip", ServerIP_);
        in.read("port", Port_);
    }
}

void TopUserOnline::readData(const JsonReader& data)
{
    // The reply's data is itself the number, so no key is looked up.
    readTruncated(data, Number_);
}

void LinkGuideGameInfo::parse(const JsonReader& in)
{
    readIntAsText(in["gid"], Gid_);
    in.read("gname", Gname_);
    in.read("gtitle", GnameTitle_);
    in.read("glink", Glink_);
}

} // namespace Z708::Core
