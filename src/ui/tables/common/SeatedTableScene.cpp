/*
 * Keeps a table's seats in step with the users of its room, and sends the server what the player
 * decides there: sitting down, starting or confirming a match, standing up after it. Room events
 * enter through `onDispatchSystemEvent`; those about who sits where lead to `updatePlayerSit`,
 * which works out anew whether the own user plays or watches and refills the seats. The game's
 * hooks follow that refill, except `onSeatVacated`, which runs before it. `setUpTable` has to
 * build the seats and the start button before events are handled, because the handlers use them
 * unchecked. `playingFlag`, `uiGameType_` and the pending flags decide whether a notice takes
 * effect at once or waits for the end of the match.
 */
#include "ui/tables/common/SeatedTableScene.h"

#include "core/net/SystemMessageFactory.h"
#include "core/util/CoreUtils.h"
#include "games/protocol/GameRequests.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/chat/ListEmotion.h"
#include "ui/framework/dialogs/DialogExitGameLayer.h"
#include "ui/framework/rooms/CreateRoom.h"
#include "ui/framework/rooms/UserRoom.h"
#include "ui/framework/seat/SeatEffects.h"
#include "ui/tables/common/TopPanelTLMN.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/AccountModels.h"

namespace {

namespace Tag {
constexpr int ChatBubble = 123;
constexpr int JackpotWin = 555;
// Looked up by seat index, so index 0 carries 999903 and index 3 carries 999904. The values do not
// rise with the index, so a tag cannot be computed from its neighbour.
constexpr int Seats[] = {999903, 999902, 999901, 999904};
} // namespace Tag

// Marks the delayed hiding of the arrival card. `onItemClick` also takes a pending action of this
// tag as the sign that the card is still up.
constexpr int kHideInfoAction = 2004;
constexpr int kChatBubbleZ = 10000;
// One name for the first look at the room's terms and for its repeats, so that `onConfirmStart`
// can stop whichever of them is pending.
constexpr std::string_view kArrivalTimer = "arrival";
constexpr const char* kEmoticonPicker = "emotion";

} // namespace

// The order counts: the base takes `style.frame` alone, `seatStyle_` copies `style.seats`, and
// `seats_` is then handed the same value by move. Members are initialised in the order the header
// declares them, so `seatStyle_` has to stay declared before `seats_`.
SeatedTableScene::SeatedTableScene(int sceneId, SeatedTableStyle style)
    : TableScene(sceneId, std::move(style.frame)),
      seatStyle_(style.seats),
      seats_(std::move(style.seats), GameId::seatsAt(tableStyle().gameId))
{}

// Building

void SeatedTableScene::setUpTable()
{
    // The role has to be known before the top bar, the seats and the arrival card ask `isPlayer`.
    // Position 0 counts as watching, as it does in `updatePlayerSit`.
    if (app().ownUser && app().ownUser->seat > 0)
        uiGameType_ = UIGameType::Player;
    topBar().setEnableStarAndJackpot(isPlayer());
    effectLayer_ = add<Node>({.z = kEffectZ, .name = "effects"});

    layOutTable();
    initUIPlayerHUD();
    addControls();
    updatePlayerSit();
    // The seats are filled already. Sending the users who were here first through the entry path
    // as well makes `onUserCame` run for them just as it does for later arrivals.
    admitRoomUsers();
    if (isPlayer())
        once(kArrivalTimer, 0.1F, [this] { updateShowInfo(); });
}

void SeatedTableScene::initUIPlayerHUD()
{
    seats_.create(isPlayer(), isTournament());
    // No seat has a server position yet, so only a player who is in no match finds a seat here: the bottom one.
    if (seatStyle_.ownSeatIsBadge && isPlayer())
        if (const auto own = std::ranges::find(seats_, ownPlayerNo(), &Z708Player::secondId); own != seats_.end())
            (*own)->setPlayerType(Z708PlayerType::Badge);
    for (Z708Player* seat : seats_) {
        seat->setPlayerClickListener(this);
        placeSeat(*seat);
    }
    seats_.bottom().setTimerTurnCompleteListener(this);
}

Vec2 SeatedTableScene::tableCenter()
{
    // The width is the fixed design width, while the height follows the real screen. On a screen
    // 760 high the centre lies at 400, a little above the half at 380.
    return {kDesignWidth / 2, screenSize().height / 1.9F};
}

