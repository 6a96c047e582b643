/*
 * Runs a Lieng match on the shared betting table, from the deal through the result to the wait for
 * the next one. `onChiaBai` clears the old match, throws the stakes and schedules the dealing,
 * which ends in `finishChiaBai`, where the own buttons and hand name appear. `onEndMatch` flies
 * the pots and leads on to `waitingGroupCoinFinish` and `waitForNextMatch`, while `onReconnect`
 * rebuilds either stage from a snapshot. The steps are timed, so flags such as `flipped_` and
 * `dealGivesTurn_` tell a late step what has happened since it was scheduled.
 */
#include "ui/tables/xito/LiengScene.h"

#include "games/Card.h"
#include "ui/framework/Tags.h"
#include "ui/tables/common/CardTableStyles.h"

namespace {

constexpr int kHandSize = 3;
constexpr int kNotNamed = 10;
/// A points hand is named from 0 to 9 points.
constexpr int kMostPoints = 9;
/// The hand types of a deal and of a result row.
enum HandType { kPoints = 1, kAnh, kLieng, kHighLieng, kSap };
/// The own hand's name, under the own cards: no wider than they are, so it stays off the own plate beside them.
constexpr float kOwnHandNameScale = 0.8F;
/// The tag of a pot panel's flight to a winner.
constexpr int kPotFlight = 0x9071;
/// The tag of the deal's start of the first turn.
constexpr int kDealTurn = 0x9072;

// Gives the path without its ending, to which `showHandName` adds ".json" and ".atlas": type 1
// with 7 points gives "res/lieng/spine/7". Points outside 0 to 9 and unlisted types give nothing,
// so no animation is loaded for them.
std::optional<std::string> handAnimation(int type, int points)
{
    switch (type) {
    case kPoints:
        if (points < 0 || points > kMostPoints)
            return std::nullopt;
        return fmt::format("res/lieng/spine/{}", points);
    case kAnh: return "res/lieng/spine/anh";
    case kLieng:
    case kHighLieng: return "res/lieng/spine/lieng";
    case kSap: return "res/lieng/spine/sap";
    default: return std::nullopt;
    }
}

// `child` gives one node at a time and the cards of a hand share the name "bai", so each name is
// looked up until none is left.
void removeCards(Node& cardPanel)
{
    for (const char* name : {"bai", "secretCard", "text"})
        while (Node* node = cardPanel.child(name))
            node->removeFromParent();
}

} // namespace

LiengScene::LiengScene(int sceneId)
    : BettingGameScene(sceneId, CardTableStyles::lieng(), BettingSeatStyle::lieng(),
                       {.commands = kLiengCommands,
                        .potPanels = 5,
                        .sweepRise = 40,
                        .returnRise = 40,
                        .forfeitAtLeastOne = false,
                        .soundsOnlyWhenPotsGrow = false,
                        .pendingPotDelay = 0})
{}

void LiengScene::layOutTable()
{
    LiengMessageManager::getInstance()->listUser.clear();
    listenToBettingGame(LiengMessageManager::getInstance(), this);
    addBackground();
    auto* layout = add<Layout>("LiengScene.csb");
    Node* board = layout->get("Panel_Board");
    const Node* start = layout->get("Panel_Board/Button_DealCard");
    // One layer below the start button, so the title never covers it.
    board->add<Sprite>({.at = board->center(), .z = start->z() - 1}, "TenGame/txt_Lieng.png");
    useLayout(layout);
    useBettingLayout(layout);
    onTap(layout->get<Button>("Panel_Board/Button_FlipCard"), [this] { flipCard(); });
}

void LiengScene::sendBid(long long amount)
{
    sendToServer(LiengMessageFactory::getMessageBid(ownPlayerNo(), static_cast<double>(amount)));
}

void LiengScene::sendCall(double amount)
{
    sendToServer(LiengMessageFactory::getMessageAcceptBid(ownPlayerNo(), amount));
}

void LiengScene::sendCheck()
{
    sendToServer(LiengMessageFactory::getMessageNotBid(ownPlayerNo()));
}

void LiengScene::sendFold()
{
    sendToServer(LiengMessageFactory::getMessageGiveUp(ownPlayerNo()));
}

// A seat without a user counts as not another's, so callers give it the own hand's size and no
// offset.
bool LiengScene::isOthers(const Z708Player& seat) const
{
    const Z708User* user = seat.getUserInfo();
    return user && user->id != ownUserId();
}

