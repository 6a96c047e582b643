/*
 * Keeps the table of a shedding game in step with the server: it deals, lays plays, passes the
 * turn and shows what is left at the end. The player's own play is laid at once and stays pending
 * until the server confirms it, refuses it or moves on, when it is taken back from both pile and
 * hand. `tableCards_` is what the own hand has to beat, `lastPlayerNo_` who laid last, and
 * `isMyTurn_` with `mustLead_` decide which buttons show. `keptRemains_` outlives the match, so
 * that the final picture can be drawn again when seats change, until `clearTable` drops it.
 */
#include "ui/tables/tienlen/SheddingTableScene.h"

#include "core/SoundManager.h"
#include "ui/framework/seat/SeatEffects.h"
#include "ui/tables/tienlen/DealAnimation.h"
#include "ui/tables/tienlen/OpponentCards.h"
#include "ui/tables/tienlen/RemainingCards.h"
#include "ui/tables/tienlen/TablePile.h"

namespace {

namespace Z {
constexpr int Opponents = 2;
constexpr int Deal = 3;
constexpr int Hand = 10;
constexpr int Pile = 400;
constexpr int Remains = 6; // under the last play, which stays until the next deal
constexpr int Buttons = 501;
constexpr int Coins = 2000;
} // namespace Z

// Names the wait between the arrival of the remaining hands and their display. `endMatch` asks by
// this id whether the wait is still pending.
constexpr int kShowRemainsAction = 99999;
constexpr float kCoinFlightSeconds = 1.1F;
constexpr float kBeforeStartButton = 2.5F;
constexpr float kLowerOnPassSeconds = 0.05F;
/// At their pictures' width the third would lie over the own seat's name plate; at 210 all three lie beside it.
constexpr Size kButtonSize{210, 80};

void silenceEffects()
{
    SoundManager::getInstance()->stopEffect(0);
}

} // namespace

SheddingTableScene::SheddingTableScene(int sceneId, SeatedTableStyle frame, const SheddingStyle& style)
    : SeatedTableScene(sceneId, std::move(frame)), style_(style)
{}

// Building

void SheddingTableScene::addTable(const char* titlePicture)
{
    addTablePicture();
    title_ = add<Sprite>({.at = tableCenter(), .name = "title"}, titlePicture);
}

void SheddingTableScene::setTitle(const char* picture)
{
    title_->setPicture(picture);
}

void SheddingTableScene::addControls()
{
    hand_ = add<OwnHand>({.z = Z::Hand, .name = "hand"}, style_.hand);
    // Raising or lowering a card can change whether the selection may be played, so the buttons
    // are judged again after each gesture.
    hand_->onGestureEnded = [this] { showHideBTN(); };
    pile_ = add<TablePile>({.z = Z::Pile, .name = "pile"}, tableCenter());
    opponents_ = add<OpponentCards>({.z = Z::Opponents, .name = "opponents"}, seats(), style_.fanSpread);
    // Takes references to the hand and the fans, which must therefore be built before it.
    deal_ = add<DealAnimation>({.z = Z::Deal, .name = "pack"}, seats(), style_.hand, *hand_, *opponents_);
    remains_ = add<RemainingCards>({.z = Z::Remains, .name = "remains"}, style_);
    effects_ = effectLayer().add<TableEffects>(style_);
    initUIButtonController();
}

void SheddingTableScene::initUIButtonController()
{
    // The buttons go from right to left, 210 wide with gaps of 30, so their middles lie 145, 385
    // and 625 from the right edge.
    Vec2 place(kDesignWidth - 40 - kButtonSize.width / 2, kButtonSize.height / 2 + 3);
    const auto addNext = [&](const char* name, const char* picture, const char* titleKey, std::function<void()> act) {
        Button* button =
            addButton(*this, {.at = place, .z = Z::Buttons, .name = name, .visible = false}, picture, std::move(act));
        button->setFixedSize(kButtonSize);
        button->setSliced();
        button->setTitle(tr(titleKey), {kBoldFont, 30});
        place.x -= kButtonSize.width + 30;
        return button;
    };
    playButton_ = addNext("play", "btn_dlg.png", "btn_danh", [this] {
        silenceEffects();
        // Hidden before anything is sent, so that a second tap finds no button. With nothing
        // selected it stays hidden until `showHideBTN` runs again.
        playButton_->setVisible(false);
        if (!hand_->selectedCards().empty())
            onBtnFightCardClicked();
    });
    skipButton_ = addNext("skip", "btnRED.png", "btn_boqua", [this] { onBtnSkipTurnClicked(); });
    takeTurnButton_ = addNext("takeTurn", "btn_dlg.png", "btn_layluot", [this] { onBtnLayLuotClicked(); });
    addStartButton(style_.startButtonZ);
}

