/*
 * Plays a Poker table from the server's messages: it starts the match, shows each bet, passes the
 * turn on and gathers the bets into the pots. A bet arrives in `onPassPlay`, which sets the next
 * least raise and hands over to the method for its kind; these end in `processNextAction`, which
 * answers with an armed move, offers the buttons or shows the toggles. `records` holds what each
 * player has in front of them until `onGroupCoin` clears it, and `shownPotAmounts_` what the pot
 * panel already shows. Both must be emptied between matches, which `resetXito` does.
 */
#include "ui/tables/xito/PokerTableLook.h"

using namespace poker_table;

PokerScene::PokerScene(int sceneId)
    : BettingGameScene(sceneId, CardTableStyles::poker(), pokerSeats(),
                       {.commands = kLiengCommands, .potPanels = 1, .bidTypeButtons = false, .maxBuyInRule = 1})
{}

PokerScene::~PokerScene() = default;

// Drops the fraction, so 1,250.9 becomes 1,250. Infinite, NaN and huge values give 0, because
// converting a double that does not fit into a long long is undefined; the bound of 1e18 lies well
// within the range.
long long PokerScene::whole(double gold)
{
    constexpr double kMostGold = 1e18;
    return std::isfinite(gold) && std::abs(gold) < kMostGold ? static_cast<long long>(gold) : 0;
}

// Building

void PokerScene::layOutTable()
{
    listenToBettingGame(PokerMessageManager::getInstance(), this);
    addBackground();
    layout_ = add<Layout>({.z = 1}, "PokerScene.csb");
    layout_->setSize(size());
    useLayout(layout_);
    board_ = layout_->get("Panel_Main/Panel_Board");

    const Vec2 title = layout_->get("Panel_Board/Node_GameName")->position();
    board_->add<Sprite>({.at = title, .z = -1, .name = "title"}, "TenGame/txt_Poker.png");
    startButton().setZ(100);
    layout_->get("Panel_Board/Button_FlipCard")->setVisible(false);
    layout_->get("Panel_Bid")->setZ(2);

    community_ = std::make_unique<CommunityCards>(*board_);
    slider_ = std::make_unique<PokerBidSlider>(*layout_);
    slider_->onAmount([this](long long amount) { processCoinBet(amount); });
    useBettingLayout(layout_);
    potPanel_ = &pots().panel(0);
    // Over the frame's own handlers: while another player is to act, the buttons arm moves instead.
    actions_ =
        std::make_unique<PokerActionBar>(*layout_, PokerActionBar::Handlers{.bid = [this] { sendBid(composedBet); },
                                                                            .check = [this] { sendCheck(); },
                                                                            .call = [this] { sendCall(amountToCall); },
                                                                            .fold = [this] { sendFold(); }});
    layout_->get<Button>("Panel_Board/Button_ChangeGold")->setPressZoom();
}

void PokerScene::addControls()
{
    topBar().setVisibleJactpot(false);
    app().isShowEndMatch = false; // the result table opens only when asked for
    if (isPlayer())
        openBuyIn();
    else
        layout_->get("Panel_Board/Button_ChangeGold")->setVisible(false);
    playSound("chung/VaoBanChoi");
}

void PokerScene::onSeatsFilled()
{
    BettingTableScene::onSeatsFilled();
    for (Z708Player* seat : seats())
        if (seat->getUserInfo())
            seat->setPositionForPoker(seat->seatIndex);
    if (!room() || room()->isSolo())
        return;
    // A table for fewer than nine shows only the places it has, wherever they turn to on screen.
    const int places = room()->getMaxUser();
    if (places < 1)
        return;
    // The seat's place on screen is turned back into the server's position, which counts from 1.
    // At a table for five, position 5 is shown and position 6 hidden, whichever corner of the
    // screen they have; anything below 1 is hidden too.
    for (Z708Player* seat : seats()) {
        const int position = seats().posClientToPosServer(seat->seatIndex);
        seat->setVisible(position >= 1 && position <= std::min(places, kSeatCount));
    }
}