void LiengScene::showGiveUp(const Z708Player& seat)
{
    // The base class goes first, since the mark resized below must already be on the card panel.
    // Only the own player's mark at the bottom seat is set to full size.
    BettingGameScene::showGiveUp(seat);
    if (seat.seatIndex == 0 && seat.playerNumber == ownPlayerNo())
        if (Node* mark = decorationsOf(seat).cardPanel().child("text"))
            mark->setScale(1);
}

// The deal

void LiengScene::onChiaBai(const RefPtr<LiengDealCardModel>& deal)
{
    returnedBets.clear();
    nextDealerId = 0;
    dealFinished = false;
    matchEnded = false;
    onlyOneHasMoney = false;
    // This must come before the `after` calls below, or it would cancel the new deal's own steps.
    // It also drops what is still pending from the last match, such as `waitForNextMatch`.
    stopAllActions();
    stopCountDown();
    countdown.restart();
    dealRound = 0;
    pendingPot = nullptr;

    removeChildByTag(DialogTag::BuyIn);
    resetXito();
    beginMatch();
    flipped_ = false;
    seats().stopAllTurnTimer();
    disableButtonbid();
    updatePlayerNo(deal->getListUser());

    // Every stake goes into the first pot, which the table gathers itself.
    pendingPot = makeRef<GroupCoinModel>();
    pendingPot->setGroupCoinIndex(0);
    for (const RefPtr<LiengUserInfoModel>& player : deal->getListUser()) {
        // The pot is the sum of the stakes: four players at 100 each make 400, with four player
        // numbers listed.
        pendingPot->setCoin(pendingPot->getCoin() + deal->getCoinBind());
        pendingPot->listPlayerNo.push_back(player->getPlayerNo());
        throwGoldBid12(player->getPlayerNo(), deal->getCoinBind());
        playerNumbers.emplace(player->getUserID(), player->getPlayerNo());
        if (PlayerRecord* record = records.find(player->getPlayerNo()))
            record->cards = player->listDealCard;
    }
    // The lambda holds its own reference, so the pot outlives a reset of `pendingPot`. The 0.8 s
    // let the thrown chips be seen before they are gathered.
    after(0.8F, [this, pots = std::vector{pendingPot}] { onGroupCoin(pots); });
    bidButton->setTitle(text::fill(tr("title_to"), "0"));

    after(1.5F, [this, deal] { dealCardToPlayer(*deal); });
    const int first = deal->getFirstReceiveCard();
    // The first player's clock starts together with the dealing, not after it. The tag lets
    // `onReconnect` cancel just this step.
    after(
        1.5F, [this, first] { seats().startTurnTimerWithPlayerNo(first, turnTimeout()); }, kDealTurn);
    // Read once by `finishChiaBai`, which shows the own buttons only when the cards are out.
    dealGivesTurn_ = true;
    seats().showStatusLabels();
}

void LiengScene::dealCardToPlayer(const LiengDealCardModel& deal)
{
    const auto& players = deal.getListUser();
    const auto& cards = deal.listUserCard;
    float wait = 0;
    int dealt = 0;
    for (int round = 0; round < kHandSize; ++round) {
        // Each round walks the players from last to first. The test lowers `entry` before the body
        // runs, so the unsigned index goes from size - 1 down to 0 and an empty list is skipped.
        for (std::size_t entry = players.size(); entry-- > 0;) {
            const Z708Player* seat = seatOf(players[entry]->getPlayerNo());
            if (!seat)
                continue;
            BettingSeat& decorations = decorationsOf(*seat);
            const bool others = isOthers(*seat);
            // The panel must be moved before the card is placed, because `toLocal` below converts
            // the middle of the screen by the panel's position.
            if (others)
                decorations.offsetCardPanel(seatStyle().hiddenHandOffsets.at(seat->seatIndex));
            const float scale = others ? 0.4F : 1;
            Node& panel = decorations.cardPanel();
            auto* card = panel.add<Sprite>({.scale = 0, .name = "bai"}, Card::kBackFrame);
            card->setPosition(panel.toLocal({kDesignWidth / 2, screenSize().height / 2}));
            // A list from the server that is short of the hand leaves the seat's cards unturned.
            if (entry < cards.size() && cards[entry]->listCard.size() >= kHandSize) {
                const int id = cards[entry]->listCard[round];
                // `dealRound` is 0 to 2 and `dealt` runs on through the rounds. With three players
                // the first card starts at 1 * 0.125 + 0.025 = 0.15 s and the ninth at 11 * 0.125
                // + 0.025 = 1.4 s.
                const float delay = static_cast<float>(dealRound + ++dealt) * 0.125F + 0.025F;
                // Cards overlap, each a third of its scaled width to the right of the one before.
                const Vec2 place(static_cast<float>(dealRound) * card->width() * scale / 3, 25);
                // Two sequences run side by side with the same delay: this one hides the card
                // until its turn, the next one moves it and reports its landing.
                card->run(sequence(fadeOut(0), engine::delay(delay), fadeIn(0.3F)));
                card->run(
                    sequence(engine::delay(delay), parallel(scaleTo(0.2F, scale), moveTo(0.3F, place)),
                             callWith([this, id](Node& node) { onMoveCardFinish(static_cast<Sprite&>(node), id); })));
            }
            // Every seated player adds 0.3 s per round, so three players give 2.7 s, well after
            // their last card has landed at 1.7 s.
            wait += 0.3F;
        }
        ++dealRound;
    }
    // Copied out here because `deal` is only a reference, and the step below runs after this
    // method has returned.
    const int first = deal.getFirstReceiveCard();
    const int points = deal.getPointPlayer();
    const int type = deal.getTypeLieng();
    after(wait, [this, first, points, type] { finishChiaBai(first, points, type); });
}