// Seats

Z708Player* SheddingTableScene::seatOf(int playerNo) const
{
    // Numbers below 1 stand for nobody. Callers have to expect null, since a player may have left
    // while messages still name them.
    return playerNo >= 1 ? seats().getHUDPlayerWithPlayerNo(playerNo) : nullptr;
}

void SheddingTableScene::updateUIButtonController()
{
    Z708Player& bottom = seats().bottom();
    // Half a width to the left centres the seat for a spectator. A player's seat moves two widths
    // further, to leave the middle to the hand.
    bottom.setX(tableCenter().x - (isPlayer() ? 2.5F : 0.5F) * bottom.width());
}

void SheddingTableScene::onSeatsFilled()
{
    updateUIButtonController();
    opponents_->followSeats();
    const int viewpoint = seats().posClientToPosServer(kBottomSeat);
    // A new server position at the bottom means that the seats have turned, so whatever was drawn
    // beside them is now in the wrong place. With the same viewpoint nothing is drawn again.
    if (std::exchange(viewpoint_, viewpoint) != viewpoint)
        redrawLastMatch();
}

void SheddingTableScene::onPlayersNumbered()
{
    // During a deal the fans must not show yet; `finishChiabai` brings them.
    if (!deal_->isRunning())
        opponents_->resetCardAfterPlay();
}

void SheddingTableScene::onUpdateUserInfo(const std::vector<RefPtr<UserInfoModel>>& players)
{
    updatePlayerNo(players);
    seats().showStatusLabels();
}

void SheddingTableScene::onBecamePlayer(const Z708User& user)
{
    // Somebody else sitting down during a match changes nothing that is drawn for the last one.
    if (!playingFlag || isOwnUser(user.id))
        redrawLastMatch();
    showHideBTN();
}

void SheddingTableScene::onBecameSpectator(const Z708User& user)
{
    // Without the hand and the turn, a user who stood up has nothing left to play or to pass with.
    if (isOwnUser(user.id)) {
        hand_->setCards({});
        takeTurnButton_->setVisible(false);
        setTurn(TableSeats::kNone, false);
    }
    if (!playingFlag)
        redrawLastMatch();
}

// The order matters: effects may highlight remaining cards, which must be on the table by then.
void SheddingTableScene::redrawLastMatch()
{
    clearEffect();
    showRemains();
    redrawEffects();
}

// The deal

void SheddingTableScene::onChiaBai(const RefPtr<ChiaBaiModel>& deal)
{
    beginMatch();
    clearTable();
    startTime = deal->getStartMatchTime();
    // The numbers come before `isPlayer` is asked, as they decide whether there is a hand to show.
    updatePlayerNo(deal->getListUser());
    opponents_->clear(); // the fans come with the last card
    hand_->setCards(isPlayer() ? deal->getListCard() : CardIds());
    // Has to follow `clearTable`, whose `reset` turns touches on again. They stay off until the
    // last card has landed.
    hand_->setTouchEnabled(false);
    deal_->start(tableCenter(), [this] { finishChiabai(); });
    seats().showStatusLabels();
}

void SheddingTableScene::finishChiabai()
{
    hand_->setTouchEnabled(true);
    hand_->sortMyCard();
    opponents_->resetCardAfterPlay();
}

// The buttons

void SheddingTableScene::showHideBTN()
{
    // Derives the play and skip buttons from the state alone, so call it after a change of turn,
    // selection or table cards.
    const bool acts = isPlayer() && isMyTurn_;
    playButton_->setVisible(acts && !hand_->selectedCards().empty() && offersPlay());
    skipButton_->setVisible(acts && offersSkip());
}