void PokerScene::clearIdleChips()
{
    if (playingFlag)
        return;
    // `child` gives one node at a time, so the loop asks again until no chip is left. During a
    // match nothing is touched, for the chips then stand for real bets.
    for (const Z708Player* seat : seats())
        while (Node* chip = anchorOf(*seat).child("phinh"))
            chip->removeFromParent();
}

// Reads the cards back from the screen. A sprite that shows the card back gives `kHiddenCard`,
// whatever its tag says; otherwise the tag is taken as the card's id. Invisible cards are left
// out.
std::vector<int> PokerScene::cardsOn(const Z708Player& seat) const
{
    std::vector<int> ids;
    for (const RefPtr<Node>& card : const_cast<PokerScene*>(this)->decorationsOf(seat).cardPanel().children())
        if (card->isVisible() && (card->name() == "bai" || card->name() == "secretCard"))
            ids.push_back(dynamic_cast<Sprite*>(card.get()) &&
                                  static_cast<Sprite&>(*card).picture().name() == Card::kBackFrame
                              ? BettingSeat::kHiddenCard
                              : card->tag());
    return ids;
}

// A hidden pot panel counts as 0, even if amounts are still noted.
long long PokerScene::shownPots() const
{
    if (!potPanel_->isVisible())
        return 0;
    long long sum = 0;
    for (const long long amount : shownPotAmounts_)
        sum += amount;
    return sum;
}

void PokerScene::onPlayersNumbered()
{
    // A player who folded in the last match plays again in this one.
    for (Z708Player* seat : seats())
        seat->resetColor();
}

// Waiting between matches

void PokerScene::onTimeOutStart(int milliseconds)
{
    // What is left of the server's wait once the table has shown the result.
    countdown.set(milliseconds / 1000 - endOfMatchWait_ - 2);
}

void PokerScene::runCountDown()
{
    standUpIfAsked();
    BettingGameScene::runCountDown();
}

void PokerScene::onDealerUser(long long userId)
{
    const Z708Player* seat = seats().getPlayerWithUserId(userId);
    // An unknown user leaves the mark where it is, and the base class does not hear of the change.
    if (!seat)
        return;
    moveDealerMark(*seat);
    BettingTableScene::onDealerUser(userId);
}

void PokerScene::showDealer(int playerNo)
{
    if (const Z708Player* seat = seats().getHUDPlayerWithPlayerNo(playerNo))
        moveDealerMark(*seat);
}

void PokerScene::moveDealerMark(const Z708Player& seat)
{
    // The mark belongs to the scene and not to a seat, so the seat's dealer spot is converted to
    // scene coordinates. That lets one sprite travel between seats: the first call creates it in
    // place, later ones slide it.
    const Vec2 target = toLocal(anchorOf(seat).find("Node_Dealer")->toWorld({}));
    if (dealerMark_) {
        // A slide still under way would pull against the new one.
        dealerMark_->stopAllActions();
        dealerMark_->run(moveTo(0.3F, target));
        return;
    }
    dealerMark_ = add<Sprite>({.at = target, .z = 3, .name = "dealer"}, "res/poker/Deal.png");
}