void LiengScene::finishChiaBai(int firstPlayer, int points, int handType)
{
    dealFinished = true;
    const int own = ownPlayerNo();
    if (playingFlag) {
        // `exchange` clears the flag as it is read, so the deal gives the turn at most once. After
        // a reconnection the flag is already false, and the buttons follow the snapshot instead.
        if (firstPlayer == own && std::exchange(dealGivesTurn_, false))
            processButtonBid(NextAction::RaiseOrCheck);
        if (!flipped_ && isPlayer() && own > 0 && getIndexPlayer(own) >= 0)
            layout().get("Panel_Board/Button_FlipCard")->setVisible(true);
    }
    // A watcher has no player number above 0, so no hand is named for them.
    if (own > 0 && handType < 8)
        showHandName(decorationsOf(seats().bottom()).cardPanel(), handType, points, kOwnHandNameScale);
}

void LiengScene::showHandName(Node& cardPanel, int handType, int points, float scale)
{
    const std::optional<std::string> name = handAnimation(handType, points);
    const auto& cards = cardPanel.children();
    // The name is centred on the second child, so a panel with fewer than two gets none.
    if (!name || cards.size() < 2)
        return;
    // This refers to the node itself, not to its slot in the list, so it stays valid when `add`
    // makes the list grow.
    const Node& second = *cards[1];
    auto* animation =
        cardPanel.add<SkeletalAnimation>({.scale = scale, .z = 10, .name = "text"}, *name + ".json", *name + ".atlas");
    // Down by half the card's height and up by half the animation's, both scaled. At scale 1, with
    // y 25, a card 100 high and an animation 40 high, that is 25 - 50 + 20 = -5.
    animation->setPosition(second.x(),
                           second.y() - scale * second.height() / 2 + scale * animation->dataSize().height / 2);
    animation->play("animation");
}

void LiengScene::flipCard()
{
    sendToServer(LiengMessageFactory::getMessageFlipCard(ownPlayerNo()));
    layout().get("Panel_Board/Button_FlipCard")->setVisible(false);
    // Stays set until the next deal, so `finishChiaBai` does not bring the button back.
    flipped_ = true;
}

// The end of a match

