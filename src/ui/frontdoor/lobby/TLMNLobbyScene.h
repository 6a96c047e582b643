#pragma once

#include "ui/framework/Z708BaseScene.h"
#include "ui/frontdoor/lobby/ItemGroup.h"

class BottomLobbyPanel;
class GroupTabs;
class ListChat;
class RoomList;
class TopLobbyPanel;
class TournamentClock;

/// The room list of whichever game is current: its groups, its tables, and the invitations and chat of those who wait.
class TLMNLobbyScene : public Z708BaseScene,
                       public IMenuTabLobbyListener,
                       public IItemClick,
                       public IPlayerClickListener,
                       public ISubMenuClickListener {
public:
    using Z708BaseScene::Z708BaseScene;

    void releaseAllListener() override;

    void onSelectRoom(const std::string& name, const std::string& groupId, int groupType, bool byId) override;
    void onItemClick(int tag) override;
    void onItemClicked(int itemId) override;
    void onPlayerClicked(Z708Player* seat) override;

    void onDispatchSystemEvent(ISystemDataModel* event) override;
    void onDispatchExtensionEvent(ExtensionEventModel* event) override;
    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;
    void onDialogOK(int tag, int value, void* data) override;
    void onDialogCancel(int tag, int value, void* data) override;
    void onConnectSuccess() override;
    void onRetry(int tag) override;
    void onClose() override {}

protected:
    void setUp() override;
    void onBack() override;
    /// Only listens: the lobby sends no ping.
    void ping(float elapsed) override;

private:
    void addBars();
    void addRoomList();
    void addClock();
    void returnToSignIn(const std::string& reason);
    bool closeDialogs();

    void updateReloadDataLobby();
    void sendRequestJoinRoom(int roomId, int seat);
    void handleJoinRoom(const JoinRoomModel& answer);

    void changeRoom(const RefPtr<Z708GroupRoom>& group);
    void changeServer(const RefPtr<Z708GroupRoom>& group);
    void onLobbyListing();

    void onInvitation(const std::string& json);
    void answerInvitation(bool accept);
    /// The invitation's time is up; the server hears nothing of it.
    void updateCancelDialog() { hideDialogNotifyData(); }
    void onChat(const std::string& json);
    void onTournamentInfo(const JsonReader& in);
    void onServerMessage(const JsonReader& in);

    TopLobbyPanel* topBar_ = nullptr;
    BottomLobbyPanel* bottomBar_ = nullptr;
    GroupTabs* tabs_ = nullptr;
    RoomList* roomList_ = nullptr;
    TournamentClock* clock_ = nullptr;
    ListChat* chatPanel_ = nullptr;

    /// Changes that may wait are shown together, once a second.
    bool reloadPending_ = false;
    bool changingServer_ = false;
    /// To be entered once its server has listed its lobby.
    RefPtr<Z708GroupRoom> pendingGroup_;
    std::optional<InvitePlayModel> invitation_;
    std::vector<ChatModel> chatLines_;
    int unreadLines_ = 0;
};
