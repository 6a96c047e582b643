/*
 * Runs the lobby: taps and dialogs become requests, and server events change the screen. A join
 * goes from sendRequestJoinRoom to handleJoinRoom, which opens the table. A choice of group goes
 * from onSelectRoom to changeRoom, which asks the present server or moves to another;
 * pendingGroup_ carries the group across that move until onLobbyListing takes it up. Some room
 * events only set reloadPending_, and a timer turns them into one refresh a second at most.
 * Without an own profile setUp stops early and the parts stay null.
 */
#include "ui/frontdoor/lobby/TLMNLobbyScene.h"

#include "core/net/SystemMessageFactory.h"
#include "core/net/Z708ConnectionManager.h"
#include "games/protocol/TLMNProtocol.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/Money.h"
#include "ui/framework/chat/ListChat.h"
#include "ui/framework/widgets/TournamentClock.h"
#include "ui/frontdoor/FrontDoor.h"
#include "ui/frontdoor/lobby/BottomLobbyPanel.h"
#include "ui/frontdoor/lobby/GroupTabs.h"
#include "ui/frontdoor/lobby/RoomItemCell.h"
#include "ui/frontdoor/lobby/RoomList.h"
#include "ui/frontdoor/lobby/TopLobbyPanel.h"
#include "webservice/models/AccountModels.h"

namespace {

constexpr int kSilenceLimit = 30;
constexpr float kInvitationSeconds = 30;
constexpr float kServerChangeSeconds = 2;
constexpr std::string_view kInvitationTimer = "invitation";
constexpr int kAnySeat = -1;

namespace Z {
// The tabs stand above the room list because their drop-downs unroll over it.
constexpr int RoomList = 10;
constexpr int Tabs = 20;
constexpr int TopBar = 2000;
constexpr int Chat = 2000;
constexpr int OwnProfile = 2050;
constexpr int Events = 2200;
} // namespace Z

// An entry alone does not open a table: handleJoinRoom also asks hasScene, and leaves the room
// when the scene is not there.
constexpr std::pair<int, int> kTableScenes[] = {
    {GameId::MauBinh, SceneId::MauBinh}, {GameId::TLMN, SceneId::TLMN},     {GameId::Phom, SceneId::Phom},
    {GameId::XiTo, SceneId::XiTo},       {GameId::Poker, SceneId::Poker},   {GameId::TaiXiu, SceneId::TaiXiu},
    {GameId::Lieng, SceneId::Lieng},     {GameId::SamLoc, SceneId::SamLoc}, {GameId::CoTuong, SceneId::CoTuong},
    {GameId::CoUp, SceneId::CoUp},       {GameId::XocDia, SceneId::XocDia}, {GameId::Chan, SceneId::Chan}};

Z708ConnectionManager& connection()
{
    return *Z708ConnectionManager::getInstance();
}

// Null is allowed and counts as no tournament, so callers can pass the current group unchecked.
bool isTournament(const Z708GroupRoom* group)
{
    return group && group->getGroupType() == Z708GroupRoom::kTournamentType;
}

/// Tournaments have a balance of their own. "c" is the one that the current server counts in, "rcou" the other.
double goldForGroup(const Z708GroupRoom& current, const std::string& chosenName)
{
    constexpr std::string_view kTournament = "Tournament";
    // From "Tournament" to a group named "VIP" the kinds differ and "rcou" is read; between two
    // ordinary groups it is "c". Without an own user the balance counts as 0, which refuses groups
    // with a minimum above that.
    const bool sameKind =
        (current.getGroupName() == kTournament) == (chosenName.find(kTournament) != std::string::npos);
    return app().ownUser ? app().ownUser->getVariableValueDouble(sameKind ? "c" : "rcou") : 0;
}

// The profile is adopted first in the condition, so it is taken over even when there is no
// connection to ask for the gold.
void onUserInfo(const UserInfo& info)
{
    app().hideLoading();
    // Between two servers, a request would count as a lost connection.
    if (adoptOwnUserInfo(info) && connection().isConnect())
        sendToServer(SystemMessageFactory::getMessageRequestUpdateGold());
}

} // namespace

// Building