void LiengScene::onEndMatch(const RefPtr<LiengEndMatchModel>& result)
{
    if (!result->getSUC()) {
        pots().clear();
        pots().hideAll();
        if (result->getDealerUser() == ownUserId()) {
            startButton().setVisible(true);
            return;
        }
    }
    matchEnded = true;
    // All records are emptied first, so a player without a result row keeps no cards from the
    // match.
    for (PlayerRecord& record : records)
        record.cards.clear();
    for (const RefPtr<LiengItemEndMatchModel>& row : result->getItemMatch())
        if (PlayerRecord* record = records.find(row->getPlayerNo()))
            record->cards = row->listCard;
    playingFlag = false;
    layout().get("Panel_Board/Button_FlipCard")->setVisible(false);
    sendToServer(BettingMessageFactory::getMessageSendExtCommandRequest());
    sendToServer(BettingMessageFactory::getMessageSendKichBackList());
    seats().stopAllTurnTimer();
    disableButtonbid();
    after(1.5F, [this, result] { waitingGroupCoinFinish(*result); });
    after(3.5F, [this] { waitForNextMatch(); });

    const long long winner = result->getWinner();
    const bool ownWinner = isOwnUser(winner);
    int order = 0;
    for (const RefPtr<LiengItemEndMatchModel>& row : result->getItemMatch()) {
        const Z708Player* seat = seatOf(row->getPlayerNo());
        if (!seat)
            continue;
        const bool ownRow = seat->getUserInfo() && isOwnUser(seat->getUserInfo()->id);
        // Only for the own player, when someone else won and the own bet came back during this
        // match: three chips fly back after 3 s.
        if (ownRow && !ownWinner && std::ranges::count(returnedBets, ownUserId()) > 0) {
            const int own = ownPlayerNo();
            after(3, [this, own] { returnCoin(own, 3); });
        }
        Node& anchor = decorationsOf(*seat).anchor();
        for (const RefPtr<GroupCoinModel>& pot : row->listGroupCoin) {
            const int index = pot->getGroupCoinIndex();
            if (index < 0 || index >= pots().size())
                continue; // a pot that no panel shows
            Node& panel = pots().panel(index);
            // A node's position is relative to its parent, so the seat's anchor is converted into
            // the coordinates of the panel's parent, not of the panel.
            const Vec2 target = panel.parent()->toLocal(anchor.toWorld({}));
            after(1.5F, [this, &panel, target, ownRow, order, winnerRow = ownRow && ownWinner] {
                effectMoveGroupCoinWin(panel, target, winnerRow, ownRow, order);
            });
        }
        // Only rows that won a pot count, so the flights follow one another without gaps for the
        // losers.
        if (!row->listGroupCoin.empty())
            ++order;
    }
}

// Flies one pot to a winner, then hides it and puts the panel back for the next match. A later
// `order` waits 0.8 s longer: 0 leaves after 1.1 s, 1 after 1.9 s. The sound plays at once,
// without that wait.
void LiengScene::effectMoveGroupCoinWin(Node& pot, Vec2 target, bool ownWinner, bool ownRow, int order)
{
    if (ownRow)
        playSound(ownWinner ? "lieng_poker/Thang" : "lieng_poker/thang_phinh");
    const Vec2 home = pot.position();
    // Noted so that `resetXito` can bring the panel home if a new match cuts the flight short.
    flyingPots_.emplace_back(&pot, home);
    pot.run(sequence(engine::delay(static_cast<float>(order) * 0.8F + 1.1F), moveTo(0.5F, target), engine::delay(0.3F),
                     callWith([home](Node& node) {
                         node.setVisible(false);
                         node.setPosition(home);
                     })),
            kPotFlight);
}

void LiengScene::waitingGroupCoinFinish(const LiengEndMatchModel& result)
{
    for (const RefPtr<LiengItemEndMatchModel>& row : result.getItemMatch()) {
        Z708Player* seat = seatOf(row->getPlayerNo());
        if (!seat)
            continue;
        // The cards come before the name: laying them removes the old "text" node, and
        // `showHandName` needs the second card for its position.
        setCardWhenEndMatch(*row, *seat);
        Node& panel = decorationsOf(*seat).cardPanel();
        const int type = row->getWinType();
        if (type != kNotNamed && row->listCard.size() >= kHandSize)
            showHandName(panel, type, row->getPointPlayer(), isOthers(*seat) ? 0.7F : kOwnHandNameScale);
        const Z708User* user = seat->getUserInfo();
        if (user && user->id == result.getWinner()) {
            Node& anchor = decorationsOf(*seat).anchor();
            const Node* place = anchor.child("Node_Win");
            anchor
                .add<SkeletalAnimation>({.at = place ? place->position() : Vec2(), .z = 100, .name = "text"},
                                        "res/lieng/spine/win.json", "res/lieng/spine/win.atlas")
                ->play("animation");
        }
        seat->updateGold(text::toInt64(row->getGoldWinLose()), row->getID());
        if (user) // the final gold goes to the seat by its server position
            seat->setGold(text::toInt64(row->getGold()), user->seat);
    }
    // The rows are rebuilt even when the board is not shown, so they belong to this match and not
    // to an earlier one.
    resultRows.clear();
    for (const RefPtr<LiengItemEndMatchModel>& row : result.getItemMatch())
        resultRows.push_back({row->getID(), row->getName(), row->getGoldWinLose(), row->getInfo()});
    if (app().isShowEndMatch)
        showResult(ZOrder::Dialog - 1);
}