void PokerScene::onStartGame(const RefPtr<PokerStartGameModel>& start)
{
    if (!PokerMessageManager::getInstance()->startGameModel)
        return;
    // Moves armed in the last match must not answer a turn in this one.
    actions_->preActions().reset();
    endOfMatchWait_ = 0;
    nextDealerId = 0;
    matchEnded = false;
    shownEarly_ = false;
    result_.reset();

    stopCountDown();
    countdown.restart();

    // Player number 0 means that there is no big blind, and the least raise is then the small
    // blind itself. Otherwise it is twice the big blind: a big blind of 1,000 gives 2,000, both as
    // the least raise and as the first composed bet.
    if (start->getBigBlindPlayerNo() == 0) {
        minRaise_ = start->getSmallBlindCoin();
        composedBet = whole(start->getSmallBlindCoin());
    } else {
        minRaise_ = 2 * start->getBigBlindCoin();
        composedBet = whole(2 * start->getBigBlindCoin());
    }
    slider_->reset(minRaise_);
    amountToCall = 0;
    dealRound = 0;

    removeChildByTag(DialogTag::BuyIn);
    resetXito();
    beginMatch();
    seats().stopAllTurnTimer();
    disableButtonbid();
    for (const Z708Player* seat : seats())
        for (const char* name : {"bai", "secretCard", "text"})
            while (Node* card = decorationsOf(*seat).cardPanel().child(name))
                card->removeFromParent();
    // From here on players can be looked up by number. The forced bets below depend on that, and
    // on `resetXito` having run before, since it clears the records that they are added to.
    updatePlayerNo(start->getListUser());
    processCoinBet(composedBet);    // within the table gold, which is known only now
    showDealer(start->getDealer()); // by its player number, which the seats know only now

    // Puts in a bet that the rules demand: the chips go onto the table and the seat's gold falls
    // by the whole part of the amount. A number without a seat, or an amount of 0, is skipped.
    const auto forcedBet = [this](int playerNo, double amount) {
        Z708Player* seat = seats().getHUDPlayerWithPlayerNo(playerNo);
        if (!seat || amount <= 0)
            return;
        throwGoldBid12(playerNo, amount);
        if (const Z708User* user = seat->getUserInfo())
            seat->updateGoldNoFly(-whole(amount), user->seat);
    };
    forcedBet(start->getSmallBlindPlayerNo(), start->getSmallBlindCoin());
    forcedBet(start->getDealerPlayerNo(), start->getDealerCoin());
    if (start->getBigBlindPlayerNo() != 0)
        forcedBet(start->getBigBlindPlayerNo(), start->getBigBlindCoin());

    // Only the owner's client asks for the deal, so that the request does not come from each
    // player at the table. The second's delay leaves time for the forced bets to be seen.
    if (room() && room()->getOwnerID() == ownUserId())
        after(1.0F, [] { sendToServer(PokerMessageFactory::sendDeal()); });
}

// Takes the last match off the table: numbers and records, labels, community cards, pot chips and
// what lies at the seats. It leaves the players without numbers, so `onStartGame` has to hand them
// out again afterwards.
void PokerScene::resetXito()
{
    records.clear();
    playerNumbers.clear();
    departures.clear();
    while (Node* label = child("text"))
        label->removeFromParent();
    community_->clear();
    while (Node* animation = board().child("text"))
        animation->removeFromParent();
    while (Node* copy = board().child("temp")) {
        copy->stopAllActions();
        copy->removeFromParent();
    }
    // `showPots` draws only the growth of a pot since these amounts, so old figures would cost the
    // new match part of its chips.
    shownPotAmounts_.fill(0);
    while (Node* chip = potPanel_->child("groupto"))
        chip->removeFromParent();
    potPanel_->setVisible(false);
    for (const Z708Player* seat : seats()) {
        BettingSeat& decorations = decorationsOf(*seat);
        decorations.clear();
        decorations.offsetCardPanel({});
    }
    removeChildByTag(kResultTableTag);
    decorationsOf(seats().bottom()).cardPanel().removeChildByTag(kJackpotWinTag);
    onlyOneHasMoney = false;
}

// Bets

void PokerScene::onPassPlay(const RefPtr<PokerPassPlayModel>& model)
{
    // An action that cannot be read changes nothing, neither the least raise nor the turn.
    const std::optional<BetAction> action = betActionOf(*model, kLiengCommands);
    if (!action)
        return;
    // The bid button offers the least raise again: twice what the last action asks to follow.
    long long bid = roomBet() / 10;
    // After a raise that asks 2,000 to follow, the bid becomes 4,000. After a check, or a call or
    // fold that leaves nothing to follow, it is a tenth of the room's bet: 1,000 where that is
    // 10,000.
    switch (action->kind) {
    case BetKind::Raise: bid = whole(2 * action->follow); break;
    case BetKind::Call: bid = action->nextCall != 0 ? whole(2 * action->nextCall) : bid; break;
    case BetKind::Fold: bid = action->calling != 0 ? whole(2 * action->calling) : bid; break;
    case BetKind::Check: break;
    }
    // Must be set before the action is processed: that may end in the own turn, where
    // `processButtonBid` takes its offer from `minRaise_` and `composedBet`.
    minRaise_ = static_cast<double>(bid);
    processCoinBet(bid);
    switch (action->kind) {
    case BetKind::Raise: return processBid(*action);
    case BetKind::Call: return processAcceptBid(*action);
    case BetKind::Check: return processNotBid(*action);
    case BetKind::Fold: return processGiveUp(*action);
    }
}

