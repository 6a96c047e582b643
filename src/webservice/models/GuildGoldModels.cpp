/*
 * Reads a guild's gold figures: the transfer limit, the date ranges for the history and the
 * search, and several history lists. Replies without rows copy their keys straight from data. In
 * the list replies, data is an object that holds overall figures beside an array of rows, so
 * readData takes the figures first and then passes the nested array to appendRows to fill
 * listData. The parse method of a row type handles one element.
 */
#include "webservice/models/GuildGoldModels.h"

namespace Z708::Core {

void MaxTransferAssociation::readData(const JsonReader& data)
{
    data.read("assid", AssID_);
    // These two amounts are doubles, unlike the long long amounts of the history lists.
    data.read("assmaxgold", AssMaxGold_);
    data.read("asscoin", AssCoin_);
}

void DateHistoryGoldAssociation::readData(const JsonReader& data)
{
    data.read("format", Format_);
    data.read("begin", Begin_);
    data.read("end", End_);
    // The key is spelled with one r in the reply, so it must stay that way here.
    data.read("curent", Cur_);
    data.read("month", Month_);
    data.read("prev", Prev_);
}

void MinMaxSearchManagerAss::readData(const JsonReader& data)
{
    data.read("format", Format_);
    data.read("mindate", MinDate_);
    data.read("maxdate", MaxDate_);
    data.read("message", Message_);
}

void SearchManagerAssociationInfo::parse(const JsonReader& in)
{
    readTruncated(in["uid"], UID_);
    readTruncated(in["puid"], PUID_);
    in.read("nick", Nick_);
    readTruncated(in["goldCont"], GoldCont_);
    readTruncated(in["expCont"], ExpCont_);
    readTruncated(in["assgoldTransfer"], AssGoldTransfer_);
    readTruncated(in["ownerGoldTransfer"], OwnerGoldTransfer_);
}

void ListSearchManagerAssociation::readData(const JsonReader& data)
{
    data.read("format", Format_);
    readTruncated(data["assCoin"], AssCoin_);
    readTruncated(data["ownerGold"], OwnerGold_);
    appendRows(data["data"], listData);
}

void GoldDongGopDiemCongHienInfo::parse(const JsonReader& in)
{
    in.read("index", Index_);
    readTruncated(in["uid"], UID_);
    readTruncated(in["gold"], Gold_);
    readTruncated(in["exp"], Exp_);
    readTruncated(in["totalGold"], TotalGold_);
    readTruncated(in["totalExp"], TotalExp_);
    // This row names the player under "NickName", where the transfer and level rows use "nick".
    in.read("NickName", NickName_);
}

void ListGoldDongGopDiemCongHien::readData(const JsonReader& data)
{
    readTruncated(data["totalGold"], TotalGold_);
    readTruncated(data["totalExp"], TotalExp_);
    appendRows(data["data"], listData);
}

void TransferGoldAssInfo::parse(const JsonReader& in)
{
    in.read("index", Index_);
    in.read("date", Date_);
    readTruncated(in["gold"], Gold_);
    in.read("nick", Nick_);
}

void ListTransferGoldAssociation::readData(const JsonReader& data)
{
    // The total is the service's own figure, not a sum over the rows added below.
    readTruncated(data["totalGold"], TotalGold_);
    appendRows(data["data"], listData);
}

void LSBTangGoldLevelAssInfo::parse(const JsonReader& in)
{
    in.read("index", Index_);
    readTruncated(in["goldTichLuy"], GoldTichLuy_);
    readTruncated(in["goldTangTichLuy"], GoldTangTichLuy_);
    readTruncated(in["goldLogin"], GoldLogin_);
    in.read("create", Create_);
    readTruncated(in["goldTang"], GoldTang_);
    readTruncated(in["expTichLuy"], ExpTichLuy_);
    readTruncated(in["goldExp"], GoldExp_);
    in.read("nick", Nick_);
}

void ListLevelGoldAssociation::readData(const JsonReader& data)
{
    data.read("upLevel", UpLevel_);
    readTruncated(data["upGold"], UpGold_);
    readTruncated(data["totalGoldCollect"], TotalGoldCollect_);
    readTruncated(data["totalGoldBonus"], TotalGoldBonus_);
    appendRows(data["data"], listData);
}

void DoanhSoInfo::parse(const JsonReader& in)
{
    // The row keys start with a capital, while the totals of the same reply start with a small
    // letter.
    in.read("Stt", Stt_);
    in.read("Date", Date_);
    readTruncated(in["Revenue"], Revenue_);
    // Despite its name this field is a number: a long long filled the same way as Revenue.
    readTruncated(in["RevenueString"], RevenueString_);
}

void ListDoanhSoAssociation::readData(const JsonReader& data)
{
    data.read("totalRow", TotalRow_);
    readTruncated(data["totalRevenue"], TotalRevenue_);
    appendRows(data["data"], listData);
}

} // namespace Z708::Core
