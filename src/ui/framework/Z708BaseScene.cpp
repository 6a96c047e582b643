/*
 * Keeps a screen connected to the game server and lays the shared boxes and the server's notices
 * over it. setUp builds the scene around the layer, initConnect starts the polling and the
 * listening, and releaseAllListener ends both when another screen takes over. System events lead
 * to a sign-in or to its refusal, extension events mostly to a notice or a question. A question
 * carries a tag, which comes back in onDialogOK or onDialogCancel and decides what follows. The
 * overlays are made on first use and held by weak pointers, so each use has to check the pointer
 * first.
 */
#include "ui/framework/Z708BaseScene.h"

#include "core/events/ExtensionMessageManager.h"
#include "core/events/SystemMessageManager.h"
#include "core/net/SystemMessageFactory.h"
#include "core/net/Z708ConnectionManager.h"
#include "core/platform/PlatformHelper.h"
#include "core/util/CoreUtils.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/Money.h"
#include "ui/framework/dialogs/DialogConnectNetworkLayer.h"
#include "ui/framework/dialogs/DialogNotifyDataLayer.h"
#include "ui/framework/dialogs/DialogNotifyLayer.h"
#include "ui/framework/dialogs/LoadingLayer.h"
#include "ui/framework/dialogs/NotifyTextDialog.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/WebReply.h"

namespace {

constexpr std::string_view kPollTimer = "connection";
constexpr std::string_view kPingTimer = "ping";

Z708ConnectionManager& connection()
{
    return *Z708ConnectionManager::getInstance();
}

// The limit counts bytes, not letters, so a name with accented letters reaches it sooner.
std::string shortName(const std::string& name)
{
    constexpr int kMaxBytes = 12;
    return name.size() > kMaxBytes ? CoreUtils::subString(false, 0, kMaxBytes, name) : name;
}

/// News about a friend goes into the profile popup when that is open.
void tellAboutFriend(const std::string& news, IDialogActionListener* listener)
{
    // The popup takes only the text. The listener matters only when the news goes into a message
    // box.
    if (auto* popup = openedDialog<IPlayerProfilePopup>(DialogTag::PlayerProfile))
        popup->setTextLabel(news);
    else
        app().showDialogNotify(news, false, listener);
}

} // namespace

// The dispatchers were given a plain pointer to this screen, so it must not die while still
// listed. After releaseAllListener it has left them already.
Z708BaseScene::~Z708BaseScene()
{
    if (!released_)
        leaveDispatchers();
}

void Z708BaseScene::setUp()
{
    // The scene holds this layer as its child, while the layer refers back only weakly, so the two
    // don't keep each other alive. createScene reads scene_ as soon as the screen is made, so an
    // override that skips this step leaves it with no scene to return.
    scene_ = make<Scene>();
    scene_->addChild(this, {.tag = kLayerTag});
    setSurroundColor(kRoomEdge);
    listenToBackKey([this] {
        onBackKey();
        return true;
    });
}

void Z708BaseScene::setSurroundColor(Color color)
{
    if (scene_)
        scene_->setSurroundColor(color);
}

void Z708BaseScene::initConnect()
{
    // The connection advances only as often as it is updated, and this timer does it once a frame
    // while the screen is in charge. Releasing the screen stops the timer, so the next screen has
    // to start its own.
    everyFrame(kPollTimer, [](float) { connection().update(); });
    SystemMessageManager::getInstance()->getEventDispatcher()->addEventListener(this);
    ExtensionMessageManager::getInstance()->getEventDispatcher()->addEventListener(this);
}

void Z708BaseScene::listenToWebService()
{
    // A second call keeps the first registration, and a screen already released can't subscribe
    // again.
    if (!webService_ && !released_)
        webService_ = WebServiceManager::getInstance()->subscribe(this);
}

void Z708BaseScene::leaveDispatchers()
{
    SystemMessageManager::getInstance()->getEventDispatcher()->removeEventListener(this);
    ExtensionMessageManager::getInstance()->getEventDispatcher()->removeEventListener(this);
}

