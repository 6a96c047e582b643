/*
 * Builds the hall after a short delay, fills it from web-service replies and takes the player from
 * a tapped tile to that game's lobby. A choice runs through connectTo(), the server's sign-in
 * answer and then the lobby listing, which changes the scene. isWaiting_ spans that whole road:
 * events, refusals, retries and lost connections are judged by it, so it has to be set when a game
 * is chosen and cleared when the player gives up. Web replies take a separate path, in which
 * onWebserviceSuccess() hands each one to the handler for its type.
 */
#include "ui/frontdoor/hall/MainGameScene.h"

#include "core/net/Z708ConnectionManager.h"
#include "core/platform/PlatformHelper.h"
#include "core/util/CoreUtils.h"
#include "engine/services/Files.h"
#include "ui/frontdoor/FrontDoor.h"
#include "ui/frontdoor/hall/BottomMainGamePanel.h"
#include "ui/frontdoor/hall/GameShelf.h"
#include "ui/frontdoor/hall/HallDialogs.h"
#include "ui/frontdoor/hall/HallItem.h"
#include "ui/frontdoor/hall/TopMainGamePanel.h"
#include "webservice/ListHolders.h"
#include "webservice/models/AccountModels.h"
#include "webservice/models/EventModels.h"
#include "webservice/models/MailModels.h"
#include "webservice/models/ProfileModel.h"

namespace {

/// The time that the screen before takes to close.
constexpr float kBuildDelay = 0.5F;
constexpr float kOnlineCountInterval = 5;

std::vector<GameInfo> defaultGames()
{
    ListGame list;
    list.parse(Files::getInstance()->read("listgame_default.json").value_or(""));
    return list.getListGame();
}

// The stored sign-in is forgotten before the sign-in screen is requested; the platform is told
// last.
void signOut()
{
    forgetSignIn();
    app().goToScene(SceneId::SignIn);
    PlatformHelper::getInstance()->callPlatform(PlatformRequest::SignOut, "");
}

} // namespace

void MainGameScene::setUp()
{
    Z708BaseScene::setUp();
    initConnect();
    auto* layout = add<Layout>("MainGameScene.csb");
    // Until this fires, shelf_ and both bars are null, which is why onGoToGame() and onBack() test
    // for them.
    once("build", kBuildDelay, [this, layout] { finishBuilding(*layout); });
}

void MainGameScene::finishBuilding(Layout& layout)
{
    // Drops the connection left by the screen before. No game is chosen yet, so
    // onDisConnectSuccess() does not pass this loss on to the base class unless the player was
    // kicked.
    Z708ConnectionManager::getInstance()->disconnect();
    // addBars() dereferences the profile, so a missing one has to end the building here.
    if (!ownProfile())
        return app().goToScene(SceneId::SignIn);

    // The reply handlers use the shelf and the bars without testing for null, so both have to be
    // built in this same step, before a reply is handled.
    listenToWebService();
    addShelf(*layout.get("Panel_Main"));
    addBars(layout);

    webService().getMail();
    webService().getListAddFriend();
    requestOwnUserInfo();
    webService().GetTopOnline();
    every("getUserOnline", kOnlineCountInterval, [](float) { webService().GetTopOnline(); });
}

void MainGameScene::addShelf(Node& parent)
{
    shelf_ = parent.add<GameShelf>([this](const GameInfo& game) {
        playClick();
        showLoading();
        connectTo(game);
    });
    // A list that is already known is shown without asking again. Otherwise the bundled default
    // list fills the shelf at once, and onGameList() replaces it when the reply arrives.
    if (std::vector<GameInfo> known = ListGameManager::getInstance()->getListGame(); !known.empty()) {
        hideLoading();
        shelf_->setGames(std::move(known));
    } else {
        shelf_->setGames(defaultGames());
        webService().getListGame();
    }
}

void MainGameScene::addBars(Layout& layout)
{
    const ProfileModel& player = *ownProfile();
    bottomBar_ = layout.get("Panel_Main/Node_BotPanel")->add<BottomMainGamePanel>({.z = 100});
    bottomBar_->setPlayerClickListener(this);
    bottomBar_->setSubMenuClickListener(this);
    bottomBar_->setlevel("");
    // Registered players see their login gold, others their coins; onUserInfo() later overwrites
    // either with the gold from the server.
    bottomBar_->setNameAndGold(player.getNick(), player.getIsregister() ? player.getGoldLogin() : player.getCoin());
    bottomBar_->updateAtavar(player.getAvatar());

    topBar_ = layout.get("Panel_Main/Node_TopPanel")->add<TopMainGamePanel>({.z = 100});
    topBar_->setSubMenuClickListener(this);
}

void MainGameScene::releaseAllListener()
{
    Z708BaseScene::releaseAllListener();
    stopAllTimers();
}

