#pragma once

#include "core/platform/PlatformHelper.h"
#include "ui/framework/dialogs/Z708BaseDialog.h"
#include "ui/framework/panes/RowList.h"
#include "ui/framework/panes/WebReplies.h"
#include "webservice/models/FacebookModels.h"

class GridView;

/// A friend of the social network in the invitation grid: picture, name and tick.
class ItemUser6 : public Node {
public:
    static constexpr Size kCellSize{530, 140};

    ItemUser6();

    /// The picture is kept under a file named after the id, made safe whatever the host sent.
    void setInfoA(const std::string& id, const std::string& avatarUrl, const std::string& name);
    void setScaleCheckBox(bool selected);
    bool isSelected() const { return selected_; }

private:
    bool selected_ = false;
    Layout* layout_;
    Sprite* avatar_;
    Label* name_;
    CheckBox* tick_;
};

/// Invites friends of the social network in batches. The host hands over the friends page by page and runs the
/// invitation itself; the dialog ticks them all, sends the ticked ones, drops those that the host confirms, fetches
/// the next page when none is left, and tells the web service whom the player invited, which may pay a reward.
class ListFriendFBDialog : public Z708BaseDialog, public ScopedWebListener, public IGetFriendFB {
public:
    static constexpr int kColumns = 2;

    explicit ListFriendFBDialog(int tag) : Z708BaseDialog(tag) {}

    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;
    /// A page of the friend list, as the host's callback 64 gives it.
    void onLoadListFriend(const std::string& friends) override;
    /// The ids that the host invited, as its callback 65 gives them.
    void onLoadIDFB(const std::string& invitedIds) override;

    const std::vector<RefPtr<FriendFacebookInfo>>& friends() const { return rows_->items(); }
    bool checkExist(const std::string& id) const;

protected:
    void setUp() override;
    /// Unhooks from the host, and asks for the mail, where a reward may have come.
    void onExit() override;

private:
    void btnCloseClick();
    void btnMoiClick();
    void btnCheckBoxClick();
    void btnCheckAll();
    void selectAll(bool selected);
    void showFriends(std::vector<RefPtr<FriendFacebookInfo>> friends);
    void showReward(const ConfigEventInviteFB& event);
    static void pulse(Node& node);

    std::vector<std::string> sentIds_;
    bool allSelected_ = false;
    CheckBox* checkAll_ = nullptr;
    GridView* grid_ = nullptr;
    Node* rewardTitle_ = nullptr;
    Node* rewardCoin_ = nullptr;
    Label* rewardGold_ = nullptr;
    std::optional<RowList<RefPtr<FriendFacebookInfo>, ItemUser6>> rows_;
};