void TLMNLobbyScene::setUp()
{
    Z708BaseScene::setUp();
    addBackdrop(*this, "spr_lobby_background.png");
    if (!ownProfile()) {
        after(0, [this] { returnToSignIn(""); }); // whoever is making this scene has yet to show it
        return;
    }
    app().lobbyFlag = true;
    initConnect();
    listenToWebService();
    pictures().loadSheet("atlas_tlmn_lobby.plist");

    // The order matters: the room list is measured from both bars, and the clock is a child of the
    // room list.
    addBars();
    addRoomList();
    addClock();
    chatPanel_ = add<ListChat>({.at = {0, center().y}, .z = Z::Chat, .visible = false});
    requestOwnUserInfo();
    startPing();
}

void TLMNLobbyScene::addBars()
{
    topBar_ = add<TopLobbyPanel>({.z = Z::TopBar});
    topBar_->setY(height() - topBar_->height());
    topBar_->setTitleName(rooms().getCurrentGameName());
    topBar_->setItemClickListener(this);
    topBar_->setSubMenuClickListener(this);
    add<NineSlice>({.at = topBar_->bounds().center()}, "spr_lobby_top_botpanel.png", topBar_->size());

    tabs_ = add<GroupTabs>({.at = {width() / 3.5F, height()}, .anchor = anchors::kTopLeft, .z = Z::Tabs},
                           Size(width() / 2, topBar_->height()), *this);
    tabs_->addGroups();

    bottomBar_ = add<BottomLobbyPanel>();
    bottomBar_->seat()->setPlayerClickListener(this);
    bottomBar_->reloadData();
    onTap(add<Widget>({.anchor = anchors::kBottomLeft, .name = "ownProfile"}, Size(330, 100)),
          [] { openDialog(dialogs::OwnProfile{}); });
}

void TLMNLobbyScene::addRoomList()
{
    // The list hangs from the top bar's lower edge and its rows begin 39 below that. Taking off 70
    // therefore ends the full list 31 above the bottom bar's height.
    roomList_ = add<RoomList>({.at = {(width() - RoomItemCell::kSize.width) / 2, topBar_->y()}, .z = Z::RoomList},
                              topBar_->y() - bottomBar_->height() - 70);
    roomList_->onRoomTap([this](const Z708Room& room) {
        playClick();
        if (!app().checkSystemMaintenance() && app().ownUser)
            sendRequestJoinRoom(room.id, kAnySeat);
    });
    every("reload", 1, [this](float) { updateReloadDataLobby(); });
}

void TLMNLobbyScene::addClock()
{
    // From the middle of the screen, over the list's frame and under its rows.
    clock_ = roomList_->add<TournamentClock>(
        {.at = center() - roomList_->position(), .anchor = anchors::kLeft, .z = -1}, app().remainingSeconds);
    if (rooms().lobbyRoom && rooms().lobbyRoom->isRtiFive)
        clock_->start();
}

// Leaving

void TLMNLobbyScene::releaseAllListener()
{
    Z708BaseScene::releaseAllListener();
    stopAllTimers(); // a change of server must not go on under the next screen
}

void TLMNLobbyScene::returnToSignIn(const std::string& reason)
{
    connection().disconnect();
    app().goToScene(SceneId::SignIn);
    // The message goes to the scene that comes next, as this one is being left. If there is no
    // such scene or layer, the reason is not shown.
    if (auto* signIn = stage().nextScene() ? stage().nextScene()->child<IBaseScene>(kLayerTag) : nullptr)
        signIn->showDialogNotify(reason, false, nullptr);
}

// Each press undoes one step: the loading sign, then a message box, the dialogs, the chat and the
// menu. Only when none of them was open does it leave for the hall.
void TLMNLobbyScene::onBack()
{
    if (!topBar_)
        return; // on its way to the sign-in screen
    if (isHideLoading())
        return hideLoading();
    if (closeMessageBox() || closeDialogs())
        return;
    if (chatPanel_->isVisible())
        chatPanel_->hide();
    else if (!topBar_->closeMenu())
        app().goToScene(SceneId::Hall);
}

bool TLMNLobbyScene::closeDialogs()
{
    // Must be read before the panel is hidden, or the result would not tell that something was
    // closed.
    bool closed = bottomBar_->isUserRoomShown();
    bottomBar_->hideUserRoom();
    // The loop does not stop at the first hit, so one press closes all of these dialogs together.
    for (const int tag : {DialogTag::LobbyEvents, DialogTag::OwnProfile, DialogTag::RoomSettings, DialogTag::TopUp}) {
        if (Node* dialog = openedDialog(tag)) {
            dialog->removeFromParent();
            closed = true;
        }
    }
    return closed;
}

