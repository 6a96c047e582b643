/*
 * Runs the betting at a card table: it shows the server's actions as chips, chat lines, gold and
 * turn timers, and sends the own player's choices. onBetAction turns a message into a BetAction
 * and hands it to one process method, which passes the turn on through processNextAction.
 * Meanwhile the bets collect in the player records, and in the first round in pendingPot as well,
 * until onGroupCoin sweeps them into the pot panels. useBettingLayout has to run before any of
 * this, because it sets the buttons, layout_ and pots_. Buying in and the countdown between
 * matches are handled here too.
 */
#include "ui/tables/xito/BettingGameScene.h"

#include "core/net/SystemMessageFactory.h"
#include "games/Card.h"
#include "games/rules/BettingAmounts.h"
#include "ui/framework/Tags.h"
#include "ui/tables/common/ChangeGoldLayer.h"
#include "ui/tables/common/Chips.h"

namespace {

constexpr int kBidTypes = 5;
constexpr const char* kCountdownTimer = "countdown";
/// The denomination of the chips that a returned bet brings back: 5 units.
constexpr int kReturnedChip = 1;

std::string withAmount(const char* key, double amount)
{
    return text::fill(tr(key), formatGold(amount));
}

} // namespace

BettingGameScene::BettingGameScene(int sceneId, SeatedTableStyle style, BettingSeatStyle seatStyle,
                                   BettingGameStyle game)
    : BettingTableScene(sceneId, std::move(style), std::move(seatStyle)), game_(game)
{}

void BettingGameScene::useBettingLayout(Layout* layout)
{
    layout_ = layout;
    bidButton = layout->get<Button>("Button_Bid");
    notBidButton = layout->get<Button>("Button_NotBid");
    acceptButton = layout->get<Button>("Button_AcceptBid");
    giveUpButton = layout->get<Button>("Button_GiveUp");
    bidPanel = layout->get("Panel_Bid");
    countdownLabel = layout->get<Label>("Text_CountDown");
    countdownLabel->setVisible(false);

    // The handlers read composedBet and amountToCall when tapped, not now. This one leaves the
    // buttons up until the server's raise comes back to processBid; the next three hide them
    // before they send.
    onTap(bidButton, [this] { sendBid(composedBet); });
    onTap(notBidButton, [this] {
        disableButtonbid();
        sendCheck();
    });
    onTap(acceptButton, [this] {
        disableButtonbid();
        sendCall(amountToCall);
    });
    onTap(giveUpButton, [this] {
        disableButtonbid();
        sendFold();
    });
    for (int button = 1; game_.bidTypeButtons && button <= kBidTypes; ++button) {
        auto* bidType = layout->get<Button>(fmt::format("Panel_Bid/Button_Bid_{}", button));
        // The last puts in all the table gold, whatever it is by then.
        bidType->setTitle(button == kBidTypes
                              ? tr("title_all_in")
                              : "+" +
                                    formatGoldShort(static_cast<double>(betting::bidTypeAmount(button, roomBet(), 0))));
        onTap(bidType, [this, button] { composeWith(button); });
    }
    onTap(layout->get<Button>("Button_ChangeGold"), [this] { onButtonChangeGold(); });

    pots_ = PotPanels(*layout, game_.potPanels);
    pots_.hideAll();
    disableButtonbid();
    processCoinBet(0);
}

double BettingGameScene::ownTableGold() const
{
    return app().ownUser ? app().ownUser->tableGold : 0;
}

bool BettingGameScene::isMaxTay() const
{
    return room() && room()->checkRule(game_.maxBuyInRule);
}

Vec2 BettingGameScene::tableMiddle(float rise) const
{
    return {kDesignWidth / 2, screenSize().height / 2 + rise};
}

// Turns

void BettingGameScene::onBetAction(const BettingActionModel& model)
{
    // Every bet starts the next composition afresh, marks and all.
    composedBet = 0;
    handleHighLight(0);
    const std::optional<BetAction> action = betActionOf(model, game_.commands);
    if (!action)
        return;
    // The sum was set to 0 above because processCoinBet builds on it. After a raise it starts from
    // the amount to follow, after any other action from 0.
    processCoinBet(action->kind == BetKind::Raise ? text::toInt64(action->follow) : 0);
    switch (action->kind) {
    case BetKind::Raise: return processBid(*action);
    case BetKind::Call: return processAcceptBid(*action);
    case BetKind::Check: return processNotBid(*action);
    case BetKind::Fold: return processGiveUp(*action);
    }
}