void SheddingTableScene::sendPlay(int senderNo)
{
    // Copied first, because laying the cards takes them out of the hand and so out of the
    // selection.
    const CardIds cards = hand_->selectedCards();
    sendToServer(SheddingMessageFactory::getMessageFightCard(cards, startTime, senderNo));
    // Cleared without waiting for the server, so that the same turn cannot send twice. A refusal
    // sets it again.
    isMyTurn_ = false;
    seats().stopAllTurnTimer();
    // Shows the play before the server has answered. It stays pending until `handlePlay` confirms
    // it or `takeBackPlay` undoes it.
    onPlayerDownCard(ownPlayerNo(), cards);
    showHideBTN();
}

void SheddingTableScene::onBtnSkipTurnClicked()
{
    silenceEffects();
    sendRequestSkipTurn();
    hand_->lowerAll(kLowerOnPassSeconds);
}

void SheddingTableScene::sendRequestSkipTurn()
{
    MessagePtr request = SheddingMessageFactory::getMessageRequestSkipTurn(startTime);
    // Logged before the move, which gives the message away.
    logs::debug("[Z708 - INFO] send fight {}", request->jsonData);
    sendToServer(std::move(request));
    seats().stopAllTurnTimer();
    // When the server reports this pass, `onPassPlay` calls the same hook again, so an override
    // must bear being run twice.
    onOwnPass();
    effects_->showEffectBoQua(seats().bottom());
    playSound("tienlen/boqua");
    setTurn(TableSeats::kNone, false);
}

void SheddingTableScene::onActiveLayLuot(const RefPtr<ActiveLayLuotModel>& offer)
{
    // Meant for the own player alone; an offer to somebody else also hides the button.
    const bool offered = isPlayer() && isOwnPlayerNo(offer->getPlayerNo()) && offer->getisActiveButton();
    takeTurnButton_->setVisible(offered);
    if (offered)
        playButton_->setVisible(false);
}

void SheddingTableScene::onBtnLayLuotClicked()
{
    sendToServer(SheddingMessageFactory::getMessageRequestLayLuot());
    takeTurnButton_->setVisible(false);
}

// Plays

void SheddingTableScene::onPlayerDownCard(int playerNo, const CardIds& ids)
{
    // Deals with the cards already lying there before the new ones join them.
    pile_->processOldCard();
    playDownCards(playerNo, ids);
}

void SheddingTableScene::playDownCards(int playerNo, const CardIds& ids)
{
    // The play of somebody who has left since is still the one to beat.
    const Z708Player* seat = seatOf(playerNo);
    // Other players' cards start at the middle of a card that lies at their seat.
    const Vec2 origin = seat ? seat->position() + CardSprite::cardSize().center() : tableCenter();
    const bool own = isOwnPlayerNo(playerNo);
    std::vector<TablePile::Arrival> cards;
    // Own cards start from where they lie in the hand. One that the hand lacks starts from the
    // seat instead.
    for (const int id : CardSprite::drawable(ids, style_.hand.slots))
        cards.push_back({id, own ? hand_->takeOut(id).value_or(origin) : origin});
    pile_->playDownCards(cards, seat ? seat->seatIndex : kTopSeat);
    // Centres what is left of the hand after cards were taken out.
    if (own)
        hand_->sortMyCard();
}

void SheddingTableScene::handleRefusal(const PlayedCardsModel& play)
{
    // The notice is for the own player, but a pending play is undone whoever the refusal names.
    if (isOwnPlayerNo(play.getPlayerNo()) && !play.getErrorMess().empty())
        showNotice(play.getErrorMess());
    takeBackPlay();
    hand_->lowerAll();
    // `sendPlay` gave the turn up in advance, so it is handed back here.
    isMyTurn_ = true;
    mustLead_ = false;
    showHideBTN();
}