void Z708BaseScene::releaseAllListener()
{
    // Set first, because overlayParent, onBackKey and listenToWebService all behave differently
    // once the screen is released.
    released_ = true;
    webService_.reset();
    leaveDispatchers();
    stopTimer(kPollTimer);
    stopTimer(kPingTimer);
    if (disconnectBox_)
        disconnectBox_->connectSuccess(); // it must not retry on behalf of the next screen
    // This destroys no box. The screen only forgets the ones it made, so a later call can't change
    // a box that still lies on the scene and makes a new one under the fading layer instead.
    loading_ = {};
    messageBox_ = {};
    dataBox_ = {};
    disconnectBox_ = {};
}

void Z708BaseScene::onBackKey()
{
    if (released_)
        return;
    // On the loading screen the back key works as a toggle: the first press asks whether to quit,
    // and the next closes that question unanswered. Elsewhere it first takes away the
    // lost-connection box, and only without one does it reach the screen's own onBack.
    if (sceneId_ == SceneId::Loading) {
        logs::debug("------------------------------------{} -------------------", sceneId_);
        if (!closeMessageBox())
            showDialogNotify(tr("txt_exitgame"), true, this, Question::Quit);
    } else if (isDisconnectShown()) {
        hideDigDisconnect();
    } else {
        onBack();
    }
}

// Overlays

Node& Z708BaseScene::overlayParent()
{
    // Overlays go on the scene, beside the layer. After the release they go on the layer itself,
    // and so disappear together with it. The cast is needed because a Scene and this class share
    // only Node as a common type.
    return scene_ && !released_ ? *scene_.get() : static_cast<Node&>(*this);
}

void Z708BaseScene::showLoading(const std::string& /*text*/)
{
    if (!loading_)
        loading_ = overlayParent().add<LoadingLayer>({.z = ZOrder::Loading});
    // The listener is set on each call, also when the layer is reused. The text argument has no
    // effect here.
    loading_->setListener(this);
    loading_->showLoading();
}

void Z708BaseScene::hideLoading()
{
    if (loading_)
        loading_->hideLoading();
}

bool Z708BaseScene::isHideLoading()
{
    // Answers true while the loading layer is visible, and false when it is hidden or was never
    // made.
    return loading_ && loading_->isVisible();
}

void Z708BaseScene::showDialogNotify(const std::string& text, bool twoButtons, IDialogActionListener* listener)
{
    showDialogNotify(text, twoButtons, listener, Question::None);
}

void Z708BaseScene::showDialogNotify(const std::string& text, bool twoButtons, IDialogActionListener* listener, int tag)
{
    logs::debug("content {}", text);
    // One box serves all questions of the screen. While it lives, a new question is handed to the
    // same box, together with its own listener and tag.
    if (!messageBox_)
        messageBox_ = overlayParent().add<DialogNotifyLayer>({.z = ZOrder::MessageBox}, DialogTag::MessageBox);
    messageBox_->showDialog(text, twoButtons, listener, tag);
}

DialogNotifyLayer* Z708BaseScene::shownMessageBox() const
{
    return messageBox_ && messageBox_->isVisible() ? messageBox_.get() : nullptr;
}

bool Z708BaseScene::closeMessageBox()
{
    DialogNotifyLayer* box = shownMessageBox();
    if (box)
        box->hide();
    return box != nullptr;
}

void Z708BaseScene::showDialogNotifyData(const std::string& title, const std::string& text, long long bet,
                                         const std::vector<int>& ruleIds, bool solo, int gameId, int turnTime,
                                         bool withButtons, IDialogActionListener* listener)
{
    // Once an invitation has been accepted, no other may cover the way to that table.
    if (sceneId_ == SceneId::Lobby && !app().lobbyFlag)
        return;
    if (!dataBox_)
        dataBox_ = overlayParent().add<DialogNotifyDataLayer>({.z = ZOrder::MessageBox}, DialogTag::Invitation);
    dataBox_->showDialog({title, text, bet, ruleIds, solo, gameId, turnTime}, withButtons, listener);
}