int SeatedTableScene::seatTag(int seatIndex)
{
    return Tag::Seats[seatIndex];
}

void SeatedTableScene::placeSeat(Z708Player& seat)
{
    // The style's list may cover just the first seats. A seat beyond its end, or any seat if the
    // list is empty, falls through to the default corners below.
    if (const auto& places = seatStyle_.places; seat.seatIndex < std::ssize(places)) {
        const SeatPlace& place = places[seat.seatIndex];
        // Each axis adds a share of the screen, a share of the seat's own size and a fixed offset.
        // With shares 0.5 and -0.5 and an offset of 10, a seat 100 wide on a design width of 1000
        // starts at 500 - 50 + 10 = 460.
        const Vec2 corner{place.ofScreen.x * kDesignWidth + place.ofSeat.x * seat.width() + place.offset.x,
                          place.ofScreen.y * screenSize().height + place.ofSeat.y * seat.height() + place.offset.y};
        addChild(&seat, {.at = corner, .z = kSeatZ, .tag = Tag::Seats[seat.seatIndex]});
        // Seen from the seat, the left edge of the screen lies at minus its corner: -30 for a seat
        // placed at x = 30.
        seat.keepOnScreenRightOf(-corner.x);
        return;
    }
    const Vec2 table = tableCenter();
    // By seat index, 0 to 3: bottom, right, top, left. The top seat takes off its own centre, so
    // that its middle rather than its corner stands 239 above the middle of the table.
    const Vec2 corners[] = {{table.x - 2.5F * seat.width(), 5},
                            {kDesignWidth - seat.width() - 20, table.y - 40},
                            table + Vec2(0, 239) - seat.center(),
                            {20, table.y - 40}};
    addChild(&seat, {.at = corners[seat.seatIndex], .z = kSeatZ, .tag = Tag::Seats[seat.seatIndex]});
}

void SeatedTableScene::addTablePicture()
{
    addBackground();
    add<Sprite>({.at = tableCenter(), .name = "table"}, "banchoi.png");
}

void SeatedTableScene::addStartButton(int z, StartPulse pulse)
{
    auto* button = add<Button>({.at = center(), .z = z, .name = "start"}, "buttonPlay.png");
    useStartButton(button, button->add<Sprite>({.at = {78, 69}}, "playicon.png"), pulse);
}

void SeatedTableScene::useStartButton(Button* button, Node* icon, StartPulse pulse)
{
    // Whichever way a layout gets its button, it has to pass through here while building, since
    // matches, dealer notices and changes of side all reach for `startButton_`.
    startButton_ = button;
    button->setVisible(false);
    button->setPressZoom();
    onTap(button, [this] { onBtnChiaBaiClicked(); });
    // With the default pulse the icon swells to 1.2 and shrinks to 0.9 in 0.4 seconds each, so a
    // beat lasts 0.8 seconds.
    icon->run(forever(sequence(scaleTo(pulse.seconds, pulse.high), scaleTo(pulse.seconds, pulse.low))));
}

// Who sits where

void SeatedTableScene::updatePlayerSit()
{
    if (!room())
        return;
    const Z708User* viewer = room()->getZ708UserByUserID(static_cast<int>(ownUserId()));
    // The room may not list the own user; the account's own record then supplies the position.
    if (!viewer)
        viewer = app().ownUser.get();
    uiGameType_ = viewer && viewer->seat > 0 ? UIGameType::Player : UIGameType::Spectator;
    seats_.fill(*room(), viewer);
    // Once true, this stays true through later refills, even after the user stands up. It is
    // cleared when the room is lost or all players leave, and `sendRequestExitRoomToLobby` reads
    // it to decide on a resignation.
    seatedPlayer = seatedPlayer || seats_.getPlayerWithUserId(ownUserId()) != nullptr;
    topBar().ChatVisible(isPlayer());
    onSeatsFilled();
}

void SeatedTableScene::updatePlayerNo(const std::vector<MatchSeat>& players)
{
    for (const MatchSeat& player : players) {
        Z708User* user = room() ? room()->getZ708UserByUserID(player.userId) : nullptr;
        if (!user)
            continue;
        // The gold is taken over before the test below, so it also reaches users whose number and
        // position are then left alone. A match that gives no gold keeps the old amount.
        user->tableGold = player.tableGold.value_or(user->tableGold);
        // A match may still list the own user from before they stood up, and a snapshot of a match that is over
        // lists the others who have stood up since: the room has them standing.
        if (user->id == ownUserId() ? !player.inMatch : user->seat < 0)
            continue;
        user->playerNumber = player.playerNo;
        user->seat = player.position;
    }
    // The order matters: the refill reads the numbers and positions just written to the room's
    // users, `markPlayers` works on the refilled seats, and the hook sees the outcome of both.
    updatePlayerSit();
    seats_.markPlayers(players);
    onPlayersNumbered();
}