// The bars

void TLMNLobbyScene::onItemClick(int tag)
{
    playClick();
    if (tag != TopLobbyPanel::kChatButton)
        return;
    // onChat counts lines only while the panel is hidden, so opening it starts the count again.
    unreadLines_ = 0;
    chatPanel_->updateList(chatLines_);
    chatPanel_->show();
}

void TLMNLobbyScene::onItemClicked(int itemId)
{
    if (itemId == TopLobbyPanel::Support)
        showDialogNotify(tr("mess_call_support"), true, this, Question::CallSupport);
    else if (itemId == TopLobbyPanel::Events)
        openDialog(dialogs::Events{.tag = DialogTag::LobbyEvents}, Z::Events);
}

void TLMNLobbyScene::onPlayerClicked(Z708Player* /*seat*/)
{
    if (isTournament(rooms().getCurrentGroupRoom()))
        showNotice(tr("tournament_notify"));
    else
        openDialog(dialogs::OwnProfile{}, Z::OwnProfile);
}

void TLMNLobbyScene::onDialogOK(int tag, int value, void* data)
{
    Z708BaseScene::onDialogOK(tag, value, data);
    // Dialog tags and question tags arrive through the same int, so their values must not overlap.
    if (tag == DialogTag::Invitation)
        answerInvitation(true);
    else if (tag == Question::CallSupport)
        callSupport();
}

void TLMNLobbyScene::onDialogCancel(int tag, int value, void* data)
{
    Z708BaseScene::onDialogCancel(tag, value, data);
    if (tag == DialogTag::Invitation)
        answerInvitation(false);
}

// Rooms

void TLMNLobbyScene::onDispatchSystemEvent(ISystemDataModel* event)
{
    Z708BaseScene::onDispatchSystemEvent(event);
    resetWatchdog();
    switch (event->typeId) {
    case SystemEvent::JoinRoom: handleJoinRoom(*event->as<JoinRoomModel>()); break;
    case SystemEvent::LobbyListing: onLobbyListing(); break;
    case SystemEvent::CreateRoom:
    case SystemEvent::RoomVariables: reloadPending_ = true; break;
    case SystemEvent::UserVariables:
        reloadPending_ = true;
        if (isOwnUser(event->as<UserVariblesRoomDataModel>()->user->id))
            bottomBar_->reloadData();
        break;
    // These refresh the list at once and leave reloadPending_ alone, so a refresh that was already
    // due still follows.
    case SystemEvent::RoomLost:
    case SystemEvent::SpectatorToPlayer:
    case SystemEvent::PlayerToSpectator:
    case SystemEvent::UserLost: roomList_->updateDataTableRoom(); break;
    default: break;
    }
}

void TLMNLobbyScene::updateReloadDataLobby()
{
    // Reading and clearing are one step: ten events within a second cost one refresh, and a second
    // without events costs none.
    if (std::exchange(reloadPending_, false))
        roomList_->updateDataTableRoom();
}

void TLMNLobbyScene::sendRequestJoinRoom(int roomId, int seat)
{
    MessagePtr request = TLMNMessageFactory::getMessageRequestJoinRoom(roomId, seat);
    logs::debug("[Z708 - INFO] Send Join Room: {}", request->jsonData);
    showLoading("Dang vao phong...!"); // first, so that a send that fails takes it away again
    sendToServer(std::move(request));
}

void TLMNLobbyScene::handleJoinRoom(const JoinRoomModel& answer)
{
    // Comes before the branches because each outcome, errors included, ends the wait that
    // sendRequestJoinRoom began.
    hideLoading();
    if (answer.unreadable) {
        // The server may have seated the player at a table that this client cannot show: he steps out of it.
        sendToServer(SystemMessageFactory::getMessageRequestLeaveRoomByUser());
        return showNotice(tr("join_unreadable"));
    }
    if (answer.isError)
        return;
    // The answer lists the own user afresh: after a change of server, with the balance that server counts in.
    bottomBar_->reloadData();
    // Joining a room that is not a game keeps the player in this scene.
    if (!currentRoom() || !currentRoom()->isGame)
        return;
    for (const auto& [gameId, tableScene] : kTableScenes) {
        if (gameId != rooms().getCurrentGameID())
            continue;
        if (app().hasScene(tableScene))
            return app().goToScene(tableScene);
        // This client has no table for the game yet: the player steps out of the room at once, and hears why.
        sendToServer(SystemMessageFactory::getMessageRequestLeaveRoomByUser());
        return showNotice(tr("game_not_ready"));
    }
}

