/*
 * Gives a table its common frame: top bar, chat, results, timers, the back key and the ways out.
 * `setUp` calls the game's `setUpTable` halfway, when the top bar and chat list exist but the
 * timers do not run yet. Events pass through Z708BaseScene first and then reset the connection
 * watchdog; extension events that the tournament clock does not take go on to `game_`. The ways to
 * the lobby meet in `leaveFor`, which tells the server before it changes the scene.
 */
#include "ui/tables/common/TableScene.h"

#include "core/SoundManager.h"
#include "core/net/SystemMessageFactory.h"
#include "core/notices/StarManager.h"
#include "core/util/CoreUtils.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/chat/ListChat.h"
#include "ui/framework/dialogs/DialogNotifyLayer.h"
#include "ui/framework/panes/ProfilePopup.h"
#include "ui/framework/widgets/TournamentClock.h"
#include "ui/tables/common/BatteryIndicator.h"
#include "ui/tables/common/TopPanelTLMN.h"
#include "webservice/ConfigManager.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/AccountModels.h"
#include "webservice/models/PaymentModels.h"

namespace {

constexpr std::string_view kVipGroup = "VIP";

void playLeaveSound()
{
    SoundManager::getInstance()->playEffectEXIT("chung/VePhongCho");
}

/// Says whether there was such a child.
bool removeTagged(Node& parent, int tag)
{
    // After the removal the pointer is compared with null but not followed, since the child may be
    // gone by then.
    Node* child = parent.child(tag);
    parent.removeChild(child);
    return child != nullptr;
}

} // namespace

TableScene::TableScene(int sceneId, TableStyle style) : Z708BaseScene(sceneId), style_(std::move(style))
{
    app().isShowEndMatch = false;
    PlatformHelper::getInstance()->callPlatform(PlatformRequest::TableOpened, "");
}

TableScene::~TableScene()
{
    PlatformHelper::getInstance()->callPlatform(PlatformRequest::TableClosed, "");
    // The helper is shared and can outlive this scene, so it must not keep a listener that is
    // being destroyed.
    PlatformHelper::getInstance()->setBateryListener(nullptr);
    // Takes the value that the style asks for, not the one from before the table opened.
    app().isShowEndMatch = style_.leavesResultsOn;
}

void TableScene::setUp()
{
    Z708BaseScene::setUp();
    listenToWebService();
    initConnect();
    pictures().loadSheet("card.plist");
    ownUserId_ = app().ownUser ? app().ownUser->id : 0;
    currentRoom_ = currentRoom();
    // The user enters on the present terms, so just the changes made from now on lead to a
    // question before a match.
    if (currentRoom_)
        currentRoom_->isChanged = false;

    addTopBar();
    chatList_ = add<ListChat>({.at = {0, height() / 2}, .z = style_.chatZ, .visible = false});
    // The top bar and the chat list must exist by now, as the game's building already sets
    // switches on the bar.
    setUpTable();
    if (style_.clockAt) {
        // `clockAt` is a share of the design width. The clock is anchored at its right side, so
        // 0.5 ends it at the middle.
        const Vec2 at(kDesignWidth * *style_.clockAt, height() * 0.9F);
        clock_ = add<TournamentClock>({.at = at, .anchor = anchors::kRight, .z = ZOrder::Dialog + 1}, 0);
        clock_->blankAtZero();
    }
    battery_ = add<BatteryIndicator>({.at = {kDesignWidth - 250, height()}, .anchor = anchors::kTop, .visible = false});

    if (style_.entrySound)
        playSound("chung/VaoBanChoi");
    if (style_.idleLimit)
        startPing();
    // One tick a second, which `checkTimeToPlay` relies on when it counts ticks as seconds.
    every("playTime", 1, [this](float) { checkTimeToPlay(); });
}

void TableScene::onExit()
{
    playLeaveSound();
}