void SeatedTableScene::onDispatchSystemEvent(ISystemDataModel* event)
{
    TableScene::onDispatchSystemEvent(event);
    // The base may have left the table over this very event, for instance a lost room. A released
    // scene must not go on to refill its seats.
    if (!event || isReleased())
        return;
    if (auto* seatEvent = event->as<RoomUserDataModel>(); seatEvent && seatEvent->user)
        handleSeatEvent(*seatEvent);
    else if (const auto* changed = event->as<UserVariblesRoomDataModel>(); changed && changed->user)
        showGoldOf(*changed->user);
    else if (const auto* set = event->as<SetRoomDataModel>(); set && set->room == room() && room() && room()->isSolo())
        seats_.processForSoloGame();
    else if (event->typeId == SystemEvent::RejoinRoom && seatStyle_.reseatsOnRejoin)
        admitRoomUsers();
}

void SeatedTableScene::handleSeatEvent(RoomUserDataModel& event)
{
    // Changes of side come before the room check because they alter the own user's role and
    // buttons even if the event names another room. Their handlers make that check themselves,
    // later.
    if (event.typeId == SystemEvent::SpectatorToPlayer)
        return handleEventSpecToPlayer(event);
    if (event.typeId == SystemEvent::PlayerToSpectator)
        return handleEventPlayer2Spec(event);
    if (!isThisRoom(event))
        return;
    if (event.typeId == SystemEvent::UserEnterRoom) {
        onNewUserEnterRoom(*event.user);
    } else if (event.typeId == SystemEvent::UserExitRoom) {
        onNewUserExitRoom(*event.user);
    } else if (event.typeId == SystemEvent::UserLost && seatStyle_.dropsLostUsers &&
               (!playingFlag || seatStyle_.dropsLostUsersInMatch)) {
        // A lost user is handled as one who left. The position is cleared first, so that the
        // refill in `onNewUserExitRoom` finds them standing. During a match this also takes
        // `dropsLostUsersInMatch`.
        event.user->seat = -1;
        onNewUserExitRoom(*event.user);
    }
}

void SeatedTableScene::handleEventPlayer2Spec(const RoomUserDataModel& event)
{
    if (event.user->id == ownUserId()) {
        playingFlag = false;
        // The wish to leave is fulfilled once the user stands. Left set, it would stand them up
        // again at the end of a later match.
        leaveAfterMatch_ = false;
        uiGameType_ = UIGameType::Spectator;
        hideDialogNotifyData();
        stopActions(kRevealStartAction);
        startButton_->setVisible(false);
        if (seatStyle_.switchesFollowSeat)
            topBar().setEnableStarAndJackpot(false);
        // A kick that arrived during the match was held back by `onKickNotice` and is told now.
        if (kickPending_)
            showKickNotice();
    }
    // The own role may have changed above, so the seats are refilled even for another room, but
    // the hooks about leavers stay out of it.
    if (!isThisRoom(event))
        return updatePlayerSit();
    onNewUserExitRoom(*event.user);
    onBecameSpectator(*event.user);
}

void SeatedTableScene::handleEventSpecToPlayer(const RoomUserDataModel& event)
{
    if (event.user->id == ownUserId()) {
        seatedPlayer = true;
        // Sitting down again makes a kick from an earlier match void.
        kickPending_ = false;
        uiGameType_ = UIGameType::Player;
        if (seatStyle_.switchesFollowSeat)
            topBar().setEnableStarAndJackpot(true);
        // Whoever came as a spectator had no arrival card scheduled in `setUpTable`, so the room's
        // terms are shown on sitting down.
        updateShowInfo();
    }
    if (!isThisRoom(event))
        return;
    onNewUserEnterRoom(*event.user);
    onBecamePlayer(*event.user);
}

void SeatedTableScene::admitRoomUsers()
{
    if (room())
        for (const Z708User* user : room()->users.getAllFreeUser())
            onNewUserEnterRoom(*user);
}

