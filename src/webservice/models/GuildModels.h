#pragma once

#include "webservice/models/WebReply.h"

namespace Z708::Core {

/// A deputy in a guild's profile.
class SubOwer : public AllModel {
public:
    Z708_PROPERTY(int, Index)
    Z708_PROPERTY(long long, IdSubOwer)
    Z708_PROPERTY(long long, IdPubSubOwer)
    Z708_PROPERTY(std::string, NameSubOwer)
    Z708_PROPERTY(std::string, AvaSubOwer)

    void parse(const JsonReader& in);
};

/// A guild's profile. The web service calls guilds associations, hence "ass" in its keys.
class GuildInfo : public WebReply {
public:
    GuildInfo() : WebReply({.logName = "GuildInfo"}) {}

    Z708_PROPERTY(int, IdG)
    Z708_PROPERTY(std::string, NameG)
    Z708_PROPERTY(std::string, AvaG)
    Z708_PROPERTY(int, LevelG)
    Z708_PROPERTY(int, NumMemberG)
    Z708_PROPERTY(int, MaxNumMemberG)
    Z708_PROPERTY(long long, BonusMemberG)
    Z708_PROPERTY(long long, ExpG)
    Z708_PROPERTY(long long, CoinG)
    Z708_PROPERTY(std::string, CreateG)
    Z708_PROPERTY(std::string, AssNameOwner)
    Z708_PROPERTY(int, NumSubOwerG)
    Z708_PROPERTY(bool, isHostG) // the reader owns the guild
    Z708_PROPERTY(bool, isSubG)  // the reader is a deputy
    std::vector<SubOwer> listSubOwner;

private:
    void readData(const JsonReader& data) override;
};

/// A deputy in the deputy list, an invitation or a monthly top.
class SubOwerInfo : public AllModel {
public:
    Z708_PROPERTY(int, AssSubOwnerIndex)
    Z708_PROPERTY(long long, AssSubOwnerId)
    Z708_PROPERTY(long long, AssSubOwnerPubId)
    Z708_PROPERTY(std::string, AssSubOwnerNick)
    Z708_PROPERTY(std::string, AssSubOwnerAvatar)

    void parse(const JsonReader& in);
};

/// The player's own guild with its deputies.
class ListSubOwnerAssociation : public WebReply {
public:
    ListSubOwnerAssociation() : WebReply({.logName = "ListCard"}) {}

    Z708_PROPERTY(std::string, AssId)
    Z708_PROPERTY(long long, AssGold)
    Z708_PROPERTY(std::string, AssName)
    Z708_PROPERTY(int, AssLevel)
    Z708_PROPERTY(long long, AssExp)
    Z708_PROPERTY(int, AssMemBer)
    Z708_PROPERTY(long long, AssOwnerId)
    Z708_PROPERTY(long long, AssOwnerPid)
    Z708_PROPERTY(std::string, AssOwner)
    Z708_PROPERTY(std::string, AssAVA)
    Z708_PROPERTY(int, AssMaxSubOwner)
    std::vector<RefPtr<SubOwerInfo>> listSubOwner;

private:
    void readData(const JsonReader& data) override;
};

/// An invitation to join a guild.
class InviteJoinAssociationInfo : public AllModel {
public:
    Z708_PROPERTY(int, AssID)
    Z708_PROPERTY(std::string, AssName)
    Z708_PROPERTY(std::string, AvatarAss)
    Z708_PROPERTY(int, AssLevel)
    Z708_PROPERTY(int, AssNumMember)
    Z708_PROPERTY(int, AssMember)
    Z708_PROPERTY(int, AssMemberBonus)
    Z708_PROPERTY(long long, AssExp)
    Z708_PROPERTY(long long, AssCoin)
    Z708_PROPERTY(std::string, AssCreate)
    Z708_PROPERTY(int, AssSubOwnerTotal)
    Z708_PROPERTY(bool, IsAssOwner)
    Z708_PROPERTY(bool, IsAssSubOwner)
    Z708_PROPERTY(int, AssOwnerId)
    Z708_PROPERTY(std::string, MessageOfOwner)
    Z708_PROPERTY(std::string, MessageAss)
    Z708_PROPERTY(std::string, InviteDate)
    std::vector<RefPtr<SubOwerInfo>> listSubOwner;

    void parse(const JsonReader& in);
};

/// The guild invitations that wait for an answer.
class ListInviteJoinAssociationModel : public ListReply<RefPtr<InviteJoinAssociationInfo>> {
public:
    ListInviteJoinAssociationModel() : ListReply({.logName = "GuildInfo"}) {}
};

/// A guild found by name.
class GuideKeySearchInfo : public AllModel {
public:
    Z708_PROPERTY(int, GKSId)
    Z708_PROPERTY(std::string, GKSOwner)
    Z708_PROPERTY(std::string, GKSavata)
    Z708_PROPERTY(std::string, GKSAssname)
    Z708_PROPERTY(int, GKSLevel)
    Z708_PROPERTY(int, GKSMemberCount)

    void parse(const JsonReader& in);
};

/// The result of a guild search.
class ListGuideKeySearch : public ListReply<RefPtr<GuideKeySearchInfo>> {
public:
    ListGuideKeySearch() : ListReply({.logName = "ListCard"}) {}

private:
    void readData(const JsonReader& data) override;
};

/// A changed guild picture.
class AvatarAssociation : public WebReply {
public:
    AvatarAssociation() : WebReply({.logName = "AvatarAssociation"}) {}

    Z708_PROPERTY(int, Assid)
    Z708_PROPERTY(std::string, Assavatar)

private:
    void readData(const JsonReader& data) override;
};

/// The result of appointing or dismissing a deputy.
class UpdateSubOwnerModel : public WebReply {
public:
    UpdateSubOwnerModel() : WebReply({.logName = "ListCard", .always = Always::Message}) {}
};

} // namespace Z708::Core
