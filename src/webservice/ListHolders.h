#pragma once

#include "base/Singleton.h"
#include "webservice/models/ExchangeModels.h"
#include "webservice/models/FacebookModels.h"
#include "webservice/models/FriendModels.h"
#include "webservice/models/GameListModels.h"
#include "webservice/models/GuildTopModels.h"
#include "webservice/models/TopListModels.h"

namespace Z708::Core {

/// Keeps the rows of the latest reply of one kind, for screens that open after it came.
template <class Row>
class ListHolder {
public:
    /// A copy, which the next reply leaves alone.
    std::vector<Row> getList() const { return rows_; }
    void setList(std::vector<Row> rows) { rows_ = std::move(rows); }

private:
    std::vector<Row> rows_;
};

#define Z708_LIST_HOLDER(Name, Row, setter, getter)                                                                    \
    class Name : public Singleton<Name>, public ListHolder<Row> {                                                      \
    public:                                                                                                            \
        void setter(std::vector<Row> rows) { setList(std::move(rows)); }                                               \
        std::vector<Row> getter() const { return getList(); }                                                          \
    }

Z708_LIST_HOLDER(ListGameManager, GameInfo, setListGame, getListGame);
Z708_LIST_HOLDER(FriendManager, FriendInfo, setListFriend, getListFriend);
Z708_LIST_HOLDER(ListGuideGameManager, LinkGuideGameInfo, setListGuideGame, getListGuideGame);
Z708_LIST_HOLDER(TopExchangeGiftManager, TopExchangeGiftInfo, setListExchangeGift, getListExchangeGift);
Z708_LIST_HOLDER(TopGuildManager, RefPtr<TopAssociationLevelInfo>, setListTopGuild, getListTopGuild);
Z708_LIST_HOLDER(TopRichManager, RefPtr<TopDaiGiaInfo>, setListTopRich, getListTopRich);
Z708_LIST_HOLDER(TopUserManager, RefPtr<ListTopUserInfo>, setListTopUser, getListTopUser);
Z708_LIST_HOLDER(TopWinGameManager, RefPtr<TopUserWinGameInfo>, setListTopRich, getListTopWinGame);
Z708_LIST_HOLDER(TopUserBinhManager, RefPtr<TopUserByGameInfo>, setListTopBinhUser, getListTopBinhUser);
Z708_LIST_HOLDER(TopUserTLMNManager, RefPtr<TopUserByGameInfo>, setListTopTLMNUser, getListTopTLMNUser);
Z708_LIST_HOLDER(TopUserU9LaManager, RefPtr<TopUserByGameInfo>, setListTopU9LaUser, getListTopU9LaUser);
Z708_LIST_HOLDER(TopUserTaiXiuManager, RefPtr<TopUserByGameInfo>, setListTopTaiXiuUser, getListTopTaiXiuUser);
Z708_LIST_HOLDER(TopUserPokerManager, RefPtr<TopUserByGameInfo>, setListTopPokerUser, getListTopPokerUser);
Z708_LIST_HOLDER(TopUserLiengManager, RefPtr<TopUserByGameInfo>, setListTopLiengUser, getListTopLiengUser);
Z708_LIST_HOLDER(TopUserXiToManager, RefPtr<TopUserByGameInfo>, setListTopXiToUser, getListTopXiToUser);
Z708_LIST_HOLDER(TopUserSamLocManager, RefPtr<TopUserByGameInfo>, setListTopSamLocUser, getListTopSamLocUser);
Z708_LIST_HOLDER(TopUserDanhChanManager, RefPtr<TopUserByGameInfo>, setListTopDanhChanUser, getListTopDanhChanUser);
Z708_LIST_HOLDER(TopUserXocDiaManager, RefPtr<TopUserByGameInfo>, setListTopXocDiaUser, getListTopXocDiaUser);

// No reply fills these, so the guild panes that look here first always ask the server.
Z708_LIST_HOLDER(TopStrongAssInMonthManager, RefPtr<GuideTopStrongInMonthInfo>, setListTopStrongAssInMonth,
                 getListTopStrongAssInMonth);
Z708_LIST_HOLDER(TopDepositAssInMonthManager, RefPtr<GuideTopStrongInMonthInfo>, setListTopDepositAssInMonth,
                 getListTopDepositAssInMonth);
Z708_LIST_HOLDER(TopContributedAssInMonthManager, RefPtr<GuideTopStrongInMonthInfo>, setListTopContributedAssInMonth,
                 getListTopContributedAssInMonth);
Z708_LIST_HOLDER(TopPhuBangManager, RefPtr<GuideTopStrongInMonthInfo>, setListTopPhuBang, getListTopPhuBang);
Z708_LIST_HOLDER(TopAssHighRewardUserManager, RefPtr<GuideTopStrongInMonthInfo>, setListTopAssHighRewardUser,
                 getListTopAssHighRewardUser);
Z708_LIST_HOLDER(TopAssGradeUpLevelManager, RefPtr<GuideTopStrongInMonthInfo>, setListTopAssGradeUpLevel,
                 getListTopAssGradeUpLevel);
Z708_LIST_HOLDER(TopQuickNewsAssManager, RefPtr<GuideTopStrongInMonthInfo>, setListTopQuickNewsAss,
                 getListTopQuickNewsAss);
Z708_LIST_HOLDER(ListTopContributeAssManager, RefPtr<TopContributeAssociationInfo>, setListTopContributeAss,
                 getListTopContributeAss);

#undef Z708_LIST_HOLDER

/// The friends on the social network, which come from the platform and not from the web service.
class ListFriendFBManager : public Singleton<ListFriendFBManager>, public ListHolder<RefPtr<FriendFacebookInfo>> {
public:
    void setListFriendFB(std::vector<RefPtr<FriendFacebookInfo>> rows) { setList(std::move(rows)); }
    std::vector<RefPtr<FriendFacebookInfo>> getListFriendFB() const { return getList(); }

    /// The friends chosen in the last invitation, joined by ",", until the platform confirms it.
    std::string pendingInviteIds;
};

} // namespace Z708::Core