void SheddingTableScene::handlePlay(const PlayedCardsModel& play, std::optional<PlaySound> sound)
{
    const int playerNo = play.getPlayerNo();
    // Filtered first, so that the sound, the table cards and the comparison with the pending play
    // all work on the same list.
    const CardIds cards = CardSprite::drawable(play.getListCard(), style_.hand.slots);
    effects_->clearForPlay();
    if (skipMarksShown_ && style_.sweepsPassMarks)
        effects_->removePassMarks();
    // Chosen before `tableCards_` and `lastPlayerNo_` change below, since it needs what was there
    // before. Somebody who follows their own play beats nothing, so an empty list is passed.
    if (!sound)
        sound = style_.soundOf(cards, playerNo == lastPlayerNo_ ? CardIds() : tableCards_);
    if (!sound->name.empty())
        playSound(sound->name);
    if (sound->vibrates)
        SoundManager::getInstance()->Shake();

    if (isOwnPlayerNo(playerNo)) {
        // Nobody has to beat their own cards, so after an own play there is nothing to compare
        // with.
        tableCards_.clear();
        confirmOwnPlay(cards);
    } else {
        tableCards_ = cards;
        takeBackPlay(); // the other player was quicker
        onPlayerDownCard(playerNo, cards);
    }
    lastPlayerNo_ = playerNo;
    // Nobody has the turn until the server names the next player.
    setTurn(TableSeats::kNone, false);
}

void SheddingTableScene::confirmOwnPlay(const CardIds& cards)
{
    // The order of the cards does not matter. If the pending play matches, it is already on the
    // table and needs only to be confirmed. If nothing is pending or the server accepted other
    // cards, the server's list is laid instead.
    if (!std::ranges::is_permutation(hand_->pendingPlay(), cards)) {
        takeBackPlay();
        hand_->lowerAll();
        onPlayerDownCard(ownPlayerNo(), cards);
    }
    // Serves both paths, since laying the server's cards has taken them out of the hand as pending
    // too.
    hand_->confirmPlay();
}

// Pile and hand are undone together, or a card would be in both or in neither. With nothing
// pending it does nothing, so callers need not ask first.
void SheddingTableScene::takeBackPlay()
{
    if (hand_->pendingPlay().empty())
        return;
    pile_->takeBack();
    hand_->takeBackPlay();
}

void SheddingTableScene::dropFan(int playerNo)
{
    opponents_->drop(playerNo);
}

// Turns and rounds

void SheddingTableScene::setTurn(int playerNo, bool leads)
{
    isMyTurn_ = isOwnPlayerNo(playerNo);
    // `leads` counts only on the player's own turn; for others the duty to lead is dropped.
    mustLead_ = isMyTurn_ && leads;
    showHideBTN();
}

void SheddingTableScene::giveTurn(int playerNo, bool leads, float seconds)
{
    setTurn(playerNo, leads);
    onTurnGiven(isMyTurn_);
    // A turn without a seat or without time left is still given, but no timer runs.
    if (seatOf(playerNo) && seconds > 0)
        seats().startTurnTimerWithPlayerNo(playerNo, seconds);
}

void SheddingTableScene::moveTurnTo(int playerNo, bool roundEnded)
{
    if (isOwnPlayerNo(playerNo))
        playSound("chung/ToiLuot");
    if (roundEnded)
        endRound();
    // `mustLead_` is read before `setTurn` overwrites it. A declarer of Sam who then gets the turn
    // without the end of a round therefore still has to lead.
    giveTurn(playerNo, roundEnded || mustLead_, turnTimeout());
}

void SheddingTableScene::endRound()
{
    // Undone before the pile is looked at, so that an unconfirmed play is not taken for the last
    // one.
    takeBackPlay();
    tableCards_.clear();
    effects_->expirePassMarks();
    // A play that nothing beats stays in view after its round; others are cleared for the new
    // leader.
    if (!style_.isTopPlay(pile_->lastPlay()))
        pile_->clear();
}

void SheddingTableScene::onNextPlayer(const RefPtr<NextPlayerModel>& turn)
{
    // A play still unconfirmed when the turn moves on did not count.
    takeBackPlay();
    // Where the style needs a seat, a turn to an unseated number leaves turn, timer and round as
    // they were.
    if (seatOf(turn->getPlayerNo()) || !style_.turnNeedsSeat)
        moveTurnTo(turn->getPlayerNo(), turn->getisEndRound());
}

void SheddingTableScene::onPassPlay(const RefPtr<PassPlayModel>& pass)
{
    const bool own = isOwnPlayerNo(pass->getPlayerNo());
    if (own) {
        onOwnPass();
        mustLead_ = false;
    }
    // The button has already marked the own pass, so the server's report marks it again only where
    // the style says so.
    if (const Z708Player* seat = seatOf(pass->getPlayerNo()); seat && (!own || style_.marksOwnPass))
        effects_->showEffectBoQua(*seat);
    if (pass->getisEndRound()) {
        // Stays set until the table is cleared. In a style that sweeps, each later play then
        // removes the pass marks.
        skipMarksShown_ = true;
        effects_->expirePassMarks();
    }
}