// The text is measured first and the frame sized around it, 10 wider. The label goes by itself
// after 1.5 seconds; its name lets `resetXito` remove one that is still there when a new match
// begins.
void PokerScene::showActionLabel(const Z708Player& seat, const std::string& text, Color color)
{
    if (!seat.getUserInfo())
        return;
    const Vec2 at = toLocal(anchorOf(seat).find("Node_Win")->toWorld({}));
    auto* frame = add<NineSlice>({.at = at, .z = 1, .name = "text"}, "res/poker/khungto.png");
    auto* label = frame->add<Label>(text, kBoldFont, 25);
    label->setTextColor(color);
    frame->setSize({label->width() + 10, 43});
    label->setPosition(frame->center());
    frame->run(sequence(delay(1.5F), removeSelf()));
}

void PokerScene::processBid(const BetAction& action)
{
    throwGoldBid12(action.playerNo, action.raise);
    Z708Player* seat = seats().getHUDPlayerWithPlayerNo(action.playerNo);
    if (!seat)
        return;
    showActionLabel(*seat, text::fill(tr("title_to_lower"), formatGoldComma(whole(action.raise))), kActionGreen);
    if (const Z708User* user = seat->getUserInfo())
        seat->updateGoldNoFly(-whole(action.raise), user->seat);
    // Another player's raise may change what is armed, and this has to happen before
    // `processNextAction`, which may answer the own turn from it.
    if (action.playerNo == ownPlayerNo())
        disableButtonbid();
    else if (actions_->preActions().onOtherRaise())
        actions_->redrawMarks();
    processNextAction(action.nextPlayer, action.nextAction, action.follow);
}

void PokerScene::processAcceptBid(const BetAction& action)
{
    Z708Player* seat = seats().getHUDPlayerWithPlayerNo(action.playerNo);
    if (!seat)
        return;
    showActionLabel(*seat, text::fill(tr("title_theoto_lower"), formatGoldComma(whole(action.calling))), kActionGreen);
    throwGoldBid12(action.playerNo, action.calling);
    if (const Z708User* user = seat->getUserInfo())
        seat->updateGoldNoFly(-whole(action.calling), user->seat);
    if (action.playerNo == ownPlayerNo())
        disableButtonbid();
    // What the next player has to follow stands in a different field for each kind of action:
    // `nextCall` after a call, `follow` after a raise or a check, `calling` after a fold.
    processNextAction(action.nextPlayer, action.nextAction, action.nextCall);
}

// A check moves no gold, so without a seat only the label is missing and the turn still goes on.
// The label is also left out when `onlyOneHasMoney` is set.
void PokerScene::processNotBid(const BetAction& action)
{
    const Z708Player* seat = seats().getHUDPlayerWithPlayerNo(action.playerNo);
    if (seat && seat->getUserInfo() && !onlyOneHasMoney)
        showActionLabel(*seat, tr("title_khongto_lower"), colors::kBlack);
    if (action.playerNo == ownPlayerNo())
        disableButtonbid();
    processNextAction(action.nextPlayer, action.nextAction, action.follow);
}

void PokerScene::processGiveUp(const BetAction& action)
{
    playSound("lieng_poker/bo_bai");
    Z708Player* seat = seats().getHUDPlayerWithPlayerNo(action.playerNo);
    if (!seat)
        return;
    if (dropDealtPlayerNo(action.playerNo) > 0)
        if (PlayerRecord* record = records.find(action.playerNo))
            record->folded = true;

    Node& panel = decorationsOf(*seat).cardPanel();
    const bool own = action.playerNo == ownPlayerNo();
    // The others' cards fly to a pile 40 above the start button's centre, converted to the panel's
    // coordinates because the cards are its children. They are removed at the end of their flight,
    // not within this loop. The own cards stay, dimmed, so that the player can still see what was
    // folded.
    if (!own) {
        const Vec2 pile = panel.toLocal(startButton().toWorld(startButton().center())) + Vec2(0, 40);
        for (const RefPtr<Node>& card : panel.children())
            if (card->name() == "bai")
                card->run(sequence(parallel(moveTo(0.2F, pile), fadeOut(0.12F)), removeSelf()));
    }
    showFoldMark(*seat);
    seat->setColorForGiveUp();
    if (own) {
        for (const RefPtr<Node>& card : panel.children())
            card->setColor(kDimmed);
        disableButtonbid();
        // Keeps `showToggles` from offering moves to a player who is out of the match.
        playingFlag = false;
    }
    processNextAction(action.nextPlayer, action.nextAction, action.calling);
}

