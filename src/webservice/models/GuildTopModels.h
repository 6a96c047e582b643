/*
 * Declares the replies for guild rankings, guild news and discussion pages. A reply class derives
 * from ListReply and holds RefPtr rows, and a row class derives from AllModel and has a parse that
 * copies one JSON object. Replies whose rows lie under a key inside data override readData; the
 * other two leave the reading to ListReply. GuildModels.h is needed for SubOwerInfo, the deputy
 * row that a monthly top reuses.
 */
#pragma once

#include "webservice/models/GuildModels.h"
#include "webservice/models/WebReply.h"

namespace Z708::Core {

/// A member on the honours list.
class TopContributeAssociationInfo : public AllModel {
public:
    Z708_PROPERTY(long long, UID)
    Z708_PROPERTY(long long, PUID)
    Z708_PROPERTY(std::string, Nick)
    Z708_PROPERTY(std::string, Avatar)
    Z708_PROPERTY(long long, Contribute)
    Z708_PROPERTY(long long, CurCoin)

    void parse(const JsonReader& in);
};

/// A guild's members by contribution.
class ListTopContributeAssociation : public ListReply<RefPtr<TopContributeAssociationInfo>> {
public:
    ListTopContributeAssociation() : ListReply({.logName = "ListCard"}) {}

    Z708_PROPERTY(int, Month)

private:
    // Needed because the rows sit beside the month, under "Data", rather than being the data
    // itself.
    void readData(const JsonReader& data) override;
};

/// A guild in the top by level.
class TopAssociationLevelInfo : public AllModel {
public:
    // Level and member count are text here, so comparing them directly would order "10" before
    // "9".
    Z708_PROPERTY(std::string, AssID)
    Z708_PROPERTY(std::string, AssName)
    Z708_PROPERTY(std::string, Level)
    Z708_PROPERTY(std::string, Member)

    void parse(const JsonReader& in);
};

/// The guilds by level.
class ListTopAssociationLevel : public ListReply<RefPtr<TopAssociationLevelInfo>> {
public:
    // AvatarAssociation passes the same logName, so it does not tell the two replies apart.
    ListTopAssociationLevel() : ListReply({.logName = "AvatarAssociation"}) {}
};

/// A guild in a monthly top.
class GuideTopStrongInMonthInfo : public AllModel {
public:
    // The guild id is an int here but text in the ranking by level.
    Z708_PROPERTY(int, AssId)
    Z708_PROPERTY(long long, AssGold)
    Z708_PROPERTY(std::string, AssName)
    Z708_PROPERTY(int, AssLevel)
    Z708_PROPERTY(long long, AssExp)
    Z708_PROPERTY(int, AssMemBer)
    Z708_PROPERTY(long long, AssOwnerId)
    Z708_PROPERTY(long long, AssOwnerPid)
    Z708_PROPERTY(std::string, AssOwner)
    Z708_PROPERTY(std::string, AssOwnerAVA)
    Z708_PROPERTY(int, Month)
    Z708_PROPERTY(long long, AssReward)
    Z708_PROPERTY(int, AssexpNextLevel)
    Z708_PROPERTY(long long, AssGoldRevene)
    Z708_PROPERTY(long long, AssGoldContribute)
    std::vector<RefPtr<SubOwerInfo>> listSubOwner;

    void parse(const JsonReader& in);
};

/// Any of the monthly guild tops.
class ListGuideTopStrongMonth : public ListReply<RefPtr<GuideTopStrongInMonthInfo>> {
public:
    ListGuideTopStrongMonth() : ListReply({.logName = "ListCard"}) {}

    // Applies to the whole list; a row has a Month of its own.
    Z708_PROPERTY(int, Month)

private:
    void readData(const JsonReader& data) override;
};

/// An article of guild news.
class SuKienItemInfo : public AllModel {
public:
    Z708_PROPERTY(std::string, CreatedDate)
    Z708_PROPERTY(long long, UserID)
    Z708_PROPERTY(std::string, NickName)
    Z708_PROPERTY(std::string, AssImagePath)
    Z708_PROPERTY(int, ArticleID)
    Z708_PROPERTY(int, AssociationID)
    Z708_PROPERTY(std::string, Title)
    Z708_PROPERTY(std::string, Body)
    Z708_PROPERTY(int, CategoryID)
    Z708_PROPERTY(std::string, AssociationName)

    void parse(const JsonReader& in);
};

/// A page of guild news and events.
class SuKienInfo : public ListReply<RefPtr<SuKienItemInfo>> {
public:
    SuKienInfo() : ListReply({.logName = "SuKienInfo"}) {}

private:
    // Does no more than point appendRows at the nested "data" array; no paging value is kept.
    void readData(const JsonReader& data) override;
};

/// A discussion page.
class ThaoLuanGuildInfo : public AllModel {
public:
    Z708_PROPERTY(std::string, Url)
    Z708_PROPERTY(std::string, TypeU)

    void parse(const JsonReader& in);
};

/// A guild's discussion pages.
class ThaoLuanGuildModel : public ListReply<RefPtr<ThaoLuanGuildInfo>> {
public:
    ThaoLuanGuildModel() : ListReply({.logName = "ListCard"}) {}
};

} // namespace Z708::Core
