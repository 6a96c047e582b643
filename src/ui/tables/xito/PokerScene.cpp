#include "ui/tables/xito/PokerScene.h"

#include "games/Card.h"
#include "games/rules/CardIds.h"
#include "ui/framework/Money.h"
#include "ui/framework/Tags.h"
#include "ui/framework/seat/SeatEffects.h"
#include "ui/tables/common/CardTableStyles.h"

#include "ui/tables/common/Chips.h"
#include "ui/tables/common/TopPanelTLMN.h"
#include "ui/tables/xito/CommunityCards.h"
#include "ui/tables/xito/PokerActionBar.h"
#include "ui/tables/xito/PokerBidSlider.h"

namespace {

using poker::TurnAnswer;

constexpr int kFolded = 1;
constexpr int kHoleCards = 2;

constexpr int kResultTableTag = 999;
constexpr int kJackpotWinTag = 555;
/// Of a chip on its way to the pot, which a later gathering leaves alone.
constexpr int kSweptChip = 1;
constexpr float kSeenScale = 0.7F;
constexpr float kHiddenScale = 0.4F;
constexpr float kChipScale = 0.25F;
constexpr float kCardY = 25;
constexpr Color kDimmed{134, 134, 134};
constexpr Color kActionGreen{9, 161, 30};

/// The screen seats whose chips stack at the right end of the bet, towards the middle of the table.
constexpr int kRightStacks[] = {5, 6, 7};

/// How hole cards lie on a seat's card panel.
struct HoleFan {
    float scale = kSeenScale;
    float divisor = 3;
    float firstTurn = 0;
    float laterTurn = 0;
    /// The own seat, when it shows somebody else, moves its card panel here.
    std::optional<Vec2> panelAt;

    float rotation(int card) const { return card == 0 ? firstTurn : laterTurn; }
};

HoleFan holeFanOf(const Z708Player& seat, long long ownUserId)
{
    const Z708User* user = seat.getUserInfo();
    if (!user || user->id == ownUserId)
        return {};
    if (seat.seatIndex < 0 || seat.seatIndex > 8)
        return {.scale = kHiddenScale};
    if (seat.seatIndex == 0)
        return {kHiddenScale, 5, -3, 7, Vec2(170, 40)};
    return seat.seatIndex <= 4 ? HoleFan{kHiddenScale, 5, -3, 7} : HoleFan{kHiddenScale, 5, -7, 3};
}

BettingSeatStyle pokerSeats()
{
    return {.betPlaces =
                {{330, 60}, {140, 20}, {120, -60}, {0, -100}, {0, -100}, {0, -100}, {0, -100}, {-120, -60}, {-140, 20}},
            .betFont = kBoldFont,
            .ownCards = {.scale = kSeenScale},
            .otherCards = {.scale = kSeenScale}};
}

bool stacksRight(const Z708Player& seat)
{
    return std::ranges::count(kRightStacks, seat.seatIndex) > 0;
}

std::string dotted(double amount)
{
    return formatGold(std::trunc(amount));
}

} // namespace

PokerScene::PokerScene(int sceneId)
    : BettingGameScene(sceneId, CardTableStyles::poker(), pokerSeats(),
                       {.commands = kLiengCommands, .potPanels = 1, .bidTypeButtons = false, .maxBuyInRule = 1})
{}