void PokerScene::showFoldMark(const Z708Player& seat)
{
    Node& anchor = anchorOf(seat);
    anchor.add<Sprite>({.at = anchor.find("Node_Win")->position(), .z = 30, .name = "text"}, "res/poker/upbo.png");
}

// The common end of the actions: starts the next player's timer and settles what the own player
// gets to see. On the own turn an armed move is sent at once and the buttons are not offered;
// without one they appear.
void PokerScene::processNextAction(int nextPlayer, int nextAction, double amount)
{
    seats().startTurnTimerWithPlayerNo(nextPlayer, turnTimeout());
    if (nextPlayer == ownPlayerNo()) {
        // Kept for the call button, whose handler sends this amount if the player presses it
        // later.
        amountToCall = amount;
        const TurnAnswer answer = actions_->preActions().onOwnTurn(nextAction, amount);
        if (!getMainPlayer())
            return;
        switch (answer) {
        case TurnAnswer::SendCall: return sendToServer(LiengMessageFactory::getMessageAcceptBid(ownPlayerNo(), amount));
        case TurnAnswer::SendCheck: return sendToServer(LiengMessageFactory::getMessageNotBid(ownPlayerNo()));
        case TurnAnswer::SendFold: return sendToServer(LiengMessageFactory::getMessageGiveUp(ownPlayerNo()));
        case TurnAnswer::HideButtons: return disableButtonbid();
        case TurnAnswer::ShowButtons:
            processButtonBid(nextAction);
            if (nextAction == NextAction::CallOrFold && ownTableGold() > 0)
                actions_->setCallTitle(amount);
            return;
        }
        return;
    }
    // While another player is to act the toggles come up, but not once the betting round is over,
    // and only if the pre-actions agree to the change of turn.
    if (nextAction != NextAction::RoundOver && nextAction != NextAction::RoundOverByFold &&
        actions_->preActions().onOtherTurn(nextAction))
        showToggles();
}

void PokerScene::showToggles()
{
    if (!playingFlag || ownPlayerNo() < 1)
        return;
    // The mode comes first, so that the buttons already arm moves when they appear.
    actions_->preActions().enterPreActionMode();
    actions_->showToggles();
    slider_->slideOut();
}

void PokerScene::processButtonBid(int nextAction)
{
    actions_->showFor(nextAction);
    if (nextAction == NextAction::CallOrFold || nextAction == NextAction::RaiseOrCheck) {
        // The slider caps the least raise at the own table gold and the capped value is kept:
        // 2,000 with only 1,500 left becomes 1,500. The composed bet then goes through
        // `processCoinBet` again, since the gold may have changed since it was set.
        minRaise_ = slider_->offer(minRaise_, ownTableGold());
        processCoinBet(composedBet);
    } else if (nextAction == NextAction::RoundOver) {
        disableButtonbid();
    }
}

// The pointers are checked so that a call is harmless before `layOutTable` has built the two
// controls.
void PokerScene::disableButtonbid()
{
    if (actions_)
        actions_->hide();
    if (slider_)
        slider_->slideOut();
}

void PokerScene::processCoinBet(long long amount)
{
    // The frame starts from 0, and the title then shows what it has left in `composedBet`, not the
    // amount that was asked for.
    composedBet = 0;
    BettingGameScene::processCoinBet(amount);
    if (actions_)
        actions_->setBidTitle(composedBet); // the frame's title, unless the button is a toggle
}

void PokerScene::sendBid(long long amount)
{
    playSound("chung/Touch_ButtonIcon");
    sendToServer(LiengMessageFactory::getMessageBid(ownPlayerNo(), static_cast<double>(amount)));
}