// Groups

void TLMNLobbyScene::onSelectRoom(const std::string& name, const std::string& groupId, int groupType, bool byId)
{
    // Drops a group that still waits for its server, so that onLobbyListing does not enter it
    // after a later choice.
    pendingGroup_ = nullptr;
    const Z708GroupRoom* current = rooms().getCurrentGroupRoom();
    Z708GroupRoom* target = rooms().getGroupRoom(groupId);
    if (!current || !target)
        return;
    // A refusal returns before selectType, so the lit tab stays as it was. A balance equal to the
    // minimum is enough.
    if (target->getMinJoinRoom() > goldForGroup(*current, name))
        return showNotice(text::fill(tr("changeroom_notenoughtgold"), formatGold(target->getMinJoinRoom())));

    // A row compares groups, a tab only types. In group A of type 1, a tap on that type's tab
    // changes nothing, while its row for group B, also of type 1, does.
    if (byId ? current->getGroupID() != target->getGroupID() : current->getGroupType() != target->getGroupType())
        changeRoom(target);
    // Also runs when no group changes, so that a tab whose drop-down has just opened is lit;
    // dismissing the drop-down lights the current group's tab again.
    tabs_->selectType(groupType);
}

void TLMNLobbyScene::changeRoom(const RefPtr<Z708GroupRoom>& group)
{
    clock_->clear();
    // Only one move between servers runs at a time; onConnectSuccess clears the flag.
    if (changingServer_)
        return;
    showLoading();
    logs::debug("changeRoom {}  port {}", connection().getCurrentIP(), connection().getCurrentPort());
    logs::debug("changeRoom new {}  port {}", group->getGroupIP(), group->getGroupPort());
    // The address and the port both count: the same address with another port is another server.
    if (group->getGroupIP() != connection().getCurrentIP() || group->getGroupPort() != connection().getCurrentPort())
        return changeServer(group);
    if (isTournament(group.get())) {
        hideLoading(); // signing in to a tournament is what enters it, so there is no answer to wait for
        return bottomBar_->hideButtonForTour();
    }

    bottomBar_->showButton();
    MessagePtr request = SystemMessageFactory::getMessageRequestJoinLobby(group->getGroupName());
    logs::debug("[Z708 - INFO] ChangeRoom JSON: {}", request->jsonData);
    // The loading sign stays up after this; onLobbyListing takes it away once no group is pending.
    sendToServer(std::move(request));
}

// Leaves the old server, stores the new address and reconnects two seconds later. The group is not
// entered here: after the new server's listing, changeRoom runs again with pendingGroup_. Address
// and port then agree with the group's, so that second pass goes on to the tournament or lobby
// branch instead of coming back here.
void TLMNLobbyScene::changeServer(const RefPtr<Z708GroupRoom>& group)
{
    connection().disconnect();
    connection().setCurrentIP(group->getGroupIP());
    connection().setCurrentID(group->getGroupName());
    connection().setCurrentRoomType(group->getGroupType());
    connection().setCurrentPort(group->getGroupPort());
    once("changeServer", kServerChangeSeconds, [] { connection().reconnect(); });
    changingServer_ = true;
    pendingGroup_ = group;
}

void TLMNLobbyScene::onLobbyListing()
{
    tabs_->addGroups();
    roomList_->loadDataTableRoom();
    // The member is emptied before changeRoom runs, because changeRoom may reach changeServer,
    // which sets it anew.
    if (pendingGroup_)
        changeRoom(std::exchange(pendingGroup_, nullptr));
    else
        hideLoading();
    // Comes after changeRoom, which may have shown the buttons again.
    if (isTournament(rooms().getCurrentGroupRoom()))
        bottomBar_->hideButtonForTour();
}

// Invitations, chat and notices