void Z708BaseScene::hideDialogNotifyData()
{
    if (dataBox_)
        dataBox_->hide();
}

bool Z708BaseScene::isDialogNotifyDataShown() const
{
    return dataBox_ && dataBox_->isVisible();
}

void Z708BaseScene::showDialogTextNotify(const std::string& text, IDialogCloseListener* listener)
{
    // Unlike the message box, this dialog is made anew on each call and not remembered, so two
    // calls put two dialogs on the screen.
    auto* dialog = overlayParent().add<NotifyTextDialog>({.z = ZOrder::Dialog}, kTextDialogTag);
    dialog->initTextDialog(listener, {500, 300}, true);
    dialog->show(text);
}

void Z708BaseScene::showDlgDisconnectNetwork(int retryTag)
{
    // The loading layer has the highest order of all overlays and would cover the retry button.
    hideLoading();
    // This box is a child of the layer, not of the scene as the other overlays are, so it belongs
    // to this screen alone.
    if (!disconnectBox_)
        disconnectBox_ = add<DialogConnectNetworkLayer>({.z = ZOrder::Dialog});
    disconnectBox_->showDialog(this, retryTag);
}

void Z708BaseScene::hideDigDisconnect()
{
    if (disconnectBox_)
        disconnectBox_->hide();
}

void Z708BaseScene::webServiceIsBack()
{
    if (disconnectBox_)
        disconnectBox_->webServiceIsBack();
}

bool Z708BaseScene::isDisconnectShown() const
{
    return disconnectBox_ && disconnectBox_->isShown();
}

void Z708BaseScene::onDialogOK(int tag, int /*value*/, void* /*data*/)
{
    playClick();
    // Tags not listed here only make the click sound. A screen that asks its own questions handles
    // them in its override.
    if (tag == Question::Quit)
        stage().quit();
    else if (tag == Question::FriendRequest)
        answerFriendRequest(true);
}

void Z708BaseScene::onDialogCancel(int tag, int /*value*/, void* /*data*/)
{
    playClick();
    // The kicked notice is shown without a second button, and closing it arrives here as a cancel,
    // which is why the way to the hall starts in this method and not in onDialogOK.
    if (tag == Question::FriendRequest)
        answerFriendRequest(false);
    else if (tag == Question::Kicked)
        app().goToScene(SceneId::Hall);
}

// The connection

void Z708BaseScene::startPing()
{
    // The lambda calls the virtual method, so a screen that overrides ping, for example to add
    // watchConnection, is served by the same timer.
    every(kPingTimer, 1, [this](float elapsed) { ping(elapsed); });
}

void Z708BaseScene::ping(float /*elapsed*/)
{
    sendToServer(SystemMessageFactory::getMessageRequestSendPing());
}

void Z708BaseScene::watchConnection(float elapsed, int limit)
{
    // With a limit of 10 and a ping each second, the tenth ping in a row without resetWatchdog
    // brings the sum to about 10 and ends the connection. The sum is not cleared here, so once the
    // box is gone the next ping gives up again unless the server has been heard from.
    silence_ += elapsed;
    if (silence_ < static_cast<float>(limit) || isDisconnectShown())
        return;
    // The old connection is closed before the box appears, so a retry, which comes back to onRetry
    // with this tag, starts from a closed one.
    connection().disconnect();
    showDlgDisconnectNetwork(Retry::GameServer);
}

void Z708BaseScene::startgetBaterry()
{
    const auto baterry = [](float) { PlatformHelper::getInstance()->listenBatery(); };
    baterry(0);
    every("battery", 5, baterry);
}

void Z708BaseScene::onConnectSuccess()
{
    resumed_ = false;
    if (disconnectBox_)
        disconnectBox_->connectSuccess();
}