void BettingGameScene::chatOver(int playerNo, const std::string& line)
{
    const Z708Player* actor = seatOf(playerNo);
    const Z708User* user = actor ? actor->getUserInfo() : nullptr;
    if (!user)
        return;
    for (Z708Player* seat : seats())
        seat->chat(line, user->id, 1.5F);
}

void BettingGameScene::processBid(const BetAction& action)
{
    // Comes before the seat check: throwGoldBid12 looks the seat up itself, and plays its sound
    // even if there is none.
    throwGoldBid12(action.playerNo, action.raise);
    Z708Player* seat = seatOf(action.playerNo);
    if (!seat)
        return;
    chatOver(action.playerNo, withAmount("title_to_lower", action.raise));
    seat->updateGoldNoFly(text::toInt64(-action.raise), seat->secondId);
    if (action.playerNo == ownPlayerNo())
        disableButtonbid();
    processNextAction(action.nextPlayer, action.nextAction, action.follow);
}

void BettingGameScene::processAcceptBid(const BetAction& action)
{
    Z708Player* seat = seatOf(action.playerNo);
    if (!seat)
        return;
    throwGoldBid12(action.playerNo, action.calling);
    chatOver(action.playerNo, withAmount("title_theoto_lower", action.calling));
    seat->updateGoldNoFly(text::toInt64(-action.calling), seat->secondId);
    if (action.playerNo == ownPlayerNo()) {
        if (action.nextAction == NextAction::RaiseOrCheck) {
            seat->startTurnTimer(turnTimeout());
            processButtonBid(NextAction::RaiseOrCheck);
        } else {
            disableButtonbid();
        }
    }
    processNextAction(action.nextPlayer, action.nextAction, action.nextCall);
    // Two cards on the caller's panel mean the first round, whose bets this scene has collected in
    // pendingPot itself, so it also has to start the gathering.
    if (action.nextAction == NextAction::RoundOver && decorationsOf(*seat).cardPanel().children().size() == 2)
        showPendingPot(game_.pendingPotDelay);
}

void BettingGameScene::processNotBid(const BetAction& action)
{
    chatOver(action.playerNo, tr("title_khongto_lower"));
    if (action.playerNo == ownPlayerNo())
        disableButtonbid();
    processNextAction(action.nextPlayer, action.nextAction, action.follow);
}

void BettingGameScene::processGiveUp(const BetAction& action)
{
    playSound("lieng_poker/bo_bai");
    Z708Player* seat = seatOf(action.playerNo);
    if (!seat)
        return;
    chatOver(action.playerNo, tr("title_upbo_lower"));
    // A fold in the first round can cost a forfeit. It has to be thrown before showPendingPot,
    // because throwGoldBid12 adds it to pendingPot, which a delay of 0 gathers at once.
    if (decorationsOf(*seat).cardPanel().children().size() == 2)
        if (const long long forfeit = betting::firstRoundForfeit(roomBet(), game_.forfeitAtLeastOne); forfeit > 0)
            throwGoldBid12(action.playerNo, static_cast<double>(forfeit));
    if (action.nextAction == NextAction::RoundOver || action.nextAction == NextAction::RoundOverByFold)
        showPendingPot(game_.pendingPotDelay);
    if (dropDealtPlayerNo(action.playerNo) > 0)
        if (PlayerRecord* record = records.find(action.playerNo))
            record->folded = true;
    showGiveUp(*seat);
    if (action.playerNo == ownPlayerNo()) {
        disableButtonbid();
        playingFlag = false;
    }
    // The amount comes from a different field by kind of action: calling after a fold, nextCall
    // after a call, follow after a raise or a check.
    processNextAction(action.nextPlayer, action.nextAction, action.calling);
}

void BettingGameScene::showGiveUp(const Z708Player& seat)
{
    decorationsOf(seat).showFoldMark();
}

void BettingGameScene::processNextAction(int nextPlayer, int nextAction, double amount)
{
    // The timer starts for whoever is next, but the buttons below are for the own player's turn
    // alone.
    seats().startTurnTimerWithPlayerNo(nextPlayer, turnTimeout());
    if (nextPlayer != ownPlayerNo() || !seatOf(nextPlayer))
        return;
    processButtonBid(nextAction);
    if (nextAction == NextAction::CallOrFold && ownTableGold() > 0) {
        // Set together with the title, so that the accept button sends the very amount it shows.
        amountToCall = amount;
        acceptButton->setTitle(withAmount("title_theoto", amount));
    }
}