void TableScene::addBackground()
{
    auto* floor = add<Sprite>({.at = center()}, "spr_tlmn_bg.png");
    floor->stretchTo(size());
}

int TableScene::ownPlayerNo()
{
    // Without an own user the result is -1, so tests for a number above 0 fail as they do for
    // somebody without one.
    return app().ownUser ? app().ownUser->playerNumber : -1;
}

// The top bar

void TableScene::addTopBar()
{
    topBar_ = add<TopPanelTLMN>({.z = ZOrder::Dialog}, style_.topBarId);
    topBar_->setSubMenuClickListener(this);
    topBar_->setItemClickListener(this);
    if (style_.arrangeTopBar)
        (topBar_->*style_.arrangeTopBar)();
    topBar_->updateStar();
    topBar_->setVisibleJactpot(hasJackpot());
    topBar_->setTour(isTournament());
    showRoomTitle();
}

bool TableScene::hasJackpot() const
{
    if (!currentRoom_ || style_.jackpotPlate == JackpotPlate::Never)
        return false;
    const std::string& group = currentRoom_->groupId;
    // A group called "VIP 2" shows the plate where the name need merely contain the word, but not
    // under `GroupIsVip`, which wants exactly that name.
    return style_.jackpotPlate == JackpotPlate::GroupIsVip ? group == kVipGroup : group.find(kVipGroup) != group.npos;
}

void TableScene::showRoomTitle()
{
    if (currentRoom_)
        topBar_->setNameAndGold(currentRoom_->name, style_.formatBet(static_cast<double>(currentRoom_->getGoldBet())));
}

void TableScene::onItemClicked(int item)
{
    switch (item) {
    case TopPanelTLMN::kResultItem:
        playClick();
        showResult(style_.menuResultsZ);
        break;
    case TopPanelTLMN::kLeaveItem:
        playClick();
        onLeaveWanted(false);
        break;
    case TopPanelTLMN::kTopUpItem: openDialog(dialogs::TopUp{}, ZOrder::Dialog, this); break;
    case TopPanelTLMN::kShakeItem: SoundManager::getInstance()->Shake(); break;
    default: break;
    }
}

void TableScene::onItemClick(int /*item*/)
{
    chatList_->show();
    // Opening the list counts as having read everything. `onChat` counts up again from zero while
    // the list is hidden.
    unreadChats_ = 0;
    topBar_->notifyChat(0);
}

void TableScene::onChat(const ChatModel& chat)
{
    chatHistory_.push_back(chat);
    chatList_->updateList(chatHistory_);
    if (!chatList_->isVisible())
        topBar_->notifyChat(++unreadChats_);
}

void TableScene::onStar()
{
    if (style_.starRefreshDelay > 0)
        once("starRefresh", style_.starRefreshDelay, [this] { topBar_->updateStar(); });
    else
        topBar_->updateStar();
    StarManager& stars = *StarManager::getInstance();
    // The notice answers a touch of the star button during a match. Clearing the mark below gives
    // one notice for each touch, however many star updates follow.
    if (!playingFlag || !stars.getIsTouchButton())
        return;
    stars.setIsTouchButton(false);
    showNotice(tr(stars.getIsActive() ? "add_star_apply" : "add_star_not_apply"));
}

void TableScene::onBatery(const std::string& level)
{
    battery_->setLevel(static_cast<int>(CoreUtils::stringToInt64(level)));
}

void TableScene::showResult(int z)
{
    if (child(DialogTag::ResultBoard))
        return;
    // Without results the board still opens, with this single row as its text.
    const std::vector<ResultEndGameItemModel> remark{{0, "", 0, tr("no_result")}};
    auto* board = add<ResultEndGameDialog>({.z = z}, DialogTag::ResultBoard);
    board->initResultDialog(this, true, resultRows.empty() ? remark : resultRows);
    board->show();
}

// Events