void Z708BaseScene::onDisConnectSuccess()
{
    // The flag was raised by the Kicked event, before the connection ended. It is taken and
    // cleared in one step, so a later ordinary loss offers a retry again. It lives in the
    // application, and so survives a change of screen between the two events.
    if (std::exchange(app().isKicked, false)) {
        app().showDialogNotify(tr("title_be_kick"), false, this, Question::Kicked);
    } else if (const DialogNotifyLayer* box = shownMessageBox(); !box || box->question() != Question::Kicked) {
        // While the kicked notice stands, a message sent meanwhile (the keep-alive's) finds the connection that the
        // kick ended: the lost-connection box would reconnect the player, and the next start would kick him again.
        showDlgDisconnectNetwork(Retry::GameServer);
    }
}

void Z708BaseScene::onRetry(int tag)
{
    // Only the game server is handled here. A retry of the web service does nothing unless the
    // screen overrides this method.
    if (tag == Retry::GameServer)
        connection().reconnect();
}

void Z708BaseScene::onDispatchSystemEvent(ISystemDataModel* event)
{
    // A seat kept for a client that has gone elsewhere meanwhile is given up by signing in afresh.
    if (event && (event->typeId == SystemEvent::ConnectionNew ||
                  (event->typeId == SystemEvent::ConnectionResumed && !resumesTable())))
        sendRequestLogin();
    if (const auto* answer = event ? event->as<LoginDataModel>() : nullptr;
        answer && answer->errorCode == LoginDataModel::kRefused)
        onSignInRefused(answer->errorMessage);
}

void Z708BaseScene::onSignInRefused(const std::string& reason)
{
    if (sceneId_ == SceneId::Loading || sceneId_ == SceneId::SignIn)
        return; // no game server is asked before the hall
    logs::info("Login fail ! {}", reason);
    // Signing in again would be refused again: the connection goes, and no retry is offered.
    connection().disconnect();
    // Both overlays belong to an attempt that is now over, and the box would still offer the retry
    // that must not happen.
    hideLoading();
    hideDigDisconnect();
    app().goToScene(SceneId::Hall);
    // The closure copies the reason and doesn't capture the screen, which may be gone by the time
    // it runs. showNotice goes through the application and so reaches the screen that is running
    // then.
    stage().post([reason] { showNotice(reason.empty() ? tr("request_refused") : reason); }); // once the hall runs
}

void Z708BaseScene::sendRequestLogin()
{
    const int gameId = rooms().getCurrentGameID();
    // Stays null for a tournament connection when no tournament group is known yet, and then
    // nothing is sent. Otherwise a tournament sign-in names the last group in the list.
    MessagePtr request;
    if (connection().getCurrentRoomType() != Z708GroupRoom::kTournamentType)
        request = SystemMessageFactory::getMessageRequestLogin(gameId);
    else if (const auto groups = rooms().getListRoomByGroupType(Z708GroupRoom::kTournamentType); !groups.empty())
        request = SystemMessageFactory::getMessageRequestLoginTour(gameId, groups.back()->getGroupName());
    if (!request)
        return;
    logs::debug("[Z708 - INFO] Send Login"); // the request holds the password
    sendToServer(std::move(request));
}

void Z708BaseScene::onWebserviceSuccess(const std::string& /*api*/, WebReply* reply)
{
    // A request can succeed and still report that the account was signed in elsewhere. The sign-in
    // is forgotten then, but changing the screen is left to the override.
    if (reply && reply->getStatus() == WebStatus::kSignedInElsewhere)
        forgetSignIn();
}

// The server's notices

void Z708BaseScene::onDispatchExtensionEvent(ExtensionEventModel* event)
{
    if (!event)
        return;
    switch (event->eventId) {
    case ExtensionEvent::ConfirmInvite: {
        ConFirmInviteModel answer;
        answer.parse(event->params);
        // Only a refusal is shown. An accepted invitation passes here without a message.
        if (!answer.getIsConfirm())
            showNotice(answer.getUsername() + tr("refuse_inviteplay"));
        break;
    }
    case ExtensionEvent::AddFriend: onFriendRequest(event->params); break;
    case ExtensionEvent::ConfirmFriend: onFriendAnswer(JsonDocument(event->params)); break;
    // Nothing is shown yet: the notice comes from onDisConnectSuccess, when the server has ended
    // the connection.
    case ExtensionEvent::Kicked: app().isKicked = true; break;
    case ExtensionEvent::SystemNotice: onLevelUp(event->params); break;
    case ExtensionEvent::TournamentTimeout: {
        const JsonDocument in(event->params);
        showDialogNotify(text::fill(tr("tournament_timeout_leave"), in["ULOP"].asInt(), in["to"].asInt()), false, this);
        break;
    }
    case ExtensionEvent::Other:
        // An event without a "msg" entry is dropped, and the loading layer then stays as it is.
        if (std::string message; JsonDocument(event->params).read("msg", message)) {
            app().hideLoading();
            // On this screen, which may not be running yet: a message can come together with the join answer.
            showDialogNotify(replaceHtmlToText(message), false, this);
        }
        break;
    default: break;
    }
}