void SeatedTableScene::onNewUserEnterRoom(const Z708User& user)
{
    // A negative position means a standing user: no seat changes, but the hook still hears of
    // them.
    if (user.seat >= 0) {
        logs::debug("handleEventUserEnterRoom {} {}", user.id, user.seat);
        // Position 0 counts as watching, so at such a solo table the own user asks for position 1
        // without having to tap a seat.
        if (user.id == ownUserId() && user.seat == 0 && room()->isSolo() && seatStyle_.sitsDownAtSoloTable)
            requestSeat(1);
        updatePlayerSit();
        if (playingFlag)
            seats_.showStatusLabels();
    }
    onUserCame(user);
}

void SeatedTableScene::onNewUserExitRoom(const Z708User& user)
{
    // By id: the leaver's position is gone by now, and would name the first empty seat.
    if (Z708Player* seat = seats_.getPlayerWithUserId(user.id))
        onSeatVacated(*seat);
    // Up to here the leaver's seat could still be read, which `onSeatVacated` relies on. The hooks
    // from here on see the table without them.
    updatePlayerSit();
    if (playingFlag)
        seats_.showStatusLabels();
    onUserWent(user);
    if (seatStyle_.leavesWhenAllLeave && seats_.isAllPlayerLeave()) {
        // Cleared before leaving, or `sendRequestExitRoomToLobby` could send a tournament
        // resignation from a table that everybody has left.
        seatedPlayer = false;
        leaveForJoinedGroup();
    }
}

void SeatedTableScene::showGoldOf(const Z708User& user)
{
    Z708Player* seat = seats_.getPlayerWithUserId(user.id);
    if (seat && seatStyle_.showsTableGold)
        seat->updateGoldPurchase(user.getGold(), user.seat);
    else if (seat)
        seat->setGold(user.getGold(), user.seat);
}

void SeatedTableScene::onDispatchExtensionEvent(ExtensionEventModel* event)
{
    TableScene::onDispatchExtensionEvent(event);
    if (event && event->eventId == ExtensionEvent::SystemNotice && seatStyle_.hearsKickNotices)
        onKickNotice(event->params);
}

void SeatedTableScene::onKickNotice(const std::string& json)
{
    SystemNoticeModel notice;
    notice.parse(json);
    if (notice.getNt() != SystemNoticeModel::kKicked || notice.getUserId() != ownUserId())
        return;
    // In the middle of a match the notice is just remembered; `handleEventPlayer2Spec` shows it
    // when the server stands the user up.
    if (playingFlag)
        kickPending_ = true;
    else
        showKickNotice();
}

void SeatedTableScene::showKickNotice()
{
    showDialogNotify(text::fill(tr("title_kick_out"), 1), false, nullptr);
}

// Taps on seats

void SeatedTableScene::onPlayerClicked(Z708Player* seat)
{
    if (isTournament() && seatStyle_.tournamentSeatsRefuseTaps)
        return showDialogNotify(tr("tournament_notify"), false, nullptr);
    if (!seat)
        return logs::debug("ngoi hoac moi nguoi choi ");

    playClick();
    // Seat indexes belong to this screen, while requests to the server need its own positions.
    // `requestSeat` drops a seat that has none.
    const int position = seats_.posClientToPosServer(seat->seatIndex);
    const Z708User* user = seat->getUserInfo();
    // Tested before the user, because an empty seat that offers an invitation would otherwise be
    // taken for one to sit down on.
    if (seat->uiType() == Z708PlayerUIType::Invite)
        inviteTo(position);
    else if (!user)
        requestSeat(position);
    else if (user->id == ownUserId())
        openEmoticons(*seat);
    else
        askForProfile(user->id);
    logs::debug("xem thong tin nguoi choi ");
}

void SeatedTableScene::requestSeat(int position)
{
    if (!room() || position == TableSeats::kNone)
        return;
    MessagePtr request = TableMessageFactory::getMessageRequestJoinRoom(room()->id, position);
    // The log has to come before the send, which moves the message away.
    logs::debug("[Z708 - INFO] Send Join Room: {}", request->jsonData);
    sendToServer(std::move(request));
}

