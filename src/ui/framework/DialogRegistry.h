#pragma once

#include "base/Singleton.h"
#include "ui/framework/Tags.h"
#include "ui/framework/Ui.h"

#include <any>
#include <typeindex>

namespace Z708::Core {
class UserInfo;
}

class IGoToGameListener {
public:
    virtual void onGoToGame(int gameId) = 0;

protected:
    ~IGoToGameListener() = default;
};

/// What screens ask of the popup under `DialogTag::PlayerProfile`.
class IPlayerProfilePopup {
public:
    virtual void setTextLabel(const std::string& text) = 0;

protected:
    ~IPlayerProfilePopup() = default;
};

/// What screens ask of the dialog under `DialogTag::Mailbox`.
class IMailbox {
public:
    virtual bool isMailDetailVisible() const = 0;
    virtual void hideMailDetail() = 0;

protected:
    ~IMailbox() = default;
};

/// The wallet, social and guild dialogs, each as the request that opens it, with the class that answers.
namespace dialogs {

/// `DisPlayName`
struct DisplayName {
    std::string provider;
    int tag = DialogTag::DisplayName;
};
/// `FeedbackDialog`
struct Feedback {
    int tag = DialogTag::Feedback;
};
/// `NapGold`
struct TopUp {
    int tag = DialogTag::TopUp;
};
/// `TransGoldScence`
struct GoldTransfer {
    static constexpr int kToPlayer = 1;
    static constexpr int kFromGuild = 2;
    int type = kToPlayer;
    /// The receiver, when the dialog is opened for a particular player; its tag is then `DialogTag::TransferTo`.
    std::string nickName;
    int tag = DialogTag::GoldTransfer;
};
/// `DoiThuongDialog`
struct RewardExchange {
    int tag = DialogTag::RewardExchange;
};
/// `UserInforScence`
struct OwnProfile {
    int tag = DialogTag::OwnProfile;
};
/// `InfoFriend`
struct PlayerProfile {
    static PlayerProfile of(const UserInfo& info, bool viaGameServer);

    std::string name;
    std::string uid;
    std::string gold;
    std::string puid;
    std::string avatar;
    /// A friend request also goes to the game server. The hall has no connection to one (`setCheckSendServer`).
    bool viaGameServer = false;
    bool isFriend = false;
    int tag = DialogTag::PlayerProfile;
};
/// `FriendListScence`
struct Friends {
    int tag = DialogTag::Friends;
};
/// `ListAddFriendDialog`: the friend requests that wait for an answer.
struct FriendRequests {
    int tag = DialogTag::FriendRequests;
};
/// `ListMailDialog`
struct Mailbox {
    int tag = DialogTag::Mailbox;
};
/// `ListEventDialog`
struct Notices {
    int tag = DialogTag::Notices;
};
/// `ListTopDialog`
struct TopLists {
    int tag = DialogTag::TopLists;
};
/// `GuideDialog`
struct Guide {
    int tag = DialogTag::HallGuide;
};
/// `EventDialog`
struct Events {
    /// From a menu the dialog asks for the events; otherwise it takes the reply that is being broadcast.
    bool fromMenu = true;
    IGoToGameListener* listener = nullptr;
    int tag = DialogTag::HallEvents;
};
/// `BangHoiDialog_renew`
struct Guild {
    int guildId = 0;
    int tag = DialogTag::Guild;
};
/// `InfoBangOther`, as the top lists open it.
struct OtherGuild {
    int guildId = 0;
    int tag = DialogTag::OtherGuild;
};

} // namespace dialogs

/// Lets a screen open a dialog of another folder without knowing its class. The application fills it.
class DialogRegistry : public Singleton<DialogRegistry> {
public:
    template <class Request>
    using Factory = std::function<Node*(const Request&)>;

    template <class Request>
    void add(Factory<Request> factory)
    {
        factories_[typeid(Request)] = std::move(factory);
    }

    /// Null when nothing is registered for the request.
    template <class Request>
    Node* create(const Request& request) const
    {
        const auto found = factories_.find(typeid(Request));
        return found == factories_.end() ? nullptr : std::any_cast<const Factory<Request>&>(found->second)(request);
    }

private:
    std::map<std::type_index, std::any> factories_;
};

/// Adds the dialog to `parent`, by default the running scene. If none is registered, tells the player and gives null.
template <class Request>
Node* openDialog(const Request& request, int z = ZOrder::Dialog, Node* parent = nullptr)
{
    Node* dialog = DialogRegistry::getInstance()->create(request);
    if (!dialog)
        showNotice(tr("feature_not_available"));
    return (parent ? parent : stage().scene())->addChild(dialog, {.z = z, .tag = request.tag});
}

/// The running scene's dialog with this tag, if it is there and is a T.
template <class T = Node>
T* openedDialog(int tag)
{
    return stage().scene() ? stage().scene()->child<T>(tag) : nullptr;
}