PokerScene::~PokerScene() = default;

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
}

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
    const Vec2 target = toLocal(anchorOf(seat).find("Node_Dealer")->toWorld({}));
    if (dealerMark_) {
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
    actions_->preActions().reset();
    endOfMatchWait_ = 0;
    nextDealerId = 0;
    matchEnded = false;
    shownEarly_ = false;
    result_.reset();

    stopCountDown();
    countdown.restart();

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
    updatePlayerNo(start->getListUser());
    processCoinBet(composedBet);    // within the table gold, which is known only now
    showDealer(start->getDealer()); // by its player number, which the seats know only now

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

    if (room() && room()->getOwnerID() == ownUserId())
        after(1.0F, [] { sendToServer(PokerMessageFactory::sendDeal()); });
}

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
    const std::optional<BetAction> action = betActionOf(*model, kLiengCommands);
    if (!action)
        return;
    // The bid button offers the least raise again: twice what the last action asks to follow.
    long long bid = roomBet() / 10;
    switch (action->kind) {
    case BetKind::Raise: bid = whole(2 * action->follow); break;
    case BetKind::Call: bid = action->nextCall != 0 ? whole(2 * action->nextCall) : bid; break;
    case BetKind::Fold: bid = action->calling != 0 ? whole(2 * action->calling) : bid; break;
    case BetKind::Check: break;
    }
    minRaise_ = static_cast<double>(bid);
    processCoinBet(bid);
    switch (action->kind) {
    case BetKind::Raise: return processBid(*action);
    case BetKind::Call: return processAcceptBid(*action);
    case BetKind::Check: return processNotBid(*action);
    case BetKind::Fold: return processGiveUp(*action);
    }
}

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
    processNextAction(action.nextPlayer, action.nextAction, action.nextCall);
}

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
        playingFlag = false;
    }
    processNextAction(action.nextPlayer, action.nextAction, action.calling);
}

void PokerScene::showFoldMark(const Z708Player& seat)
{
    Node& anchor = anchorOf(seat);
    anchor.add<Sprite>({.at = anchor.find("Node_Win")->position(), .z = 30, .name = "text"}, "res/poker/upbo.png");
}