// The road to a game

void MainGameScene::onGoToGame(int gameId)
{
    // An id that is not on the shelf, or a call before the shelf exists, does nothing.
    if (const GameInfo* game = shelf_ ? shelf_->findGame(gameId) : nullptr)
        connectTo(*game);
}

// Starts the road to a game, also when another one was already under way. The id and name are
// copied because game can point into the shelf's list, which a later onGameList() replaces while
// the sign-in is still running.
void MainGameScene::connectTo(const GameInfo& game)
{
    isWaiting_ = true;
    selectedGameId_ = game.getGameID();
    selectedGameName_ = game.getGameName();
    rooms().setCurrentGameID(selectedGameId_);
    // A game tapped before: its connection goes, and nothing more that its server sends is read.
    Z708ConnectionManager::getInstance()->disconnect();
    // A game is entered at its own server, whatever tournament the player visited before: a sign-in there, and every
    // one after a reconnection, is the ordinary one.
    Z708ConnectionManager::getInstance()->setCurrentRoomType(0);
    Z708ConnectionManager::getInstance()->connectToServer(game.getServerIP(), CoreUtils::StringToInt(game.getPort()));
    // The tiles compare themselves with the current game id, so this has to follow
    // setCurrentGameID().
    shelf_->refreshSelection();
}

void MainGameScene::stopWaiting()
{
    // Cleared before the disconnect, so that onDisConnectSuccess() takes the loss as intended and
    // raises no alarm.
    isWaiting_ = false;
    Z708ConnectionManager::getInstance()->disconnect();
}

void MainGameScene::onConnectSuccess()
{
    // The id is set again before the base class handles the connection, in case it has changed
    // since the tile was tapped.
    rooms().setCurrentGameID(selectedGameId_);
    Z708BaseScene::onConnectSuccess();
}

void MainGameScene::onDisConnectSuccess()
{
    // The connection of the screen before lives on for a moment, and losing that is no news.
    if (isWaiting_ || app().isKicked)
        Z708BaseScene::onDisConnectSuccess();
    hideLoading();
}

// The base class sees each event first, even a null one. After that, events count only while a
// game is awaited, so a late listing cannot pull a player who gave up into a lobby.
void MainGameScene::onDispatchSystemEvent(ISystemDataModel* event)
{
    Z708BaseScene::onDispatchSystemEvent(event);
    if (!event || !isWaiting_)
        return;
    if (const auto* answer = event->as<LoginDataModel>()) {
        onServerSignIn(*answer);
    } else if (event->typeId == SystemEvent::LobbyListing) {
        app().hideLoading();
        app().goToScene(SceneId::Lobby);
    }
}

void MainGameScene::onServerSignIn(const LoginDataModel& answer)
{
    // Signing in only records the room. The scene changes later, when the lobby listing arrives.
    if (answer.errorCode == LoginDataModel::kSignedIn) {
        rooms().setCurrentGameID(selectedGameId_);
        rooms().setCurrentGameName(selectedGameName_);
        logs::info("Login Success ! Zone : {}", answer.zoneName);
    }
}

void MainGameScene::onSignInRefused(const std::string& reason)
{
    // A refusal that arrives after the player has given up is dropped without a message.
    if (!isWaiting_)
        return;
    logs::info("Login fail ! {}", reason);
    stopWaiting();
    hideLoading(); // it would cover the message
    showRefusal(reason);
}

void MainGameScene::onDispatchExtensionEvent(ExtensionEventModel* event)
{
    logs::debug("onDispatchExtensionEvent");
    Z708BaseScene::onDispatchExtensionEvent(event);
}

// The lost-connection box. Closing it, or hiding it with the back key, only takes it out of sight: a game that was
// chosen is still on its way, and a web call that failed leaves the game's connection alone.

void MainGameScene::onWebserviceError(const std::string& /*api*/)
{
    // While a chosen game has no connection, the box is retrying that one, shown or closed: a web-service box would
    // take its place and end those retries.
    if (isWaiting_ && !Z708ConnectionManager::getInstance()->isConnect())
        return;
    showDlgDisconnectNetwork(Retry::WebService);
}

void MainGameScene::onRetry(int tag)
{
    // This retry asks for the game list again, whichever web call had failed.
    if (tag == Retry::WebService) {
        playClick();
        webService().getListGame();
    } else if (isWaiting_) {
        Z708BaseScene::onRetry(tag);
    }
}

// Replies