void SheddingTableScene::onUserLeave(const RefPtr<UserLeaveModel>& leave)
{
    logs::debug("onUserLeave");
    // A departure that ends the round leaves its last play in sight, to be pushed aside by the next one; only the
    // rule it set goes, so that the new leader plays freely.
    if (leave->getisEndRound()) {
        takeBackPlay();
        tableCards_.clear();
        effects_->expirePassMarks();
    }
    if (isOwnPlayerNo(leave->getNextPlayer()))
        playSound("chung/ToiLuot");
    // The turn passes on even when the round goes on, and an own duty to lead survives as in
    // `moveTurnTo`.
    giveTurn(leave->getNextPlayer(), leave->getisEndRound() || mustLead_, turnTimeout());
    dropFan(leave->getPlayerNo());
    if (Z708Player* seat = seatOf(leave->getPlayerNo()))
        seat->updateWithUIType(Z708PlayerUIType::Invite);
}

void SheddingTableScene::onEndRound(const RefPtr<EndRoundModel>& chop)
{
    // Sets the new gold of one side and returns its seat, which the coins need. Positions below 1
    // give null, and a seat without a user keeps its label untouched.
    const auto settle = [this](int position, double gold) {
        Z708Player* seat = position >= 1 ? seats().getHUDPlayerWithServerPosition(position) : nullptr;
        if (seat && seat->getUserInfo())
            seat->updateGold(text::toInt64(gold), seat->getUserInfo()->id);
        return seat;
    };
    const Z708Player* chopper = settle(chop->getPosPlayerChatHeo(), chop->getCoinWin());
    flyCoins(settle(chop->getPosPlayerBiChatHeo(), chop->getCoinLose()), chopper);
}

// No coin flies unless both ends have a seat, so the results of seat lookups can be passed in
// unchecked.
void SheddingTableScene::flyCoins(const Z708Player* from, const Z708Player* to)
{
    const auto purseOf = [](const Z708Player& seat) { return seat.position() + Vec2(seat.width() / 2, 70); };
    if (from && to)
        add<FlyCoin>({.z = Z::Coins}, purseOf(*from), purseOf(*to), 0);
}

// The end of a match

void SheddingTableScene::onRemainCard(const std::vector<RefPtr<RemainModel>>& hands)
{
    if (hands.empty())
        return;
    // Kept beyond this call, because `showRemains` draws from it again whenever the seats change.
    keptRemains_ = hands;
    // A frame later, so that the places that come in the same batch are known.
    stopActions(kShowRemainsAction);
    after(
        0, [this] { waitingRemainCardFinish(); }, kShowRemainsAction);
}

// Runs from the timer, or earlier from `endMatch` if the result overtakes it.
void SheddingTableScene::waitingRemainCardFinish()
{
    logs::debug("onRemainCard");
    // When called early, this keeps the waiting action from doing it all a second time.
    stopActions(kShowRemainsAction);
    reset();
    // The marks of the last round stay beside the remaining cards until the next deal.
    effects_->keepMarks();
    showRemains();
}

void SheddingTableScene::showRemains()
{
    remains_->removeAllChildren();
    int playerNo = 0;
    // The list has no numbers of its own: its first entry belongs to player 1. `++playerNo` runs
    // for entries without a seat too, so the later ones still match.
    for (const RefPtr<RemainModel>& cards : keptRemains_)
        if (const Z708Player* seat = seatOf(++playerNo))
            onRemainsShown(*seat, remains_->effectShowRemainCard(*seat, cards->getListCard()));
}

void SheddingTableScene::highlightRemains(const Z708Player& seat, const CardIds& cards)
{
    remains_->highlight(seat, cards);
}