void TableScene::onDispatchSystemEvent(ISystemDataModel* event)
{
    Z708BaseScene::onDispatchSystemEvent(event);
    if (!event)
        return;
    // Whatever the event says, it shows that the connection is alive, so the count of silence
    // starts over.
    resetWatchdog();
    switch (event->typeId) {
    case SystemEvent::RoomVariables: showRoomTitle(); break;
    case SystemEvent::JoinRoom:
        // A table joined anew, or rejoined, that this client cannot make out: the player would sit there blind.
        if (event->as<JoinRoomModel>()->unreadable) {
            leaveForLobby();
            stage().post([] { showNotice(tr("join_unreadable")); }); // once the lobby runs
        }
        break;
    case SystemEvent::RoomLost:
        // Cleared before leaving, so that no tournament resignation is sent for a room that is
        // already lost.
        seatedPlayer = false;
        currentRoom_.reset();
        leaveForJoinedGroup();
        break;
    case SystemEvent::ConnectionNew:
        // `returnsToJoinedGroup` picks the group in `app().roomGroupId`. `leaveForLobby` prefers
        // the current group room and falls back on that one.
        if (style_.leavesOnNewConnection && style_.returnsToJoinedGroup)
            leaveForJoinedGroup();
        else if (style_.leavesOnNewConnection)
            leaveForLobby();
        break;
    default: break;
    }
}

void TableScene::onDispatchExtensionEvent(ExtensionEventModel* event)
{
    Z708BaseScene::onDispatchExtensionEvent(event);
    if (!event)
        return;
    resetWatchdog();
    // A table without a clock passes tournament messages on to its game like the others.
    if (event->eventId == ExtensionEvent::TournamentInfo && clock_)
        onTournamentInfo(JsonDocument(event->params));
    else if (game_)
        game_->onDispatchExtensionEvent(event);
}

void TableScene::onTournamentInfo(const JsonReader& in)
{
    // The clock restarts only if the message brought a remaining time; the `tid` is read either
    // way.
    if (clock_->readRemaining(in)) {
        app().remainingSeconds = static_cast<int>(clock_->remaining());
        clock_->restart();
    }
    in.read("tid", app().tid);
}

void TableScene::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    Z708BaseScene::onWebserviceSuccess(api, reply);
    if (const Purchase* topUp = Api::kUseCard.match(api, reply)) {
        hideLoading();
        // The purchase reply does not change the gold shown here; the server is asked for the new
        // amount.
        if (topUp->succeeded())
            sendToServer(SystemMessageFactory::getMessageRequestUpdateGold());
    }
    if (const UserInfo* profile = Api::kUserInfo.match(api, reply))
        openProfile(*profile, ProfilePlace::kTable);
}

void TableScene::askForProfile(long long userId)
{
    // A card already open blocks further requests. Otherwise the reply comes back through
    // `onWebserviceSuccess`, which opens the card.
    if (!openedDialog(DialogTag::PlayerProfile))
        WebServiceManager::getInstance()->getUserInfo(std::to_string(userId));
}

// Timers

void TableScene::ping(float elapsed)
{
    Z708BaseScene::ping(elapsed);
    // Between matches the server may well have nothing to say.
    constexpr int kNoLimit = std::numeric_limits<int>::max();
    const bool watched = playingFlag || style_.idleBetweenMatches;
    // The largest int stands for no limit. It applies between matches unless the style watches
    // those too, and throughout if the style sets no limit.
    watchConnection(elapsed, watched ? style_.idleLimit.value_or(kNoLimit) : kNoLimit);
}

void TableScene::checkTimeToPlay()
{
    if (playingFlag && ownPlayerNo() > 0)
        ++playSeconds_;
    // Whole minutes count: 59 seconds give 0 and 125 give 2. With an interval of 5, the 300th
    // second of play sends 5 and the count starts over.
    const int minutes = playSeconds_ / 60;
    const ConfigGameModel* config = ConfigManager::getInstance()->getConfigGameModel();
    if (isReleased() || !config || minutes < config->getTimeToUpdateTimePlay())
        return;
    sendToServer(SystemMessageFactory::getMessageRequestSendTimePlay(minutes));
    playSeconds_ = 0;
}