void SeatedTableScene::inviteTo(int position)
{
    // Built at the first invitation and reused afterwards, as closing by the back key merely hides
    // it. The pointer is weak, so a dialog destroyed meanwhile reads as null and is built anew.
    if (!inviteDialog_) {
        inviteDialog_ = add<UserRoom>({.z = ZOrder::Dialog}, DialogTag::ZoneUsers);
        inviteDialog_->setCurRoom(room());
    }
    inviteDialog_->setSitPosition(position);
    inviteDialog_->show();
}

void SeatedTableScene::openEmoticons(const Z708Player& seat)
{
    const Vec2 corner = toLocal(seat.toWorld({}));
    auto* picker = add<ListEmotion>({.z = ZOrder::Dialog, .name = kEmoticonPicker});
    // Starts at the seat's corner but stays on the screen: in a scene 1000 wide, a picker 300 wide
    // opened from x = 850 moves to 700. `std::clamp` requires that the picker is no wider than the
    // scene.
    picker->setPosition(std::clamp(corner.x, 0.F, width() - picker->width()), std::max(corner.y, 0.F));
    picker->show();
}

// The room's terms, and the start of a match

void SeatedTableScene::updateShowInfo()
{
    switch (arrivalInfo()) {
    case ArrivalInfo::Show: break;
    // Asks again every tenth of a second until the game answers `Show` or `Skip`.
    case ArrivalInfo::Wait: return once(kArrivalTimer, 0.1F, [this] { updateShowInfo(); });
    case ArrivalInfo::Skip: return;
    }
    const Z708Room* terms = room();
    // A seated host knows the terms and gets no card.
    if (!terms || !app().ownUser || (terms->hostUserId == ownUserId() && app().ownUser->seat >= 0))
        return;
    showDialogNotifyData(tr(seatStyle_.arrivalTitleKey), "", terms->getCoinBet(), terms->getRules(), terms->isSolo(),
                         rooms().getCurrentGameID(), static_cast<int>(terms->getTimeout()), false, this);
    // The four seconds start over for a card shown again. Otherwise a second card that came three
    // seconds after the first would vanish after one second, hidden by the first one's action.
    stopActions(kHideInfoAction);
    after(
        4, [this] { hideDialogNotifyData(); }, kHideInfoAction);
}

void SeatedTableScene::onItemClick(int item)
{
    // Other buttons go to the base, which opens the chat list.
    if (item != TopPanelTLMN::kSettingsButton)
        return TableScene::onItemClick(item);
    playClick();
    if (!room())
        return;
    // The settings hold the terms of the arrival card, which gives way to them rather than lie over them.
    if (hasAction(kHideInfoAction)) {
        stopActions(kHideInfoAction);
        hideDialogNotifyData();
    }
    CreateRoom::openForSettings(*this, *room(), playingFlag, this);
}

void SeatedTableScene::onCreateRoomClose()
{
    topBar().closeSetting();
}

void SeatedTableScene::onDealerUser(long long userId)
{
    // Must go first: a delayed showing still pending would bring the button back after this notice
    // had hidden it.
    stopActions(kRevealStartAction);
    startButton_->setVisible(userId == ownUserId() && !playingFlag);
}

void SeatedTableScene::showBtnDealCard()
{
    startButton_->setVisible(isPlayer() && !playingFlag && app().ownUser && app().ownUser->seat > 0);
}

void SeatedTableScene::onBtnChiaBaiClicked()
{
    const Z708Room* terms = room();
    if (!terms)
        return;
    // Those who watch, whatever position they are given, cannot play.
    if (terms->users.getAllSitUser().size() < 2)
        return showDialogNotify(tr("warning_notenoughtplayer"), false, nullptr);
    MessagePtr request = TableMessageFactory::getMessageStartNewGame(
        terms->getGoldBet(), static_cast<int>(terms->getTimeout()), terms->getStringRules(), terms->getMaxUser(),
        terms->isSolo(), terms->isGopGa());
    logs::debug("[Z708 - INFO] Send Start Game {}", request->jsonData);
    sendToServer(std::move(request));
    // By default this hides the button, so a second tap cannot send the request twice.
    onStartRequested();
}