void MainGameScene::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    if (!reply || reply->getStatus() == WebStatus::kTokenExpired)
        return; // the call is made again with a new token

    // The first match wins, and a reply that matches none is ignored. A failed online count also
    // falls through and leaves the old number standing.
    if (const auto* games = Api::kListGame.match(api, reply)) {
        onGameList(*games);
    } else if (const auto* avatar = Api::kUploadAvatar.match(api, reply)) {
        hideLoading();
        // An empty path keeps the picture that is already shown.
        if (!avatar->getAvatarPath().empty())
            bottomBar_->updateAtavar(avatar->getAvatarPath());
    } else if (const auto* mailbox = Api::kMailbox.match(api, reply)) {
        onMailbox(*mailbox);
    } else if (const auto* requests = Api::kFriendRequests.match(api, reply)) {
        onFriendRequests(static_cast<int>(requests->listData.size()));
    } else if (const auto* info = Api::kUserInfo.match(api, reply)) {
        onUserInfo(*info);
    } else if (const auto* events = Api::kListEvent.match(api, reply)) {
        onEventList(!events->listData.empty());
    } else if (const auto* online = Api::kTopOnline.match(api, reply); online && online->succeeded()) {
        bottomBar_->setUserOnline(std::to_string(online->getNumber()));
    }
}

void MainGameScene::onGameList(const ListGame& list)
{
    hideLoading();
    onConnectSuccess();
    // An empty reply keeps the present games. setGames() takes its argument by value, so the
    // shelf's own list is copied before it is replaced.
    shelf_->setGames(list.listData.empty() ? shelf_->games() : list.listData);
}

void MainGameScene::onMailbox(const ListMail& mailbox)
{
    // The count is kept in a member because onFriendRequests() needs it too.
    unreadMails_ =
        static_cast<int>(std::ranges::count_if(mailbox.listData, [](const auto& mail) { return !mail->getIsRead(); }));
    if (unreadMails_ < 1)
        topBar_->setIsNote(false);
    topBar_->setCountMail(unreadMails_);
}

void MainGameScene::onFriendRequests(int count)
{
    // The mark serves mails and invitations alike: with 2 unread mails and 0 invitations it stays
    // as it is.
    if (unreadMails_ < 1 && count < 1)
        topBar_->setIsNote(false);
    topBar_->setCountFriendInvite(count);
}

void MainGameScene::onUserInfo(const UserInfo& info)
{
    // From now on the own-profile item opens its dialog; before that a tap only plays the click.
    hasUserInfo_ = true;
    ProfileModel* profile = adoptOwnUserInfo(info);
    if (!profile)
        return;
    hideLoading();
    profile->setStar(info.getStar());
    profile->setAssID(CoreUtils::StringToInt(info.getAssID()));
    profile->setAssNameID(info.getAssName());
    if (!info.getBirth().empty())
        profile->setEvt_dangnhap_lientuc_awardtime(info.getTime());
    bottomBar_->setNameAndGold(profile->getNick(), info.getGold());
}

void MainGameScene::onEventList(bool hasEvents)
{
    hideLoading();
    // An events dialog that is already open is not opened a second time.
    if (hasEvents && !openedDialog(DialogTag::HallEvents))
        openDialog(dialogs::Events{.fromMenu = false, .listener = this}); // its pages lead into games too
}

// The bars and the back key

void MainGameScene::onItemClicked(int id)
{
    switch (id) {
    // The answer to these questions comes back through onDialogOK() under the tag given last.
    case HallItem::Support: return showDialogNotify(tr("mess_call_support"), true, this, Question::CallSupport);
    case HallItem::SignOut: return showDialogNotify(tr("confirm_logout"), true, this, Question::SignOut);
    case HallItem::FanPage:
        return PlatformHelper::getInstance()->callPlatform(PlatformRequest::OpenFanPage, gameConfig().getFanPage());
    case HallItem::OwnProfile:
        playClick();
        if (hasUserInfo_)
            openHallDialog(id, this);
        return;
    // Ids that openHallDialog() does not know, such as Sound, end there without effect.
    default: return openHallDialog(id, this);
    }
}

void MainGameScene::onPlayerClicked(Z708Player* /*seat*/)
{
    onItemClicked(HallItem::OwnProfile);
}

void MainGameScene::onDialogOK(int tag, int value, void* data)
{
    Z708BaseScene::onDialogOK(tag, value, data);
    if (tag == Question::SignOut)
        signOut();
    else if (tag == Question::CallSupport)
        callSupport();
}

// One press undoes one layer. A running load comes first, and cancelling it also gives up the
// chosen game.
void MainGameScene::onBack()
{
    if (isHideLoading()) {
        stopWaiting();
        return hideLoading();
    }
    // Each step reports whether it closed something, and && stops at the first that did, so the
    // quit question appears only when nothing was open.
    if (!closeMessageBox() && !closeHallDialog(*stage().scene()) && !(topBar_ && topBar_->closeMenu()))
        showDialogNotify(tr("txt_exitgame"), true, this, Question::Quit);
}
