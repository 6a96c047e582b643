#pragma once

#include "ui/framework/panes/FullScreenDialog.h"
#include "ui/framework/panes/RowList.h"
#include "ui/framework/rows/MemberRow.h"
#include "webservice/models/FriendModels.h"

class TabStrip;

/// One friend in the list: the avatar, the nickname and gold, whether they are online, and the buttons to write to
/// them and to send them gold.
class FriendItemCell : public MemberRow {
public:
    static constexpr float kHeight = 90;
    static constexpr std::size_t kLongestName = 12;

    FriendItemCell();

    void setItem(const FriendInfo& info, int index);

    /// The gold as the row writes it: digits are grouped by ".", and a text that has a "." already stays as it is.
    static std::string goldText(const std::string& gold);

private:
    void touchBtnSendMessage() const;
    void touchBtnTransGoldEvent() const;

    std::string userId_;
    std::string nickName_;
    Sprite* online_;
    Sprite* offline_;
};

/// The player's friends, with a search of players by nickname, and a page of ways to find more: a text message, the
/// friends of a social network and the friend requests that wait for an answer. The tab of that page and its
/// requests button carry the number of those requests.
class FriendListScence : public FullScreenDialog {
public:
    enum Tab { kFriendsTab = 10, kInviteTab = 20 };
    static constexpr int kTableTag = 999;
    static constexpr int kLongestSearch = 20;

    explicit FriendListScence(int tag);

    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;

    const std::vector<FriendInfo>& shownFriends() const { return rows_->items(); }

protected:
    void setUp() override;

private:
    void addFriendsPage(const Rect& panel);
    void addInvitePage(const Rect& panel);
    void showTab(int tab);
    void searchWS();
    void showRequestCount(int count);
    void onTouchBtnInviteMess();
    void onTouchBtnInviteFB();
    void onTouchBtnAddFriend();

    TabStrip* tabs_ = nullptr;
    Node* friendsPage_ = nullptr;
    Node* invitePage_ = nullptr;
    EditBox* searchBox_ = nullptr;
    Sprite* requestBadge_ = nullptr;
    Label* requestCount_ = nullptr;
    std::optional<RowList<FriendInfo, FriendItemCell>> rows_;
};