void LiengScene::setCardWhenEndMatch(const LiengItemEndMatchModel& row, const Z708Player& seat)
{
    // A list shorter than a full hand leaves the cards on the table as they are.
    if (row.listCard.size() < kHandSize)
        return;
    BettingSeat& decorations = decorationsOf(seat);
    // Undoes the shift that `dealCardToPlayer` gave to the hidden hands of the others, which are
    // now shown open and larger, at 0.7 instead of 0.4.
    decorations.offsetCardPanel({});
    Node& panel = decorations.cardPanel();
    removeCards(panel);
    const float scale = isOthers(seat) ? 0.7F : 1;
    for (std::size_t index = 0; index < row.listCard.size(); ++index) {
        const int id = row.listCard[index];
        auto* card = panel.add<Sprite>({.scale = scale, .tag = id, .name = "bai"}, Card::aceHighFrame(id));
        card->setPosition(static_cast<float>(index) * card->width() * scale / 3, 25);
    }
}

// Scheduled 3.5 s after the result. The table is cleared before the countdown begins, and a new
// deal that comes sooner cancels this step.
void LiengScene::waitForNextMatch()
{
    resetPhinh();
    standUpIfAsked();
    runCountDown();
}

void LiengScene::resetXito()
{
    records.clear();
    playerNumbers.clear();
    departures.clear();
    // A result shown again after a reconnection may still be flying its pots when the next match begins: they come
    // home at once, so that the new match's pots are not flown away.
    for (const auto& [pot, home] : std::exchange(flyingPots_, {}))
        if (pot->hasAction(kPotFlight)) {
            // The flight is stopped first, or it would go on moving the panel. Its closing
            // callback then does not run, so the position is restored here and `hideAll` below
            // does the hiding. A pot without the action has already landed and gone home.
            pot->stopActions(kPotFlight);
            pot->setPosition(home);
        }
    pots().clear();
    pots().hideAll();
    for (const Z708Player* seat : seats()) {
        BettingSeat& decorations = decorationsOf(*seat);
        decorations.offsetCardPanel({});
        // On the anchor, "text" is the winner's animation; the hand names of the same name are on
        // the card panel.
        decorations.anchor().removeChildByName("text");
        decorations.clear();
    }
    closeResultBoard();
    removeJackpotWin();
}

// Coming back

void LiengScene::onReconnect(const RefPtr<LiengReconnect>& snapshot)
{
    for (const Z708Player* seat : seats())
        removeCards(decorationsOf(*seat).cardPanel());
    disableButtonbid();
    // A deal still on its way has its turn told by the snapshot, as it stands now.
    stopActions(kDealTurn);
    // Keeps a `finishChiaBai` still to come from showing the raise and check buttons for a turn
    // that may have passed.
    dealGivesTurn_ = false;
    if (const RefPtr<LiengReconnectMatchData>& match = snapshot->getMatchData()) {
        // Still in the match: leaving asks whether now or after it, as before the cut.
        playingFlag = snapshot->getIsPlayer();
        onUpdateUserInfo(match->getListUser());
        const int current = match->getCurrentPlayerNo();
        // The time left comes in milliseconds: 12500 starts the clock at 12.5 s.
        seats().startTurnTimerWithPlayerNo(current, static_cast<float>(match->getTimeRemain()) / 1000);
        if (current == ownPlayerNo())
            processButtonBid(match->getNextAction());
        if (Z708Player* own = getMainPlayer(); own && !match->listCard.empty()) {
            Node& panel = decorationsOf(*own).cardPanel();
            removeCards(panel);
            // At most three cards are laid, even from a longer list, and a shorter one is shown as
            // far as it goes.
            for (std::size_t index = 0; index < match->listCard.size() && index < kHandSize; ++index) {
                const int id = match->listCard[index];
                auto* card = panel.add<Sprite>({.tag = id, .name = "bai"}, Card::aceHighFrame(id));
                card->setPosition(static_cast<float>(index) * card->width() / 3, 25);
            }
        }
        // The bets from before the cut may have gone into the pots since; the snapshot's pots hold them all.
        resetPhinh();
        onGroupCoin(match->getGroupCoins());
    } else if (const RefPtr<LiengEndMatchModel>& result = snapshot->getEndMatchModel()) {
        // The match ended during the cut, so its result takes the same path as a live one, with
        // the pot flights and the wait for the next match.
        onEndMatch(result);
    }
}