void BettingGameScene::processButtonBid(int nextAction)
{
    // Other next actions, such as RoundOver, leave the buttons as they are.
    if (nextAction != NextAction::RaiseOrCheck && nextAction != NextAction::CallOrFold)
        return;
    const bool raises = nextAction == NextAction::RaiseOrCheck;
    for (Node* button : {static_cast<Node*>(bidButton), static_cast<Node*>(notBidButton), bidPanel})
        button->setVisible(raises);
    for (Node* button : {giveUpButton, acceptButton})
        button->setVisible(!raises);
}

void BettingGameScene::disableButtonbid()
{
    for (Node* button : {static_cast<Node*>(giveUpButton), static_cast<Node*>(acceptButton),
                         static_cast<Node*>(bidButton), static_cast<Node*>(notBidButton), bidPanel})
        button->setVisible(false);
}

// Keeps the bid button's title in step with composedBet, since that total is what a tap on the
// button sends.
void BettingGameScene::processCoinBet(long long amount)
{
    composedBet = betting::addToBet(composedBet, amount, ownTableGold());
    bidButton->setTitle(withAmount("title_to", static_cast<double>(composedBet)));
}

void BettingGameScene::composeWith(int button)
{
    // Uses the table gold of this moment, while the titles were made with 0 in its place.
    processCoinBet(betting::bidTypeAmount(button, roomBet(), ownTableGold()));
    handleHighLight(button);
}

// Buttons count from 1, so 0 puts every highlight out. A highlight that the layout lacks is passed
// over.
void BettingGameScene::handleHighLight(int chosen)
{
    for (int button = 1; button <= kBidTypes; ++button)
        if (Node* highlight = layout_->get(fmt::format("Panel_Bid/Button_Bid_{}/Highlight", button)))
            highlight->setVisible(button == chosen);
}

// Chips and pots

void BettingGameScene::throwGoldBid12(int playerNo, double amount)
{
    // A bet below the room's bet sounds different from one that reaches it: at 100, a bet of 99
    // plays the first sound and 100 the second.
    playSound(amount < static_cast<double>(roomBet()) ? "lieng_poker/ToItPhinh" : "lieng_poker/ToNhieuPhinh");
    const Z708Player* seat = seatOf(playerNo);
    PlayerRecord* record = records.find(playerNo);
    if (!seat || !record)
        return;
    BettingSeat& decorations = decorationsOf(*seat);
    // The plate shows the player's whole bet since the last gathering: 200 laid before and 300 now
    // give 500.
    decorations.showBet(amount + record->tableBet);
    record->tableBet += amount;

    // The index in counts is the denomination. Each chip is thrown with the number of chips
    // already in the record, and stays listed there until sweepChips or resetPhinh.
    const ChipCounts counts = calPhinh(amount, roomBet());
    const Vec2 from = seat->position() + seat->center();
    for (int denomination = 0; denomination < std::ssize(counts); ++denomination)
        for (int chip = 0; chip < counts[denomination]; ++chip)
            record->chips.emplace_back(
                decorations.throwChip(denomination, static_cast<int>(record->chips.size()), from));

    if (decorations.cardPanel().children().size() == 2) { // the first round, which the table gathers itself
        if (!pendingPot) {
            pendingPot = makeRef<GroupCoinModel>();
            pendingPot->setGroupCoinIndex(0);
        }
        // The amount adds up with every bet, but a player is listed once: bets of 100 by player 1,
        // 100 by player 2 and 200 by player 1 add 400 and list the two.
        pendingPot->setCoin(pendingPot->getCoin() + amount);
        if (std::ranges::count(pendingPot->listPlayerNo, playerNo) == 0)
            pendingPot->listPlayerNo.push_back(playerNo);
    }
}

void BettingGameScene::showPendingPot(float delay)
{
    if (!pendingPot)
        return;
    // The copy holds a reference, so the pot outlives the delay even if pendingPot is cleared or
    // replaced meanwhile.
    const std::vector pots{pendingPot};
    if (delay <= 0)
        return onGroupCoin(pots);
    after(delay, [this, pots] { onGroupCoin(pots); });
}