void TLMNLobbyScene::onDispatchExtensionEvent(ExtensionEventModel* event)
{
    Z708BaseScene::onDispatchExtensionEvent(event);
    resetWatchdog();
    switch (event->eventId) {
    case ExtensionEvent::Invite: onInvitation(event->params); break;
    case ExtensionEvent::Chat: onChat(event->params); break;
    case ExtensionEvent::TournamentClock:
        // The clock starts only when the message holds a remaining time that could be read.
        if (clock_->readRemaining(JsonDocument(event->params)))
            clock_->start();
        break;
    case ExtensionEvent::TournamentInfo: onTournamentInfo(JsonDocument(event->params)); break;
    case ExtensionEvent::Other: onServerMessage(JsonDocument(event->params)); break;
    default: break;
    }
}

void TLMNLobbyScene::onInvitation(const std::string& json)
{
    // Only one invitation is kept: a new one replaces the last, and answerInvitation replies to
    // the one held here.
    InvitePlayModel& invitation = invitation_.emplace();
    invitation.parse(json);
    if (invitation.getUID() <= 0)
        return;
    // With this switch on, the refusal is sent at once and no dialog appears.
    if (Switch::kDenyInvitations.isOn())
        return answerInvitation(false);

    showDialogNotifyData(invitation.getUsername(), tr("invite_text"), invitation.getBetCoin(), invitation.getRulesID(),
                         invitation.getIsSolo(), rooms().getCurrentGameID(), invitation.getTimeOut(), true, this);
    if (!hasTimer(kInvitationTimer))
        once(kInvitationTimer, kInvitationSeconds, [this] { updateCancelDialog(); });
}

void TLMNLobbyScene::answerInvitation(bool accept)
{
    // A dialog result that arrives with no invitation held sends nothing.
    if (!invitation_)
        return;
    MessagePtr answer = SystemMessageFactory::getMessageRequestConfirmInvite(*invitation_, accept);
    logs::debug("[Z708 - INFO] confirm invite JSON: {}", answer->jsonData);
    sendToServer(std::move(answer));
}

void TLMNLobbyScene::onChat(const std::string& json)
{
    ChatModel& line = chatLines_.emplace_back();
    line.parse(json);
    // Must follow the parsing, which fills the line from the message; in a tournament each sender
    // appears under the tournament's name.
    if (isTournament(rooms().getCurrentGroupRoom()))
        line.setUsername(std::string(kTournamentName));
    // A hidden panel loses nothing: the line is already stored, and onItemClick hands over the
    // whole list when the panel opens.
    if (chatPanel_->isVisible())
        chatPanel_->updateList(chatLines_);
    else
        topBar_->notifyChat(++unreadLines_);
}

void TLMNLobbyScene::onTournamentInfo(const JsonReader& in)
{
    if (clock_->readRemaining(in))
        clock_->restart();
    // Read whether or not the message held a time for the clock.
    in.read("tid", app().tid);
}

void TLMNLobbyScene::onServerMessage(const JsonReader& in)
{
    // Without an "ms" text the message is ignored and the loading sign stays as it is.
    if (std::string message; in.read("ms", message)) {
        showNotice(message);
        hideLoading();
    }
}

// The two servers

void TLMNLobbyScene::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    Z708BaseScene::onWebserviceSuccess(api, reply);
    // Checked before the reply is matched, as the other branches update an own user who must still
    // be signed in.
    if (!ownProfile())
        returnToSignIn(reply ? reply->getMess() : "");
    else if (const UserInfo* info = Api::kUserInfo.match(api, reply))
        onUserInfo(*info);
    else if (const Avatar* avatar = Api::kUploadAvatar.match(api, reply); avatar && !avatar->getAvatarPath().empty())
        bottomBar_->updateAtavar(avatar->getAvatarPath());
}

void TLMNLobbyScene::ping(float elapsed)
{
    watchConnection(elapsed, kSilenceLimit);
}

void TLMNLobbyScene::onConnectSuccess()
{
    Z708BaseScene::onConnectSuccess();
    // Cleared before the sign-in is sent, so that the listing which follows can take changeRoom
    // past its guard with the pending group.
    changingServer_ = false;
    if (connection().isConnect() && !connection().isReconnect())
        sendRequestLogin();
}

void TLMNLobbyScene::onRetry(int tag)
{
    Z708BaseScene::onRetry(tag);
    // Only a failed web service call asks for the list of games again; other tags are left to the
    // base class.
    if (tag == Retry::WebService)
        webService().getListGame();
}