void SeatedTableScene::onConfirmStart(const RefPtr<ConfirmStartModel>& settings)
{
    // The question is skipped where the answer is plain: the own user has the start button or owns
    // the room, or the terms have not changed. `isChanged` is cleared on entering the table and on
    // accepting, so unchanged terms are not asked about before every match.
    if (startButton_->isVisible() || !room() || room()->getOwnerID() == ownUserId() || !room()->isChanged) {
        sendResponseConfirmStartNewGame(true);
    } else {
        // The question shares its box with the card shown on arrival, which must neither replace nor hide it.
        stopTimer(kArrivalTimer);
        // Takes away all of the scene's actions, among them the hiding of the arrival card, which
        // would close the question within four seconds.
        stopAllActions();
        showDialogNotifyData(tr("key_title_change_setting"), "", text::toInt64(settings->getBC()), settings->getRules(),
                             room()->isSolo(), tableStyle().confirmationGameId.value_or(tableStyle().gameId),
                             settings->getTimeOut(), true, this);
    }
    showRoomTitle();
}

void SeatedTableScene::sendResponseConfirmStartNewGame(bool accept)
{
    MessagePtr answer = TableMessageFactory::getMessageResponseConfirmStartNewGame(accept);
    logs::debug("[Z708 - INFO] Send Confirm Start Game {}", answer->jsonData);
    sendToServer(std::move(answer));
}

void SeatedTableScene::onDialogOK(int tag, int value, void* data)
{
    TableScene::onDialogOK(tag, value, data);
    if (tag == DialogTag::LeaveTable && value == OptionExitGame::kNow) {
        leaveForLobby();
    } else if (tag == DialogTag::LeaveTable && value >= OptionExitGame::kAfterMatch) {
        // Nothing is sent yet. The game calls `standUpIfAsked` at the end of the match, and that
        // sends the request.
        leaveAfterMatch_ = true;
    } else if (tag == DialogTag::Invitation) {
        // The question from `onConfirmStart` answers under this tag. Accepting also marks the
        // present terms as known, so the next match on them starts without asking.
        sendResponseConfirmStartNewGame(true);
        if (room())
            room()->isChanged = false;
    }
}

void SeatedTableScene::onDialogCancel(int tag, int value, void* data)
{
    TableScene::onDialogCancel(tag, value, data);
    if (tag == DialogTag::Invitation)
        sendResponseConfirmStartNewGame(false);
}

void SeatedTableScene::beginMatch()
{
    // With the flag set, `showBtnDealCard` and `onDealerUser` keep the start button hidden for the
    // rest of the match.
    playingFlag = true;
    stopActions(kRevealStartAction);
    startButton_->setVisible(false);
    hideDialogNotifyData();
    removeJackpotWin();
    if (seatStyle_.dealClosesBoxes) {
        closeResultBoard();
        // A question about leaving the last match does not stand over the new one.
        removeChildByTag(DialogTag::LeaveTable);
    }
}

// Leaving

bool SeatedTableScene::standUpIfAsked()
{
    // Reads and clears the wish in one step, so one choice sends one request and a second call
    // returns false.
    if (!std::exchange(leaveAfterMatch_, false))
        return false;
    sendToServer(SystemMessageFactory::getMessageRequestPlayerToSpec(static_cast<int>(ownUserId())));
    return true;
}

void SeatedTableScene::onLeaveWanted(bool byBackKey)
{
    // A user who sat down while a match was running holds the bottom seat but is not playing, and
    // so does not count as taking part.
    const bool takesPart =
        seats_.getPlayerWithUserId(ownUserId()) == &seats_.bottom() && seats_.bottom().getIsPlaying();
    // During a match the back key asks every seated player for confirmation, unless the style
    // narrows it to those taking part. The menu entry asks just those taking part.
    const bool asksAnyPlayer = byBackKey && !seatStyle_.backKeyNeedsPlayingSeat;
    if (playingFlag && isPlayer() && (takesPart || asksAnyPlayer))
        add<DialogExitGameLayer>({.z = ZOrder::Dialog})->showDialog(this);
    else
        TableScene::onLeaveWanted(byBackKey);
}

bool SeatedTableScene::closeOnBack(BackStep step)
{
    bool closed = TableScene::closeOnBack(step);
    if (Node* picker = child(kEmoticonPicker); picker && step == BackStep::Emoticons) {
        picker->removeFromParent();
        closed = true;
    }
    if (step != BackStep::Dialogs)
        return closed;
    if (auto* settings = child<CreateRoom>(DialogTag::RoomSettings)) {
        settings->hide();
        closed = true;
    }
    // The dialog is hidden rather than removed, so its visibility has to be tested: a hidden one
    // would otherwise swallow each press of the back key.
    if (inviteDialog_ && inviteDialog_->isVisible()) {
        inviteDialog_->hide();
        closed = true;
    }
    return closed;
}