// Leaving

void TableScene::onBack()
{
    if (style_.backKeySounds)
        playClick();
    // Stops at the first step that closed something, so the order of `backSteps` decides what a
    // press closes first, and the table is left when nothing was open.
    if (std::ranges::any_of(style_.backSteps, [this](BackStep step) { return closeOnBack(step); }))
        return;
    onLeaveWanted(true);
    // `onLeaveWanted` may have done no more than open a question, so the sound waits for a scene
    // that is really released.
    if (style_.backKeySounds && isReleased())
        playLeaveSound();
}

bool TableScene::closeOnBack(BackStep step)
{
    switch (step) {
    case BackStep::MessageDialog:
        // A notice lying over the message form closes first, and the form itself goes with the
        // next press.
        return openedDialog(DialogTag::SendMessage) &&
               (closeNotice() || removeTagged(*stage().scene(), DialogTag::SendMessage));
    case BackStep::MessageBox: return closeNotice();
    case BackStep::Dialogs: return closeDialogs();
    case BackStep::Chat:
        if (!chatList_->isVisible())
            return false;
        chatList_->hide();
        return true;
    case BackStep::DataBox:
        if (!isDialogNotifyDataShown())
            return false;
        hideDialogNotifyData();
        return true;
    case BackStep::Menu: return topBar_->closeMenu();
    case BackStep::Emoticons: break; // they belong to seats
    }
    return false;
}

bool TableScene::closeNotice()
{
    const DialogNotifyLayer* box = shownMessageBox();
    if (!box)
        return false;
    closeMessageBox();
    if (box->question() == Question::Kicked)
        app().goToScene(SceneId::Hall);
    return true;
}

bool TableScene::closeDialogs()
{
    // A player's card, and the transfer or message that it opened over the table.
    bool closed = false;
    // `|=` evaluates each removal even after one has succeeded, so a single press closes all of
    // them. These dialogs hang on the stage's scene, the ones below on the table itself.
    for (const int tag : {DialogTag::TransferTo, DialogTag::SendMessage, DialogTag::PlayerProfile})
        closed |= removeTagged(*stage().scene(), tag);
    for (const int tag : {DialogTag::LeaveTable, DialogTag::ResultBoard, DialogTag::TopUp})
        closed |= removeTagged(*this, tag);
    for (const int tag : style_.gameDialogs)
        closed |= removeTagged(*this, tag);
    return closed;
}

void TableScene::onLeaveWanted(bool byBackKey)
{
    if (!byBackKey)
        topBar_->setVisible(false);
    leaveForLobby();
}

void TableScene::leaveForLobby()
{
    const Z708GroupRoom* group = rooms().getCurrentGroupRoom();
    leaveFor(group ? group->getGroupName() : app().roomGroupId);
}

void TableScene::leaveForJoinedGroup()
{
    leaveFor(app().roomGroupId);
}

void TableScene::leaveFor(const std::string& group)
{
    // Several causes can ask to leave in a row, such as a lost room followed by a new connection.
    // The first one wins, and the server gets one request.
    if (isReleased())
        return;
    sendRequestExitRoomToLobby(group);
    app().goToScene(SceneId::Lobby);
}

void TableScene::sendRequestExitRoomToLobby(const std::string& group)
{
    // Goes out ahead of the lobby request, and just for a user who has had a seat here; a
    // spectator of the tournament has nothing to resign.
    if (seatedPlayer && isTournament() && style_.resignsFromTournament)
        sendToServer(SystemMessageFactory::getMessageRequestLeaveRoomByUser());
    sendToServer(SystemMessageFactory::getMessageRequestJoinLobby(group));
}
