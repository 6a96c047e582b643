/*
 * Reads guild profiles, deputies, invitations, guild searches and a changed picture from JSON. Two
 * row types carry a deputy: SubOwer belongs to the guild profile, while SubOwerInfo serves the
 * deputy list and the invitations. Where a reply has both, its scalar keys are copied first and
 * its deputies are appended afterwards as rows.
 */
#include "webservice/models/GuildModels.h"

namespace Z708::Core {

void SubOwer::parse(const JsonReader& in)
{
    in.read("assSubOwnerIndex", Index_);
    // These ids use readWidened, whereas SubOwerInfo::parse reads the same keys with
    // readTruncated.
    readWidened(in["assSubOwnerId"], IdSubOwer_);
    readWidened(in["assSubOwnerPubId"], IdPubSubOwer_);
    in.read("assSubOwnerNick", NameSubOwer_);
    in.read("assSubOwnerAvatar", AvaSubOwer_);
}

void GuildInfo::readData(const JsonReader& data)
{
    data.read("assId", IdG_);
    data.read("assname", NameG_);
    data.read("avatar", AvaG_);
    data.read("assLevel", LevelG_);
    data.read("assNumMember", NumMemberG_);
    data.read("assMember", MaxNumMemberG_);
    readTruncated(data["assMemberBonus"], BonusMemberG_);
    readTruncated(data["assExp"], ExpG_);
    readTruncated(data["assCoin"], CoinG_);
    data.read("assCreate", CreateG_);
    data.read("assOwner", AssNameOwner_);
    data.read("assSubOwnerTotal", NumSubOwerG_);
    data.read("isAssOwner", isHostG_);
    data.read("isAssSubOwner", isSubG_);
    appendRows(data["assSubOwners"], listSubOwner);
}

void SubOwerInfo::parse(const JsonReader& in)
{
    in.read("assSubOwnerIndex", AssSubOwnerIndex_);
    readTruncated(in["assSubOwnerId"], AssSubOwnerId_);
    readTruncated(in["assSubOwnerPubId"], AssSubOwnerPubId_);
    in.read("assSubOwnerNick", AssSubOwnerNick_);
    in.read("assSubOwnerAvatar", AssSubOwnerAvatar_);
}

void ListSubOwnerAssociation::readData(const JsonReader& data)
{
    // This reply's guild id is kept as text, whereas GuildInfo and the invitation hold it as an
    // int.
    data.read("assid", AssId_);
    readTruncated(data["assgold"], AssGold_);
    data.read("assname", AssName_);
    data.read("asslevel", AssLevel_);
    readTruncated(data["assexp"], AssExp_);
    data.read("assmember", AssMemBer_);
    readTruncated(data["assOwnerId"], AssOwnerId_);
    readTruncated(data["assOwnerPid"], AssOwnerPid_);
    data.read("assOwner", AssOwner_);
    data.read("assavatar", AssAVA_);
    data.read("assMaxSubOwner", AssMaxSubOwner_);
    // The key is singular here; the profile and the invitation use "assSubOwners".
    appendRows(data["assSubOwner"], listSubOwner);
}

void InviteJoinAssociationInfo::parse(const JsonReader& in)
{
    in.read("assId", AssID_);
    in.read("assname", AssName_);
    in.read("avatar", AvatarAss_);
    in.read("assLevel", AssLevel_);
    in.read("assNumMember", AssNumMember_);
    in.read("assMember", AssMember_);
    readTruncated(in["assMemberBonus"], AssMemberBonus_);
    readTruncated(in["assExp"], AssExp_);
    readTruncated(in["assCoin"], AssCoin_);
    in.read("assCreate", AssCreate_);
    in.read("assSubOwnerTotal", AssSubOwnerTotal_);
    in.read("isAssOwner", IsAssOwner_);
    in.read("isAssSubOwner", IsAssSubOwner_);
    in.read("assOwnerId", AssOwnerId_);
    in.read("messageOfOwner", MessageOfOwner_);
    in.read("message", MessageAss_);
    in.read("inviteDate", InviteDate_);
    // A loop stands here instead of appendRows because the ids are set a second time for each
    // deputy. It adds to listSubOwner without clearing it, so parsing twice into one object would
    // list the deputies twice.
    for (const JsonReader& entry : in["assSubOwners"].elements()) {
        // emplace_back may move the vector's storage, but the reference is used only until the
        // next one, so it stays valid.
        const auto& deputy = listSubOwner.emplace_back(makeRef<SubOwerInfo>());
        // Must run before the setters: parse writes both ids too, and would overwrite their
        // values.
        deputy->parse(entry);
        // In this reply alone the ids are 32-bit integers.
        deputy->setAssSubOwnerId(entry["assSubOwnerId"].asInt());
        deputy->setAssSubOwnerPubId(entry["assSubOwnerPubId"].asInt());
    }
}

void GuideKeySearchInfo::parse(const JsonReader& in)
{
    in.read("assid", GKSId_);
    in.read("assOwner", GKSOwner_);
    in.read("assavatar", GKSavata_);
    in.read("assname", GKSAssname_);
    in.read("asslevel", GKSLevel_);
    in.read("assmember", GKSMemberCount_);
}

void ListGuideKeySearch::readData(const JsonReader& data)
{
    appendRows(data["listass"], listData);
}

void AvatarAssociation::readData(const JsonReader& data)
{
    data.read("assid", Assid_);
    data.read("assavatar", Assavatar_);
}

} // namespace Z708::Core
