#pragma once

#include "webservice/models/WebReply.h"

namespace Z708::Core {

/// A list of players, with the reader's own rank in the guild.
template <class Member>
class MemberListReply : public ListReply<RefPtr<Member>> {
public:
    MemberListReply() : ListReply<RefPtr<Member>>({.logName = "ListCard"}) {}

    Z708_PROPERTY(bool, IsAssOwner)
    Z708_PROPERTY(bool, IsAssSubOwner)

private:
    void readData(const JsonReader& data) override
    {
        readIsOne(data["isAssOwner"], IsAssOwner_);
        readIsOne(data["isAssSubOwner"], IsAssSubOwner_);
        appendRows(data["Data"], this->listData);
    }
};

/// An applicant.
class MemberGuildNotActive : public AllModel {
public:
    Z708_PROPERTY(int, uidMG)
    Z708_PROPERTY(int, puidMG)
    Z708_PROPERTY(std::string, nickMG)
    Z708_PROPERTY(int, activeMG)
    Z708_PROPERTY(std::string, avatarMG)
    Z708_PROPERTY(int, assIdMG)
    Z708_PROPERTY(std::string, assCreateMG)
    Z708_PROPERTY(long long, goldMG)
    Z708_PROPERTY(std::string, levelMG)

    void parse(const JsonReader& in);
};

/// The players who asked to join.
class LoadNotActiveMember : public MemberListReply<MemberGuildNotActive> {};

/// An absent member.
class MemberGuildNotLogin : public AllModel {
public:
    Z708_PROPERTY(int, uidNLG)
    Z708_PROPERTY(int, puidNLG)
    Z708_PROPERTY(std::string, nickNLG)
    Z708_PROPERTY(int, dayNLG) // days since the last sign-in
    Z708_PROPERTY(std::string, avatarNLG)
    Z708_PROPERTY(std::string, LastLoginNLG)
    Z708_PROPERTY(long long, CoinNLG)

    void parse(const JsonReader& in);
};

/// The members who have not signed in lately.
class LoadNotLoginMember : public MemberListReply<MemberGuildNotLogin> {};

/// A player without a guild.
class TopMemberNotJoinAssociationInfo : public AllModel {
public:
    Z708_PROPERTY(long long, UID)
    Z708_PROPERTY(long long, PUID)
    Z708_PROPERTY(std::string, Nick)
    Z708_PROPERTY(std::string, AvatarUser)
    Z708_PROPERTY(long long, Gold)

    void parse(const JsonReader& in);
};

/// Players who could be invited.
class ListTopMemberNotJoinAssociation : public MemberListReply<TopMemberNotJoinAssociationInfo> {};

/// A member found by a search.
class FindMemberInfo : public AllModel {
public:
    Z708_PROPERTY(int, uidFMI)
    Z708_PROPERTY(int, puidFMI)
    Z708_PROPERTY(std::string, nickFMI)
    Z708_PROPERTY(std::string, avatarFMI)
    Z708_PROPERTY(int, assidFMI)
    Z708_PROPERTY(int, totalFMI)
    Z708_PROPERTY(std::string, rCoinFMI)
    Z708_PROPERTY(bool, isOwnerFMI)
    Z708_PROPERTY(bool, isSubOwnerFMI)
    Z708_PROPERTY(bool, type)
    Z708_PROPERTY(bool, IsFriend)

    void parse(const JsonReader& in);
};

/// The result of a member search, whose flags are JSON booleans.
class LoadFindMember : public MemberListReply<FindMemberInfo> {
private:
    void readData(const JsonReader& data) override;
};

} // namespace Z708::Core