void BettingGameScene::onGroupCoin(const std::vector<RefPtr<GroupCoinModel>>& pots)
{
    // The question whether the pots grow has to come before show and dropFrom change the panels.
    if (!game_.soundsOnlyWhenPotsGrow || pots_.grows(pots))
        playSound("lieng_poker/gom_phinh");
    // With the bets gathered, the next round's plates and the next pendingPot start afresh.
    for (PlayerRecord& record : records)
        record.tableBet = 0;
    pendingPot = nullptr;

    // A list longer than the panels shows only as many pots as there are panels.
    const int shown = std::min(static_cast<int>(pots.size()), pots_.size());
    // With five pots and three panels, shown is 3 and the panels are not placed anew.
    if (std::cmp_less_equal(pots.size(), pots_.size()))
        placePotPanels(shown);
    // The list is every pot there is: one shown before, such as the running round's bets of a snapshot, may have
    // been gathered into another since.
    if (!pots.empty())
        pots_.dropFrom(shown);
    for (int index = 0; index < shown; ++index) {
        const GroupCoinModel& pot = *pots[index];
        pots_.show(index, pot.getCoin(), roomBet());
        const bool marks = pots.size() >= 2;
        // A player who left is swept by the screen seat noted in departures, not through seatOf.
        for (const Departure& departed : departures)
            sweepChips(departed.screenSeat, departed.playerNo, index, marks);
        for (const int playerNo : pot.listPlayerNo)
            if (const Z708Player* seat = seatOf(playerNo))
                sweepChips(seat->seatIndex, playerNo, index, marks);
    }
}

// A player may be listed in several pots. The first call sends off all the chips and clears the
// list; later calls find none to move but still add their mark. For a player in both of two pots
// the chips fly with pot 0, and marks 1 and 2 are shown.
void BettingGameScene::sweepChips(int screenSeat, int playerNo, int pot, bool marks)
{
    PlayerRecord* record = records.find(playerNo);
    if (!record || screenSeat < 0 || screenSeat >= seats().size())
        return;
    BettingSeat& decorations = decorationsOf(seats()[screenSeat]);
    if (marks)
        decorations.showPotMark(pot + 1);
    const Vec2 middle = decorations.anchor().toLocal(tableMiddle(game_.sweepRise));
    for (auto chip = record->chips.rbegin(); chip != record->chips.rend(); ++chip) {
        (*chip)->stopAllActions();
        (*chip)->run(sequence(moveTo(0.5F, middle), delay(0.1F), removeSelf()));
    }
    decorations.fadeBet(0.4F);
    record->chips.clear();
}

void BettingGameScene::returnCoin(int playerNo, int count)
{
    const Z708Player* seat = seatOf(playerNo);
    if (!seat)
        return;
    BettingSeat& decorations = decorationsOf(*seat);
    const Node& plate = decorations.betPlate();
    const Vec2 middle = decorations.anchor().toLocal(tableMiddle(game_.returnRise));
    for (int index = 0; index < count; ++index) {
        Sprite* chip = decorations.anchor().addChild(makeChip(kReturnedChip), {.at = middle, .z = 100});
        // Half the plate and half the chip give the first chip its height, and each further one
        // lies 5 higher: with heights of 40 and 20 the rises are 30, 35 and 40.
        const float rise = 5 * static_cast<float>(index) + (plate.height() + chip->bounds().size.height) / 2;
        chip->run(sequence(moveTo(0.5F, plate.position() + Vec2(0, rise)), delay(0.1F), removeSelf()));
    }
}

void BettingGameScene::resetPhinh()
{
    pots_.clear();
    for (PlayerRecord& record : records)
        record.chips.clear();
    for (const Z708Player* seat : seats())
        decorationsOf(*seat).clearBet();
}

// Table gold

void BettingGameScene::onChangeGold(const RefPtr<XTChangeGoldModel>& change)
{
    // The message names a user, not a player number, so the seat is found through the room's user
    // and its server position. Nothing happens without a room, or for a user who has no seat.
    const Z708User* user = room() ? room()->getZ708UserByUserID(change->getUid()) : nullptr;
    Z708Player* seat = user ? seats().getHUDPlayerWithServerPosition(user->seat) : nullptr;
    if (!seat)
        return;
    const int position = user->seat;
    const bool own = user->id == ownUserId();
    seat->updateGoldNoFly(text::toInt64(change->getCoin()), position);
    if (!own)
        return;
    removeChildByTag(DialogTag::BuyIn);
    sendToServer(SystemMessageFactory::getMessageRequestUpdateGold());
}