void PokerScene::sendCall(double amount)
{
    // The buttons go before the message does, leaving nothing to tap a second time.
    disableButtonbid();
    playSound("chung/Touch_ButtonIcon");
    sendToServer(LiengMessageFactory::getMessageAcceptBid(ownPlayerNo(), amount));
}

void PokerScene::sendCheck()
{
    disableButtonbid();
    playSound("chung/Touch_ButtonIcon");
    sendToServer(LiengMessageFactory::getMessageNotBid(ownPlayerNo()));
}

void PokerScene::sendFold()
{
    disableButtonbid();
    playSound("chung/Touch_ButtonIcon");
    sendToServer(LiengMessageFactory::getMessageGiveUp(ownPlayerNo()));
}

void PokerScene::onUserLeave(const RefPtr<XTUserLeave>& leave)
{
    // The leaver may have been the one to act, so the message carries the next turn as a bet does.
    // If the leave ends the round, no buttons or toggles are brought up and only the timer is set.
    if (!leave->getIsEndRound())
        processNextAction(leave->getNextPlayer(), leave->getNextAction(), leave->getCoinFollow());
    seats().startTurnTimerWithPlayerNo(leave->getNextPlayer(), turnTimeout());
    if (const Z708Player* seat = seats().getHUDPlayerWithPlayerNo(leave->getPlayerNo()))
        while (Node* card = decorationsOf(*seat).cardPanel().child("bai"))
            card->removeFromParent();
    dropDealtPlayerNo(leave->getPlayerNo());
}

// Adds a bet to what the player already has on the table. With 3,000 lying there and 2,000 more,
// the plate shows 5,000, but new chips are thrown only for the 2,000. Without a seat or a record
// the sound is all that happens.
void PokerScene::throwGoldBid12(int playerNo, double amount)
{
    playSound(static_cast<double>(roomBet()) > amount ? "lieng_poker/ToItPhinh" : "lieng_poker/ToNhieuPhinh");
    const Z708Player* seat = seats().getHUDPlayerWithPlayerNo(playerNo);
    PlayerRecord* record = records.find(playerNo);
    if (!seat || !record)
        return;
    BettingSeat& decorations = decorationsOf(*seat);
    decorations.showBet(amount + record->tableBet);
    // Has to precede reading the plate's bounds below, because the chips line up with its ends.
    fitBetPlate(*seat);
    auto* plate = anchorOf(*seat).child<NineSlice>("bordertext");
    record->tableBet += amount;

    Node& anchor = anchorOf(*seat);
    const Rect bet = plate->bounds();
    const ChipCounts counts = calPhinh(amount, roomBet());
    for (int denomination = 0; denomination < std::ssize(counts); ++denomination)
        for (int n = 0; n < counts[denomination]; ++n) {
            Sprite* chip = makeChip(denomination);
            const float x = chipX(*seat, *chip);
            // Counted anew for each chip, since the one before has just joined the stack. Each
            // lies 5 higher than the last: the first at the plate's bottom, the fourth 15 above
            // it. From the fifth on they are added unseen, which keeps the stack low.
            int lying = 0;
            for (const RefPtr<Node>& other : anchor.children())
                if (other->name() == "phinh") {
                    other->setX(x); // the plate has grown with its figure, and its ends with it
                    ++lying;
                }
            anchor.addChild(chip, {.at = Vec2(), .z = 2, .visible = lying <= 3});
            chip->run(moveTo(0.15F, {x, bet.bottom() + 5 * static_cast<float>(lying)}));
        }
}

// Measures the label, so the new figure must be set beforehand. The figure is moved 8 away from
// the end where the chips are stacked.
void PokerScene::fitBetPlate(const Z708Player& seat)
{
    constexpr float kFigureShift = 8;
    Node& anchor = anchorOf(seat);
    Node& plate = *anchor.child("bordertext");
    Label& label = *anchor.child<Label>("labelBid");
    plate.setSize({label.width() + 60, label.height() + 5});
    label.setX(plate.x() + (stacksRight(seat) ? -kFigureShift : kFigureShift));
}