void PokerScene::processNextAction(int nextPlayer, int nextAction, double amount)
{
    seats().startTurnTimerWithPlayerNo(nextPlayer, turnTimeout());
    if (nextPlayer == ownPlayerNo()) {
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
    if (nextAction != NextAction::RoundOver && nextAction != NextAction::RoundOverByFold &&
        actions_->preActions().onOtherTurn(nextAction))
        showToggles();
}

void PokerScene::showToggles()
{
    if (!playingFlag || ownPlayerNo() < 1)
        return;
    actions_->preActions().enterPreActionMode();
    actions_->showToggles();
    slider_->slideOut();
}

void PokerScene::processButtonBid(int nextAction)
{
    actions_->showFor(nextAction);
    if (nextAction == NextAction::CallOrFold || nextAction == NextAction::RaiseOrCheck) {
        minRaise_ = slider_->offer(minRaise_, ownTableGold());
        processCoinBet(composedBet);
    } else if (nextAction == NextAction::RoundOver) {
        disableButtonbid();
    }
}

void PokerScene::disableButtonbid()
{
    if (actions_)
        actions_->hide();
    if (slider_)
        slider_->slideOut();
}

void PokerScene::processCoinBet(long long amount)
{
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
    if (!leave->getIsEndRound())
        processNextAction(leave->getNextPlayer(), leave->getNextAction(), leave->getCoinFollow());
    seats().startTurnTimerWithPlayerNo(leave->getNextPlayer(), turnTimeout());
    if (const Z708Player* seat = seats().getHUDPlayerWithPlayerNo(leave->getPlayerNo()))
        while (Node* card = decorationsOf(*seat).cardPanel().child("bai"))
            card->removeFromParent();
    dropDealtPlayerNo(leave->getPlayerNo());
}

void PokerScene::throwGoldBid12(int playerNo, double amount)
{
    playSound(static_cast<double>(roomBet()) > amount ? "lieng_poker/ToItPhinh" : "lieng_poker/ToNhieuPhinh");
    const Z708Player* seat = seats().getHUDPlayerWithPlayerNo(playerNo);
    PlayerRecord* record = records.find(playerNo);
    if (!seat || !record)
        return;
    BettingSeat& decorations = decorationsOf(*seat);
    decorations.showBet(amount + record->tableBet);
    auto* plate = anchorOf(*seat).child<NineSlice>("bordertext");
    auto* label = anchorOf(*seat).child<Label>("labelBid");
    plate->setSize({label->width() + 60, label->height() + 5});
    record->tableBet += amount;

    Node& anchor = anchorOf(*seat);
    const Rect bet = plate->bounds();
    const bool right = stacksRight(*seat);
    const ChipCounts counts = calPhinh(amount, roomBet());
    for (int denomination = 0; denomination < std::ssize(counts); ++denomination)
        for (int n = 0; n < counts[denomination]; ++n) {
            Sprite* chip = makeChip(denomination);
            const float half = chip->width() * kChipScale / 2;
            const float x = right ? bet.right() - half : bet.left() + half;
            int lying = 0;
            for (const RefPtr<Node>& other : anchor.children())
                if (other->name() == "phinh") {
                    if (right)
                        other->setX(x); // the label has grown, and its right end with it
                    ++lying;
                }
            anchor.addChild(chip, {.at = Vec2(), .z = 2, .visible = lying <= 3});
            chip->run(moveTo(0.15F, {x, bet.bottom() + 5 * static_cast<float>(lying)}));
        }
}

void PokerScene::onGroupCoin(const std::vector<RefPtr<GroupCoinModel>>& pots)
{
    playSound("lieng_poker/gom_phinh");
    for (PlayerRecord& record : records)
        record.tableBet = 0;
    const int counted = std::min<int>(std::ssize(pots), std::ssize(shownPotAmounts_));
    double sum = 0;
    for (int i = 0; i < counted; ++i)
        sum += pots[i]->getCoin();
    potPanel_->setVisible(true);
    potPanel_->child<Label>("Text")->setText(dotted(sum));

    const auto sweep = [this](const Z708Player& seat) {
        Node& anchor = anchorOf(seat);
        const Vec2 target = anchor.toLocal(potPanel_->toWorld(potPanel_->center())) + Vec2(0, 80);
        for (const RefPtr<Node>& chip : anchor.children())
            if (chip->name() == "phinh" && chip->tag() != kSweptChip) {
                chip->stopAllActions();
                chip->setTag(kSweptChip);
                chip->run(sequence(delay(0.26F), moveTo(0.4F, target), delay(0.1F), removeSelf()));
            }
        for (const char* name : {"bordertext", "labelBid"})
            anchor.child(name)->run(fadeOut(0.66F));
    };
    // Every bet goes to the pots, also that of a player who has folded and is in none of them.
    for (const Z708Player* seat : seats())
        if (anchorOf(*seat).child("phinh") || anchorOf(*seat).child<Label>("labelBid")->opacity() > 0)
            sweep(*seat);
    for (int i = 0; i < counted; ++i) {
        const GroupCoinModel& pot = *pots[i];
        const ChipCounts counts =
            calPhinh(std::max(pot.getCoin(), 500.0) - static_cast<double>(shownPotAmounts_[i]), roomBet());
        shownPotAmounts_[i] = whole(pot.getCoin());

        for (int denomination = 0; denomination < std::ssize(counts); ++denomination)
            for (int n = 0; n < counts[denomination] && potPanel_->children().size() < 17; ++n) {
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
    shownPotAmounts_.fill(0);
    for (const Z708Player* seat : seats())
        decorationsOf(*seat).clearBet();
}

// Cards

void PokerScene::onChiaBai(const RefPtr<PokerDealCardModel>& deal)
{
    if (!PokerMessageManager::getInstance()->startGameModel)
        return;
    amountToCall = deal->getCoinBind();
    actions_->setCallTitle(amountToCall);
    processCoinBet(whole(2 * deal->getCoinBind()));
    const auto& users = deal->getListUser();
    for (int i = 0; i < std::ssize(users) && i < std::ssize(deal->listUserCard); ++i) {
        const std::vector<int>& cards = deal->listUserCard[i]->listCard;
        if (PlayerRecord* record = records.find(users[i]->getPlayerNo()))
            record->cards.insert(record->cards.end(), cards.begin(), cards.end());
        playerNumbers.emplace(users[i]->getUserID(), users[i]->getPlayerNo());
    }
    dealCardToPlayer(*deal);
    seats().startTurnTimerWithPlayerNo(deal->getCurrentPlayerNo(), turnTimeout());
    seats().showStatusLabels();
}

void PokerScene::dealCardToPlayer(const PokerDealCardModel& deal)
{
    const auto& users = deal.getListUser();
    const auto& cards = deal.listUserCard;
    if (users.empty() || cards.empty())
        return finishChiaBai(deal.getCurrentPlayerNo());
    const Vec2 deck = board().find("Node_Card")->toWorld({});
    dealRound = 0;
    int dealt = 0;
    float wait = 0;
    for (int c = 0; c < std::ssize(cards.front()->listCard); ++c, ++dealRound)
        for (int entry = std::min(std::ssize(users), std::ssize(cards)) - 1; entry >= 0; --entry) {
            const std::vector<int>& hand = cards[entry]->listCard;
            const Z708Player* seat = seats().getHUDPlayerWithPlayerNo(users[entry]->getPlayerNo());
            if (!seat || c >= std::ssize(hand) || hand.size() < kHoleCards)
                continue; // a hand short of two cards is not shown dealt
            const HoleFan fan = holeFanOf(*seat, ownUserId());
            Node& panel = decorationsOf(*seat).cardPanel();
            if (fan.panelAt)
                panel.setPosition(*fan.panelAt);
            auto* card = panel.add<Sprite>({.at = panel.toLocal(deck), .scale = 0, .name = "bai"}, Card::kBackFrame);
            const int id = hand[c];
            const float spacing = card->width() * fan.scale / fan.divisor;
            card->run(sequence(delay(static_cast<float>(dealRound + ++dealt) * 0.125F + 0.025F),
                               parallel(scaleTo(0.2F, fan.scale), rotateTo(0.2F, fan.rotation(c)),
                                        moveTo(0.2F, {static_cast<float>(dealRound) * spacing, kCardY})),
                               callWith([id](Node& landed) {
                                   playSound("chung/Chia1LaBai");
                                   static_cast<Sprite&>(landed).setPicture(Card::aceHighFrame(id));
                                   landed.setTag(id);
                                   landed.setZ(-1);
                               })));
            wait += 0.2F;
        }
    const int first = deal.getCurrentPlayerNo();
    after(wait, [this, first] { finishChiaBai(first); });
}

void PokerScene::finishChiaBai(int firstPlayer)
{
    if (!playingFlag && ownPlayerNo() < 1)
        return;
    if (firstPlayer == ownPlayerNo()) {
        actions_->preActions().leavePreActionMode();
        processButtonBid(NextAction::CallOrFold);
        actions_->setCallTitle(amountToCall);
    } else {
        showToggles();
    }
}

void PokerScene::onNextDealCard(const RefPtr<PokerDealCardNextRoudModel>& round)
{
    seats().stopAllTurnTimer();
    const int first = round->getCurrentPlayer();
    const bool oneHasMoney = round->getJustOneUserHaveCoin();
    after(static_cast<float>(round->listCard.size()) * 0.5F + 1.5F,
          [this, first, oneHasMoney] { waitFinish(first, oneHasMoney); });
    onlyOneHasMoney = oneHasMoney;
    community_->deal(round->listCard);
    if (oneHasMoney) {
        auto shown = makeRef<PokerOpenCardFakeModel>();
        for (const RefPtr<PokerCardUpModel>& hand : round->listCardUp)
            for (const int card : hand->listCard) {
                shown->listCard.push_back(card);
                shown->listPlayerNo.push_back(hand->getPlayerNo());
            }
        shown->setHasMaxBet(true);
        onOpenCardFake(shown);
    }
}

void PokerScene::waitFinish(int firstPlayer, bool oneHasMoney)
{
    if (oneHasMoney)
        return disableButtonbid();
    if (firstPlayer == ownPlayerNo()) {
        minRaise_ = static_cast<double>(roomBet() / 10);
        processCoinBet(roomBet() / 10);
        actions_->preActions().leavePreActionMode();
        processButtonBid(NextAction::RaiseOrCheck);
    } else {
        showToggles();
    }
    seats().startTurnTimerWithPlayerNo(firstPlayer, turnTimeout());
}

void PokerScene::onOpenCardFake(const RefPtr<PokerOpenCardFakeModel>& shown)
{
    if (std::exchange(shownEarly_, true))
        return;
    for (PlayerRecord& record : records)
        record.cards.clear();
    for (const int playerNo : shown->listPlayerNo)
        if (const Z708Player* seat = seats().getHUDPlayerWithPlayerNo(playerNo)) {
            Node& panel = decorationsOf(*seat).cardPanel();
            for (const char* name : {"secretCard", "text"})
                while (Node* card = panel.child(name))
                    card->removeFromParent();
        }
    after(0.15F, [this, shown] { finishWaitingForOpenCardFake(shown); });
}

void PokerScene::finishWaitingForOpenCardFake(const RefPtr<PokerOpenCardFakeModel>& shown)
{
    for (const int playerNo : shown->listPlayerNo)
        if (const Z708Player* seat = seats().getHUDPlayerWithPlayerNo(playerNo)) {
            std::vector<Node*> settled;
            for (const RefPtr<Node>& card : decorationsOf(*seat).cardPanel().children())
                if (card->name() == "bai" && card->actionCount() == 0)
                    settled.push_back(card.get());
            for (Node* card : settled)
                card->removeFromParent();
        }
    // The lists run side by side; an entry that has no partner is left out.
    const int count = std::min<int>(std::ssize(shown->listCard), std::ssize(shown->listPlayerNo));
    int place = 0;
    for (int i = 0; i < count; ++i) {
        const int playerNo = shown->listPlayerNo[i];
        place = i > 0 && shown->listPlayerNo[i - 1] == playerNo ? place + 1 : 0;
        const Z708Player* seat = seats().getHUDPlayerWithPlayerNo(playerNo);
        const int id = shown->listCard[i];
        if (!seat || !isCardId(id))
            continue;
        BettingSeat& decorations = decorationsOf(*seat);
        decorations.offsetCardPanel({});
        if (PlayerRecord* record = records.find(playerNo))
            record->cards.push_back(id);
        const bool visible =
            seat->getUserInfo() && seat->getUserInfo()->id == ownUserId() ? true : shown->getHasMaxBet();
        auto* card = decorations.cardPanel().add<Sprite>(
            {.scale = kSeenScale, .z = -1, .tag = id, .name = "bai", .visible = visible}, Card::kBackFrame);
        card->setPosition(static_cast<float>(place) * card->width() * kSeenScale / 3, kCardY);
        card->run(sequence(delay(0.5F), CommunityCards::turnOver(id)));
    }
}

void PokerScene::layBacks(const Z708Player& seat, int count)
{
    const HoleFan fan = holeFanOf(seat, ownUserId());
    Node& panel = decorationsOf(seat).cardPanel();
    if (fan.panelAt)
        panel.setPosition(*fan.panelAt);
    for (int i = 0; i < count; ++i) {
        auto* card = panel.add<Sprite>({.scale = kHiddenScale, .name = "bai"}, Card::kBackFrame);
        card->setRotation(fan.rotation(i));
        card->setPosition(static_cast<float>(i) * card->width() * kHiddenScale / fan.divisor, kCardY);
    }
}

void PokerScene::clearCardPanel(const Z708Player& seat)
{
    decorationsOf(seat).cardPanel().removeAllChildren();
}

// The end of a match

bool PokerScene::checkGiveUp(long long userId) const
{
    return std::ranges::none_of(dealtPlayers(), [userId](const auto& player) { return player->getUserID() == userId; });
}

void PokerScene::onEndMatch(const RefPtr<PokerEndMatchModel>& result)
{
    result_ = result;
    matchEnded = true;
    resetPhinh();
    playingFlag = false;
    layout_->get("Panel_Board/Button_FlipCard")->setVisible(false);
    sendToServer(LiengMessageFactory::getMessageSendExtCommandRequest());
    sendToServer(LiengMessageFactory::getMessageSendKichBackList());
    seats().stopAllTurnTimer();
    disableButtonbid();

    int flight = 1;
    for (const RefPtr<PokerItemEndMatchModel>& row : result->getItemMatch()) {
        Z708Player* seat = seats().getHUDPlayerWithPlayerNo(row->getPlayerNo());
        if (!seat)
            continue;
        after(0.1F, [this, row, seat = RefPtr<Z708Player>(seat)] { hightLightCard(*row, *seat); });

        const Z708User* user = seat->getUserInfo();
        const int type = row->getWinType();
        if (type >= 1 && type <= 9 && row->listCard.size() >= 5 && user && !checkGiveUp(user->id) &&
            row->getID() == row->getWinner())
            after(0.4F, [this, type] {
                const Vec2 at = board().find("Node_Result")->position();
                board()
                    .add<SkeletalAnimation>({.at = at, .z = 50, .name = "text"},
                                            fmt::format("res/poker/spine/{}.json", type),
                                            fmt::format("res/poker/spine/{}.atlas", type))
                    ->play("animation");
            });
        if (user && user->id == result->getWinner())
            after(0.4F, [this, seat = RefPtr<Z708Player>(seat)] {
                Node& anchor = anchorOf(*seat);
                anchor
                    .add<SkeletalAnimation>({.at = anchor.find("Node_Win")->position(), .z = 40, .name = "text"},
                                            "res/poker/spine/win.json", "res/poker/spine/win.atlas")
                    ->play("animation");
            });

        const double change = row->getGoldWinLose();
        const bool ownRow = user && user->id == ownUserId();
        anchorOf(*seat).add<GoldFly>({.at = ownRow ? Vec2(0, 100) : Vec2(), .z = 100},
                                     (change > 0 ? "+" : "") + dotted(change));
        if (user)
            seat->setGold(whole(row->getGold()), user->seat);
        flyPots(*row, *seat, flight);
    }

    resultRows.clear();
    for (const RefPtr<PokerItemEndMatchModel>& row : result->getItemMatch())
        resultRows.push_back({row->getID(), row->getName(), row->getGoldWinLose(), row->getInfo()});
    endOfMatchWait_ = static_cast<int>(static_cast<float>(flight) * 0.8F + 2);
    after(static_cast<float>(endOfMatchWait_), [this] { runCountDown(); });
}

void PokerScene::flyPots(const PokerItemEndMatchModel& row, const Z708Player& seat, int& flight)
{
    potPanel_->setVisible(false);
    const Z708User* user = seat.getUserInfo();
    double left = 0;
    for (const RefPtr<GroupCoinModel>& pot : row.listGroupCoin)
        left += pot->getCoin();
    const Vec2 target = anchorOf(seat).toWorld({});
    for (const RefPtr<GroupCoinModel>& pot : row.listGroupCoin) {
        if (user && user->id == ownUserId())
            playSound(user->id == result_->getWinner() ? "lieng_poker/Thang" : "lieng_poker/thang_phinh");
        auto* copy = board().add<Panel>({.at = potPanel_->position(), .z = 100 - flight, .name = "temp"});
        copy->setSize(potPanel_->size());
        for (const RefPtr<Node>& part : potPanel_->children()) {
            if (part->name() == "groupto") {
                const auto& chip = static_cast<const Sprite&>(*part);
                copy->add<Sprite>({.at = chip.position(), .scale = kChipScale, .name = "groupto"}, chip.picture());
            }
        }
        auto* plate = copy->add<NineSlice>({.at = potPanel_->child("Image")->position(), .z = -1}, "ui/plate.png",
                                           potPanel_->child("Image")->size());
        plate->setOpacity(230);
        auto* label =
            copy->add<Label>({.at = potPanel_->child("Text")->position(), .name = "Text"}, dotted(left), kBoldFont, 22);
        label->setTextColor(Color{255, 216, 102});
        left -= pot->getCoin();
        const double amount = pot->getCoin();
        copy->run(sequence(delay(static_cast<float>(flight) * 0.8F + 0.5F),
                           call([label, amount] { label->setText(dotted(amount)); }),
                           moveTo(0.5F, board().toLocal(target) - copy->size().center()), delay(0.3F), removeSelf()));
        ++flight;
    }
}

void PokerScene::hightLightCard(const PokerItemEndMatchModel& row, const Z708Player& seat)
{
    Node& panel = decorationsOf(seat).cardPanel();
    const std::vector<int>& best = row.listCard;
    const auto glow = [](Node& card) {
        card.add<NineSlice>({.at = card.center(), .anchor = {0.5F, 0.5F}, .name = "glow"}, "res/poker/viensang.png",
                            Size(card.width() + 10, card.height() + 10));
    };
    if (row.getID() == row.getWinner()) {
        community_->highlight(best);
        for (const RefPtr<Node>& card : panel.children()) {
            if (!best.empty())
                card->setVisible(true);
            if (std::ranges::count(best, card->tag()) > 0)
                glow(*card);
            else
                card->setColor(kDimmed);
        }
        return;
    }
    const int type = row.getWinType();
    const bool ownPlaying = &seat == &seats().bottom() && ownPlayerNo() >= 1;
    if ((type == PokerItemEndMatchModel::kFolded || type == PokerItemEndMatchModel::kLeft) && !ownPlaying) {
        panel.removeAllChildren();
        return;
    }
    for (const RefPtr<Node>& card : panel.children()) {
        card->setVisible(true);
        card->setColor(kDimmed);
    }
}

// Newcomers, returners, and the own user sitting down or standing up

void PokerScene::onUpdateUserInfo(const RefPtr<PokerUpdateUserInfoModel>& update)
{
    updatePlayerNo(update->getUserInfos());
    onDealerUser(update->getDealer());
    if (!update->getGroupCoins().empty())
        onGroupCoin(update->getGroupCoins());
    community_->clear(); // a returner has the board already
    for (const int id : update->listCard)
        if (!community_->layOpen(id))
            break;

    for (const RefPtr<PokerUserInfoModel>& entry : update->getUserInfos()) {
        if (const Z708Player* seat = seats().getHUDPlayerWithPlayerNo(entry->getPlayerNo())) {
            // The round's bets are laid anew, for a returner has them on the table already.
            decorationsOf(*seat).clearBet();
            if (PlayerRecord* record = records.find(entry->getPlayerNo()))
                record->tableBet = 0;
            if (entry->getCoinFollow() > 0)
                throwGoldBid12(entry->getPlayerNo(), entry->getCoinFollow());
            clearCardPanel(*seat);
            layBacks(*seat, kHoleCards);
            playerNumbers.emplace(entry->getUserID(), entry->getPlayerNo());
            if (entry->getStatus() == kFolded) {
                clearCardPanel(*seat);
                showFoldMark(*seat);
                if (PlayerRecord* record = records.find(entry->getPlayerNo()))
                    record->folded = true;
            }
        }
        for (const RefPtr<XTUserInfoModel>& player : dealtPlayers())
            if (player->getStatus() == kFolded)
                dropDealtUser(player->getUserID());
    }
    if (!update->getUserInfos().empty())
        playingFlag = playingFlag || std::ranges::any_of(update->getUserInfos(), [this](const auto& entry) {
                          return entry->getUserID() == ownUserId() && entry->getStatus() == 0;
                      });
    seats().showStatusLabels();
}

void PokerScene::onReconnect(const RefPtr<LiengReconnect>& snapshot)
{
    for (const Z708Player* seat : seats()) {
        Node& panel = decorationsOf(*seat).cardPanel();
        for (const char* name : {"bai", "text"})
            while (Node* node = panel.child(name))
                node->removeFromParent();
    }
    disableButtonbid();
    const RefPtr<LiengReconnectMatchData>& match = snapshot->getMatchData();
    if (!match) {
        // The match ended while the connection was down: no turn runs, and the seats show the gold of the result.
        seats().stopAllTurnTimer();
        playingFlag = false;
        if (const RefPtr<LiengEndMatchModel>& result = snapshot->getEndMatchModel())
            for (const RefPtr<LiengItemEndMatchModel>& row : result->getItemMatch())
                if (Z708Player* seat = seats().getHUDPlayerWithPlayerNo(row->getPlayerNo());
                    seat && seat->getUserInfo())
                    seat->setGold(whole(row->getGold()), seat->getUserInfo()->seat);
        return;
    }
    playingFlag = snapshot->getIsPlayer();
    matchEnded = false;
    showDealer(match->getDealer());
    seats().startTurnTimerWithPlayerNo(match->getCurrentPlayerNo(), static_cast<float>(match->getTimeRemain() / 1000));
    if (match->getCurrentPlayerNo() == ownPlayerNo() && ownPlayerNo() > 0) {
        amountToCall = match->getCoinFollow();
        processButtonBid(match->getNextAction());
        if (match->getNextAction() == NextAction::CallOrFold)
            actions_->setCallTitle(amountToCall);
    }

    Node& own = decorationsOf(seats().bottom()).cardPanel();
    while (Node* card = own.child("bai"))
        card->removeFromParent();
    for (int i = 0; i < std::ssize(match->listCard); ++i) {
        auto* card =
            own.add<Sprite>({.tag = match->listCard[i], .name = "bai"}, Card::aceHighFrame(match->listCard[i]));
        card->setScale(kSeenScale);
        card->setPosition(static_cast<float>(i) * card->width() * kSeenScale / 3, kCardY);
    }
    // The others' hands, face down, so that the table shows who is still in.
    for (const RefPtr<LiengUserInfoModel>& player : match->getListUser())
        if (const Z708Player* seat = seats().getHUDPlayerWithPlayerNo(player->getPlayerNo());
            seat && seat->getUserInfo() && seat->getUserInfo()->id != ownUserId() && player->getStatus() == 0)
            layBacks(*seat, kHoleCards);
    if (!match->getGroupCoins().empty())
        onGroupCoin(match->getGroupCoins());
}

void PokerScene::onTimerTurn5s()
{
    if (ownPlayerNo() >= 1)
        playSound("xito/hetgio5s");
}

void PokerScene::onNewUserExitRoom(const Z708User& user)
{
    const auto dealt = playerNumbers.find(user.id);
    if (Z708Player* seat = dealt == playerNumbers.end() ? nullptr : seats().getHUDPlayerWithPlayerNo(dealt->second)) {
        while (Node* label = anchorOf(*seat).child("text"))
            label->removeFromParent();
        seat->resetColor();
        departures.push_back({seat->seatIndex, dealt->second});
        clearCardPanel(*seat);
    }
    SeatedTableScene::onNewUserExitRoom(user);
}

void PokerScene::onUserCame(const Z708User& user)
{
    if (user.id != ownUserId())
        return;
    layout_->get("Panel_Board/Button_ChangeGold")->setVisible(user.seat >= 1);
    redrawTable(true);
}

void PokerScene::onUserWent(const Z708User& user)
{
    if (user.id != ownUserId())
        return;
    layout_->get("Panel_Board/Button_ChangeGold")->setVisible(false);
    layout_->get("Panel_Board/Button_FlipCard")->setVisible(false);
    redrawTable(false);
}

void PokerScene::redrawTable(bool withBets)
{
    seats().stopAllTurnTimer();
    for (const Z708Player* seat : seats()) {
        BettingSeat& decorations = decorationsOf(*seat);
        decorations.clear();
        decorations.offsetCardPanel({});
        PlayerRecord* found = records.find(seat->playerNumber);
        if (!found)
            continue;
        PlayerRecord& record = *found;
        if (withBets && record.tableBet > 0) {
            decorations.showBet(record.tableBet);
            const ChipCounts counts = calPhinh(record.tableBet, roomBet());
            int height = 0;
            for (int denomination = 0; denomination < std::ssize(counts); ++denomination)
                for (int n = 0; n < counts[denomination]; ++n)
                    decorations.stackChip(denomination, height++);
        }
        for (int i = 0; i < std::ssize(record.cards); ++i)
            decorations.layCard(record.cards[i], i, {.scale = kSeenScale})->setName("bai");
        if (record.folded) {
            clearCardPanel(*seat);
            showFoldMark(*seat);
        }
    }
    if (result_)
        for (const RefPtr<PokerItemEndMatchModel>& row : result_->getItemMatch())
            if (const Z708Player* seat = seats().getHUDPlayerWithPlayerNo(row->getPlayerNo()))
                hightLightCard(*row, *seat);
    if (matchEnded)
        return;
    // A player whose cards this client was never told, such as one dealt before the own user came, shows two backs.
    for (const Z708Player* seat : seats())
        if (const PlayerRecord* record = records.find(seat->playerNumber);
            record && !record->folded && record->cards.empty() &&
            std::ranges::any_of(dealtPlayers(),
                                [&](const auto& player) { return player->getPlayerNo() == seat->playerNumber; }))
            layBacks(*seat, kHoleCards);
}
