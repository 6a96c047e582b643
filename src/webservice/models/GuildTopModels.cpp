/*
 * Reads the guild rankings, the news articles and the discussion links from JSON. The list replies
 * with a readData of their own find their rows under a key inside data, and two of them also take
 * a month for the whole list; a row's parse copies one element.
 */
#include "webservice/models/GuildTopModels.h"

namespace Z708::Core {

void TopContributeAssociationInfo::parse(const JsonReader& in)
{
    readTruncated(in["uid"], UID_);
    readTruncated(in["puid"], PUID_);
    in.read("nick", Nick_);
    in.read("avatar", Avatar_);
    readTruncated(in["contribute"], Contribute_);
    readTruncated(in["curcoin"], CurCoin_);
}

void ListTopContributeAssociation::readData(const JsonReader& data)
{
    data.read("month", Month_);
    // This reply spells the key "Data", while the monthly tops and the news use "data".
    appendRows(data["Data"], listData);
}

void TopAssociationLevelInfo::parse(const JsonReader& in)
{
    in.read("assid", AssID_);
    in.read("assname", AssName_);
    in.read("level", Level_);
    in.read("member", Member_);
}

void GuideTopStrongInMonthInfo::parse(const JsonReader& in)
{
    in.read("assid", AssId_);
    readTruncated(in["assgold"], AssGold_);
    in.read("assname", AssName_);
    in.read("asslevel", AssLevel_);
    readTruncated(in["assexp"], AssExp_);
    in.read("assmember", AssMemBer_);
    readTruncated(in["assOwnerId"], AssOwnerId_);
    readTruncated(in["assOwnerPid"], AssOwnerPid_);
    in.read("assOwner", AssOwner_);
    in.read("assavatar", AssOwnerAVA_);
    // The month is stored per guild as well as once for the list.
    in.read("month", Month_);
    readTruncated(in["assReward"], AssReward_);
    in.read("assexpNextLevel", AssexpNextLevel_);
    readTruncated(in["assGoldRevene"], AssGoldRevene_);
    readTruncated(in["assGoldContribute"], AssGoldContribute_);
    // The deputies are nested one level deeper and use the same SubOwerInfo rows as the deputy
    // list in GuildModels.
    appendRows(in["assSubOwner"], listSubOwner);
}

void ListGuideTopStrongMonth::readData(const JsonReader& data)
{
    data.read("month", Month_);
    appendRows(data["data"], listData);
}

void SuKienItemInfo::parse(const JsonReader& in)
{
    // The article keys start with a capital, unlike those of the guild rows above.
    in.read("CreatedDate", CreatedDate_);
    in.read("UserID", UserID_);
    in.read("NickName", NickName_);
    in.read("AssImagePath", AssImagePath_);
    in.read("ArticleID", ArticleID_);
    in.read("AssociationID", AssociationID_);
    in.read("Title", Title_);
    in.read("Body", Body_);
    in.read("CategoryID", CategoryID_);
    in.read("AssociationName", AssociationName_);
}

void SuKienInfo::readData(const JsonReader& data)
{
    appendRows(data["data"], listData);
}

void ThaoLuanGuildInfo::parse(const JsonReader& in)
{
    in.read("url", Url_);
    in.read("type", TypeU_);
}

} // namespace Z708::Core