// Puts the chip's outer edge flush with the end of the plate. With a plate from 100 to 200 and a
// scaled half width of 10, the chip goes to 190 on the right or to 110 on the left.
float PokerScene::chipX(const Z708Player& seat, const Sprite& chip) const
{
    const Rect bet = anchorOf(seat).child("bordertext")->bounds();
    const float half = chip.width() * kChipScale / 2;
    return stacksRight(seat) ? bet.right() - half : bet.left() + half;
}

void PokerScene::onGroupCoin(const std::vector<RefPtr<GroupCoinModel>>& pots)
{
    playSound("lieng_poker/gom_phinh");
    // The next betting round counts from 0, or its plates would include gold that is already in
    // the pots.
    for (PlayerRecord& record : records)
        record.tableBet = 0;

    const auto sweep = [this](const Z708Player& seat) {
        Node& anchor = anchorOf(seat);
        // In the seat's own coordinates, as the chips are children of its anchor and move within
        // it.
        const Vec2 target = anchor.toLocal(potPanel_->toWorld(potPanel_->center())) + Vec2(0, 80);
        for (const RefPtr<Node>& chip : anchor.children())
            if (chip->name() == "phinh" && chip->tag() != kSweptChip) {
                // A chip may still be flying to its plate; that move is ended first. The tag keeps
                // a second sweep from starting the same chip again.
                chip->stopAllActions();
                chip->setTag(kSweptChip);
                chip->run(sequence(delay(0.26F), moveTo(0.4F, target), delay(0.1F), removeSelf()));
            }
        // The plate and its figure fade out as the chips reach the pots, after 0.26 + 0.4 seconds.
        // They are not removed, for `throwGoldBid12` looks them up again at the next bet.
        for (const char* name : {"bordertext", "labelBid"})
            anchor.child(name)->run(fadeOut(0.66F));
    };
    // Every bet goes to the pots, also that of a player who has folded and is in none of them.
    for (const Z708Player* seat : seats())
        if (anchorOf(*seat).child("phinh") || anchorOf(*seat).child<Label>("labelBid")->opacity() > 0)
            sweep(*seat);
    showPots(pots);
}

void PokerScene::showPots(const std::vector<RefPtr<GroupCoinModel>>& pots)
{
    // Pots beyond the amounts kept here are neither summed nor drawn.
    const int counted = std::min<int>(std::ssize(pots), std::ssize(shownPotAmounts_));
    double sum = 0;
    for (int i = 0; i < counted; ++i)
        sum += pots[i]->getCoin();
    potPanel_->setVisible(true);
    potPanel_->child<Label>("Text")->setText(dotted(sum));
    for (int i = 0; i < counted; ++i) {
        const GroupCoinModel& pot = *pots[i];
        // Only the growth is thrown: a pot shown at 2,000 that now holds 5,000 gets chips for
        // 3,000. A pot below 500 is drawn as if it held 500, while the noted amount stays the real
        // one.
        const ChipCounts counts =
            calPhinh(std::max(pot.getCoin(), 500.0) - static_cast<double>(shownPotAmounts_[i]), roomBet());
        shownPotAmounts_[i] = whole(pot.getCoin());

        for (int denomination = 0; denomination < std::ssize(counts); ++denomination)
            for (int n = 0; n < counts[denomination] && potPanel_->children().size() < 17; ++n) {
                // The panel's first two children are not counted as chips, so the limit of 17
                // leaves room for 15, in three columns of five. Chip 7, counted from 0, lies in
                // column 1 and row 2, at a height of 40.
                const int lying = static_cast<int>(potPanel_->children().size()) - 2;
                Sprite* chip = makeChip(denomination);
                chip->setName("groupto");
                potPanel_->addChild(chip, {.at = {chip->width() * kChipScale * static_cast<float>(lying / 5) + 25,
                                                  static_cast<float>(lying % 5) * 5 + 30}});
            }
    }
}

void PokerScene::resetPhinh()
{
    // With the amounts at 0, the next `showPots` draws chips for the full pots and not for their
    // growth.
    shownPotAmounts_.fill(0);
    for (const Z708Player* seat : seats())
        decorationsOf(*seat).clearBet();
}