void SheddingTableScene::endMatch(long long nextDealerId, const ResultRows& rows)
{
    // The result effects drawn afterwards may highlight these cards, so a pending display is
    // carried out now.
    if (hasAction(kShowRemainsAction))
        waitingRemainCardFinish();
    if (nextDealerId == ownUserId())
        after(
            kBeforeStartButton, [this] { showBtnDealCard(); }, kRevealStartAction);
    standUpIfAsked();
    // Cleared before the delayed gold update below, which opens the result board only while no
    // match runs.
    playingFlag = false;
    seats().stopAllTurnTimer();
    opponents_->clear();
    setTurn(TableSeats::kNone, false);
    setResultRows(rows);
    // The rows are captured by value, because the caller's list may be gone when the coins have
    // landed 1.1 seconds later.
    after(kCoinFlightSeconds, [this, rows] { showUpdateGoldAfterMoveGold(rows); });
}

void SheddingTableScene::setResultRows(const ResultRows& rows)
{
    resultRows.clear();
    for (const RefPtr<ResultRowModel>& row : rows)
        resultRows.push_back({row->getID(), row->getName(), row->getGoldWinLose(), row->getInfo()});
}

void SheddingTableScene::showUpdateGoldAfterMoveGold(const ResultRows& rows)
{
    // Looked up by user, not by player number; somebody who has left in the meantime is skipped.
    for (const RefPtr<ResultRowModel>& row : rows)
        if (Z708Player* seat = seats().getPlayerWithUserId(row->getID()))
            seat->updateGold(row.get(), effects_->goldReach(*seat));
    // If the next match began during the coins' flight, the board would cover it and is left out.
    if (app().isShowEndMatch && !playingFlag)
        showResult(kResultBoardZ);
}

// Clearing and restoring

void SheddingTableScene::reset()
{
    deal_->stop();
    hand_->setCards({});
    // Switched on here because a deal stopped midway does not reach the end that would do it.
    hand_->setTouchEnabled(true);
    opponents_->clear();
    takeTurnButton_->setVisible(false);
    seats().stopAllTurnTimer();
    // Also hides the play and skip buttons, after the hand has been emptied.
    setTurn(TableSeats::kNone, false);
    removeJackpotWin();
}

void SheddingTableScene::clearEffect()
{
    effects_->removeAllChildren();
    removeJackpotWin();
}

void SheddingTableScene::clearTable()
{
    // Without this, hands still waiting to be shown would appear on the new match's table.
    stopActions(kShowRemainsAction);
    reset();
    clearEffect();
    pile_->clear();
    remains_->removeAllChildren();
    // Goes further than `reset`, which leaves the pile, the kept hands and the rule on the table
    // alone so that the end of a match can still show them.
    keptRemains_.clear();
    tableCards_.clear();
    lastPlayerNo_ = TableSeats::kNone;
    skipMarksShown_ = false;
    forgetMatch();
}

void SheddingTableScene::restore(const Snapshot& snapshot)
{
    if (snapshot.running) {
        beginMatch();
    } else {
        playingFlag = false;
        closeResultBoard();
    }
    // Follows both branches, so that the snapshot is laid on an empty table whatever was there
    // before.
    clearTable();
    // An empty list keeps the numbers already known. New ones must be in place before seats are
    // looked up below.
    if (!snapshot.players.empty())
        updatePlayerNo(snapshot.players);
    if (snapshot.running) {
        opponents_->resetCardAfterPlay();
        seats().showStatusLabels();
    } else {
        opponents_->clear();
    }

    lastPlayerNo_ = snapshot.lastPlayerNo;
    // Laid while the hand is still empty: an own last play therefore starts from the seat and
    // takes nothing out of the hand that is set below.
    onPlayerDownCard(lastPlayerNo_, snapshot.lastPlay);
    // The active player is free to lead after a finished round, on an empty pile, or when their
    // own play has come round unbeaten. With player 3 last and player 2 to act, none of these
    // holds and the pile has to be beaten.
    const bool leads = snapshot.roundEnded || pile_->lastPlay().empty() || lastPlayerNo_ == snapshot.activePlayerNo;
    if (!leads && !isOwnPlayerNo(lastPlayerNo_))
        tableCards_ = pile_->lastPlay();
    hand_->setCards(snapshot.hand);
    hand_->sortMyCard();
    // The time arrives in milliseconds, so 15000 gives a timer of 15 seconds. An active number of
    // 0 gives no turn.
    if (snapshot.running && snapshot.activePlayerNo > 0)
        giveTurn(snapshot.activePlayerNo, leads, static_cast<float>(snapshot.millisecondsLeft) / 1000);
}