void Z708BaseScene::onFriendRequest(const std::string& json)
{
    AddFriendModel request;
    request.parse(json);
    if (isOwnUser(request.getRec())) {
        // The request is kept because the answer comes later, through onDialogOK or
        // onDialogCancel, which get only the tag. A second request replaces the first, so an
        // answer goes to the latest one.
        friendRequest_ = request;
        app().showDialogNotify(shortName(request.getNickName()) + " " + tr("content_add_friend"), true, this,
                               Question::FriendRequest);
    }
    // The same event also reaches the sender, for whom it confirms that the request went out.
    if (isOwnUser(request.getUserId()))
        tellAboutFriend(tr("content_send_add_friend"), this);
}

void Z708BaseScene::answerFriendRequest(bool accept)
{
    if (!friendRequest_)
        return;
    MessagePtr answer = SystemMessageFactory::getMessageRequestConfirmMakeFriend(*friendRequest_, accept);
    // The message is logged before it is moved into sendToServer, since the pointer is empty
    // afterwards.
    logs::debug("[Z708 - INFO] confirm invite JSON: {}", answer->jsonData);
    sendToServer(std::move(answer));
}

void Z708BaseScene::onFriendAnswer(const JsonReader& in)
{
    if (!in.has("ms"))
        return;
    // The answer holds only an id, so the name is looked up among the users known from the rooms.
    // An unknown id gives an empty name, and the news is shown without one.
    const auto known = rooms().userNames.find(in["uid"].asInt());
    const std::string name = known == rooms().userNames.end() ? "" : shortName(known->second);
    // Only 1 means accepted, and any other value is reported as a rejection. The name follows the
    // text in the first case and precedes it in the second.
    const bool accepted = in["ms"].asInt() == 1;
    tellAboutFriend(accepted ? tr("content_accept_add_friend") + name : name + " " + tr("content_reject_add_friend"),
                    nullptr);
}

void Z708BaseScene::onLevelUp(const std::string& json)
{
    SystemNoticeModel notice;
    notice.parse(json);
    // Other kinds of system notice end here without being shown.
    if (notice.getNt() != SystemNoticeModel::kLevelUp)
        return;
    // A level that brings no coins takes another pattern, but both are filled with the same two
    // values, the level first.
    const std::string pattern = tr(notice.getCoin() > 0 ? "title_level_up" : "title_level_up2");
    showDialogNotify(text::fill(pattern, formatGold(notice.getLevelNo()), formatGold(notice.getCoin())), false, this);
}

std::string Z708BaseScene::replaceHtmlToText(std::string text)
{
    // The order of the pairs matters, because each pass works on the result of the one before:
    // "&amp;lt;" becomes "&lt;" in the second pass and a plain less-than sign in the third. With
    // the third pass first, it would stop at "&lt;".
    constexpr std::pair<std::string_view, std::string_view> kForms[] = {
        {"&quot;", "\""}, {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"<br/>", "\r\n"}};
    for (const auto& [form, plain] : kForms) {
        std::string replaced;
        // Looking at the end of the result also finds a form that an earlier replacement completed: "&amp;amp;".
        for (const char c : text) {
            replaced += c;
            if (replaced.ends_with(form))
                replaced.replace(replaced.size() - form.size(), form.size(), plain);
        }
        text = std::move(replaced);
    }
    return text;
}
