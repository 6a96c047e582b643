/*
 * Fills the player rows of the guild's member lists and the reply of a member search. Coin and
 * gold amounts go through readTruncated into 64-bit fields, apart from the search row, which keeps
 * its coins as text.
 */
#include "webservice/models/GuildMemberModels.h"

namespace Z708::Core {

void MemberGuildNotActive::parse(const JsonReader& in)
{
    in.read("uid", uidMG_);
    in.read("puid", puidMG_);
    in.read("nick", nickMG_);
    in.read("active", activeMG_);
    in.read("avatar", avatarMG_);
    in.read("assId", assIdMG_);
    in.read("create", assCreateMG_);
    readTruncated(in["gold"], goldMG_);
    in.read("level", levelMG_);
}

void MemberGuildNotLogin::parse(const JsonReader& in)
{
    in.read("uid", uidNLG_);
    in.read("puid", puidNLG_);
    in.read("nick", nickNLG_);
    in.read("day", dayNLG_);
    in.read("avatar", avatarNLG_);
    in.read("lastlogin", LastLoginNLG_);
    readTruncated(in["coin"], CoinNLG_);
}

void TopMemberNotJoinAssociationInfo::parse(const JsonReader& in)
{
    readTruncated(in["uid"], UID_);
    readTruncated(in["puid"], PUID_);
    in.read("nick", Nick_);
    in.read("avatar", AvatarUser_);
    readTruncated(in["gold"], Gold_);
}

void FindMemberInfo::parse(const JsonReader& in)
{
    in.read("uid", uidFMI_);
    in.read("puid", puidFMI_);
    in.read("nick", nickFMI_);
    in.read("avatar", avatarFMI_);
    in.read("assid", assidFMI_);
    in.read("total", totalFMI_);
    in.read("rCoin", rCoinFMI_);
    in.read("isOwner", isOwnerFMI_);
    in.read("isSubOwner", isSubOwnerFMI_);
    // The reply's value is reduced to a flag, so which non-zero value came is lost.
    readNonZero(in["type"], type_);
    in.read("isFriend", IsFriend_);
}

// Replaces the template's readData completely: the flags are read as booleans instead of through
// readIsOne, and the rows come from "data", not "Data".
void LoadFindMember::readData(const JsonReader& data)
{
    data.read("isAssOwner", IsAssOwner_);
    data.read("isAssSubOwner", IsAssSubOwner_);
    appendRows(data["data"], listData);
}

} // namespace Z708::Core