// Turns, chat and the jackpot

void SeatedTableScene::onTimerTurn5s()
{
    if (!seatStyle_.hurrySound.empty())
        playSound(seatStyle_.hurrySound);
    if (ownPlayerNo() > 0)
        playSound("xito/hetgio5s");
}

void SeatedTableScene::onTimerTurnCompleted()
{
    playSound("xito/het gio_tieng_reng");
}

void SeatedTableScene::onChat(const ChatModel& chat)
{
    if (Z708Player* seat = seats_.getPlayerWithUserId(chat.getUID())) {
        // With two bubble places in the style, seats 0 and 1 get a bubble in the scene, and seat 2
        // speaks through its own `chat`.
        if (std::cmp_less(seat->seatIndex, seatStyle_.chatBubbles.size()))
            chatPL(chat.getMess(), *seat);
        else
            seat->chat(chat.getMess(), chat.getUID(), 3);
    }
    // Runs whether or not the speaker has a seat, so lines from spectators still reach the chat
    // list.
    TableScene::onChat(chat);
}

void SeatedTableScene::chatPL(const std::string& line, const Z708Player& seat)
{
    const ChatBubblePlace& bubble = seatStyle_.chatBubbles[seat.seatIndex];
    // The anchor follows the seat across the screen: a bubble at the left edge hangs from its left
    // side, one in the middle from its centre, one at the right edge from its right side. It thus
    // spreads inwards.
    const float fraction = seat.x() / kDesignWidth;
    add<ChatNotify>({.at = seat.position() + bubble.offset,
                     .anchor = {fraction, bubble.anchorY},
                     .z = kChatBubbleZ,
                     .tag = Tag::ChatBubble},
                    line, bubble.type, fraction, 2.5F);
}

void SeatedTableScene::onEmotion(long long userId, const std::string& emoticon)
{
    if (Z708Player* seat = seats_.getPlayerWithUserId(userId))
        seat->chatEmotion(emoticon, userId);
    if (seatStyle_.emoticonsClick)
        playClick();
}

void SeatedTableScene::onJackpot()
{
    showNotice(tr(topBar().getStatusJackpot() ? "add_jackpot_apply" : "add_jackpot_not_apply"));
}

void SeatedTableScene::onUpdateJackpot(long long amount)
{
    topBar().updateJackpot(amount);
}

void SeatedTableScene::onUpdateGoldUser(long long amount)
{
    if (app().ownUser)
        seats_.bottom().updateGoldJackpot(amount, app().ownUser->seat, true);
}

void SeatedTableScene::onWinJackpot(long long amount)
{
    // `jackpotWin_` remembers a single animation. An earlier one has to go before the pointer is
    // overwritten, or `removeJackpotWin` could no longer reach it.
    removeJackpotWin();
    auto* effect = make<SkeletalAnimation>("chung/effect/jackpot.json", "chung/effect/jackpot.atlas");
    effect->setTag(Tag::JackpotWin);
    effect->add<Label>({.at = {0, -25}}, formatGold(static_cast<double>(amount)), kRegularFont, 20);
    effect->play("animation");
    // The weak pointer kept below does not hold the effect, so an override of this hook has to add
    // it to a node.
    placeJackpotWin(*effect);
    jackpotWin_ = effect;
}

void SeatedTableScene::placeJackpotWin(SkeletalAnimation& effect)
{
    const Vec2 besideSeat(seats_.bottom().bounds().right(), 0);
    // Half the effect's size is added to the seat's right edge: with the edge at 400 and an effect
    // of 200 by 100, it is placed at (500, 50).
    effectLayer_->addChild(&effect, {.at = besideSeat + effect.dataSize().center(), .name = "text"});
}

void SeatedTableScene::showStar(int playerNo)
{
    // Clearing each seat first leaves at most one star. A number below 1, or a seat without a
    // user, therefore just clears.
    for (int i = 0; i < seats_.size(); ++i)
        showStarMarker(seats_[i], false);
    if (Z708Player* seat = playerNo >= 1 ? seats_.getHUDPlayerWithPlayerNo(playerNo) : nullptr;
        seat && seat->getUserInfo())
        showStarMarker(*seat, true);
}

void SeatedTableScene::removeJackpotWin()
{
    if (jackpotWin_)
        jackpotWin_->removeFromParent();
}