void BettingGameScene::onReturnGold(const RefPtr<XTReturnGoldModel>& returned)
{
    Z708Player* seat = seatOf(returned->getPlayNo());
    if (!seat)
        return;
    seat->updateGoldNoFly(text::toInt64(returned->getCoin()), seat->secondId);
    if (const Z708User* user = seat->getUserInfo())
        returnedBets.push_back(user->id);
}

void BettingGameScene::onUserLeave(const RefPtr<XTUserLeave>& leave)
{
    // When the leaving ends the round there is no next action to offer, so only the turn timer
    // below is started.
    if (!leave->getIsEndRound())
        processNextAction(leave->getNextPlayer(), leave->getNextAction(), leave->getCoinFollow());
    seats().startTurnTimerWithPlayerNo(leave->getNextPlayer(), turnTimeout());
    dropDealtPlayerNo(leave->getPlayerNo());
    if (Z708Player* seat = seatOf(leave->getPlayerNo()))
        seat->updateWithUIType(Z708PlayerUIType::Invite);
}

void BettingGameScene::onButtonChangeGold()
{
    // Without the buy-in rule ten bets are the limit: at a bet of 100, 1000 gold gives the notice
    // and 999 opens the dialog.
    if (!isMaxTay() && ownTableGold() >= 10 * static_cast<double>(roomBet()))
        return showNotice(tr("don_tay_vuot_max"));
    openBuyIn();
}

void BettingGameScene::openBuyIn()
{
    if (child(DialogTag::BuyIn))
        return;
    hideDialogNotifyData(); // the room's terms would lie over the dialog
    add<ChangeGoldLayer>({.z = ZOrder::Dialog}, isMaxTay())->setIsPlaying(playingFlag);
}

void BettingGameScene::addControls()
{
    if (isPlayer())
        openBuyIn();
    else
        layout().get("Button_ChangeGold")->setVisible(false);
}

void BettingGameScene::onMoveCardFinish(Sprite& card, int cardId)
{
    playSound("chung/Chia1LaBai");
    if (cardId == BettingSeat::kHiddenCard)
        card.setName("secretCard");
    card.setPicture(Card::aceHighFrame(cardId));
    card.setTag(cardId);
}

// Between matches

void BettingGameScene::runCountDown()
{
    if (ownPlayerNo() < 1)
        return;
    if (ownTableGold() < static_cast<double>(roomBet())) {
        // Below the bet the gold cannot also be ten bets; the notice is kept for a rule that may change.
        if (!isMaxTay() && ownTableGold() >= 10 * static_cast<double>(roomBet()))
            showNotice(tr("don_tay_vuot_max"));
        else
            openBuyIn();
    }
    // With a next dealer named, the start button takes the place of the countdown; the buy-in
    // dialog above may already be open by then.
    if (nextDealerId != 0)
        return startButton().setVisible(true);
    if (Z708Player* own = getMainPlayer())
        own->startTurnTimer(static_cast<float>(countdown.seconds()));
    countdownLabel->setText(std::to_string(countdown.seconds()));
    countdownLabel->setVisible(true);
    every(kCountdownTimer, 1, [this](float) { tickCountdown(); });
}

void BettingGameScene::tickCountdown()
{
    // When tick returns false the countdown is over: the timer stops and the label is hidden
    // without a last text.
    if (!countdown.tick())
        return stopCountDown();
    countdownLabel->setText(std::to_string(countdown.seconds()));
}

void BettingGameScene::stopCountDown()
{
    stopTimer(kCountdownTimer);
    countdownLabel->setVisible(false);
}

BettingGameScene::ArrivalInfo BettingGameScene::arrivalInfo()
{
    if (child(DialogTag::BuyIn)) {
        // Remembered for later calls: if the dialog closes after play has begun, the terms are
        // skipped; if it closes before, or was never open, they are shown.
        termsWaitedForBuyIn_ = true;
        return ArrivalInfo::Wait;
    }
    return termsWaitedForBuyIn_ && playingFlag ? ArrivalInfo::Skip : ArrivalInfo::Show;
}

void BettingGameScene::onStartRequested()
{
    // The countdown stops before the request goes on, so that its timer does not run into the
    // match.
    stopCountDown();
    BettingTableScene::onStartRequested();
}
