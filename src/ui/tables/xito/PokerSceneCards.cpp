/*
 * Plays a Poker match on the table, from the dealt cards through the board rounds to the result,
 * and rebuilds that picture when a user returns, sits down or stands up. Server messages come in
 * through the on... methods, which update the shared records, player numbers and flags, start the
 * animations and queue a delayed step that opens the betting controls or the next stage. Cards lie
 * on the seats' card panels under the name "bai", usually tagged with their id; later steps find
 * them by that name and tag. The records hold the cards, bets and folds that redrawTable lays
 * again, and result_ keeps the last result for the pot flights and for redraws.
 */
#include "ui/tables/xito/PokerTableLook.h"

using namespace poker_table;

// Cards

void PokerScene::onChiaBai(const RefPtr<PokerDealCardModel>& deal)
{
    // A deal is ignored until a start-of-match message is held, so a late or stray deal changes
    // neither the records nor the buttons.
    if (!PokerMessageManager::getInstance()->startGameModel)
        return;
    amountToCall = deal->getCoinBind();
    actions_->setCallTitle(amountToCall);
    // The first offer on the bid button is twice the blind amount: with 100 to call, the button
    // offers 200, or all the table gold if that is less.
    processCoinBet(whole(2 * deal->getCoinBind()));
    const auto& users = deal->getListUser();
    // Users and hands are two lists matched by index, so the loop stops at the end of the shorter
    // one.
    for (int i = 0; i < std::ssize(users) && i < std::ssize(deal->listUserCard); ++i) {
        const std::vector<int>& cards = deal->listUserCard[i]->listCard;
        // Cards are appended to the record, not replaced. The record is filled before any card
        // flies, so a redraw in the middle of the deal can lay the full hand.
        if (PlayerRecord* record = records.find(users[i]->getPlayerNo()))
            record->cards.insert(record->cards.end(), cards.begin(), cards.end());
        // emplace keeps a number already stored for this user; a later deal does not overwrite it.
        playerNumbers.emplace(users[i]->getUserID(), users[i]->getPlayerNo());
    }
    // The flights run on their own while the turn timer starts at once; the betting buttons wait
    // for finishChiaBai.
    dealCardToPlayer(*deal);
    seats().startTurnTimerWithPlayerNo(deal->getCurrentPlayerNo(), turnTimeout());
    seats().showStatusLabels();
}

// Sends the hole cards from the deck to the seats one at a time, a round per card, then hands over
// to finishChiaBai after a wait that grows by 0.2 s for each card sent. With no users or no hands
// there is nothing to wait for, and the controls open immediately.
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
    // The first hand's length sets the number of rounds; shorter hands are skipped once they run
    // out. Within a round the entries are served from the last to the first.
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
            // The card belongs to the seat's panel from the start, so the deck's world position is
            // converted to panel coordinates. It begins at scale 0 and grows as it flies.
            auto* card = panel.add<Sprite>({.at = panel.toLocal(deck), .scale = 0, .name = "bai"}, Card::kBackFrame);
            const int id = hand[c];
            const float spacing = card->width() * fan.scale / fan.divisor;
            // Start times are staggered by the count of cards sent plus the round. With three
            // players the first card starts at (0 + 1) * 0.125 + 0.025 = 0.15 s, and the first
            // card of the second round at (1 + 4) * 0.125 + 0.025 = 0.65 s.
            card->run(sequence(delay(static_cast<float>(dealRound + ++dealt) * 0.125F + 0.025F),
                               parallel(scaleTo(0.2F, fan.scale), rotateTo(0.2F, fan.rotation(c)),
                                        moveTo(0.2F, {static_cast<float>(dealRound) * spacing, kCardY})),
                               callWith([id](Node& landed) {
                                   // The picture is set when the card lands, so it flies as a
                                   // back. The tag must be the card id, because hightLightCard
                                   // compares it with the winning cards.
                                   playSound("chung/Chia1LaBai");
                                   static_cast<Sprite&>(landed).setPicture(Card::aceHighFrame(id));
                                   landed.setTag(id);
                                   landed.setZ(-1);
                               })));
            wait += 0.2F;
        }
    const int first = deal.getCurrentPlayerNo();
    // The player number is copied out because deal is a plain reference, which may be gone by the
    // time the delayed call runs.
    after(wait, [this, first] { finishChiaBai(first); });
}

// Opens the controls once the deal is over: the bet buttons if the own player acts first,
// otherwise the toggles for arming a move. Someone who is neither playing nor numbered gets no
// controls.
void PokerScene::finishChiaBai(int firstPlayer)
{
    if (!playingFlag && ownPlayerNo() < 1)
        return;
    if (firstPlayer == ownPlayerNo()) {
        // Pre-action mode is left before the real buttons are set up, in the same order as in
        // waitFinish.
        actions_->preActions().leavePreActionMode();
        processButtonBid(NextAction::CallOrFold);
        actions_->setCallTitle(amountToCall);
    } else {
        showToggles();
    }
}

// Lays the next community cards and holds back the next turn until they have been seen. If just
// one user still has coins, no betting follows and the hands sent with the round are opened right
// away.
void PokerScene::onNextDealCard(const RefPtr<PokerDealCardNextRoudModel>& round)
{
    seats().stopAllTurnTimer();
    const int first = round->getCurrentPlayer();
    const bool oneHasMoney = round->getJustOneUserHaveCoin();
    // The wait is half a second per card plus 1.5 s: three cards give 3 s, a single card gives 2
    // s.
    after(static_cast<float>(round->listCard.size()) * 0.5F + 1.5F,
          [this, first, oneHasMoney] { waitFinish(first, oneHasMoney); });
    onlyOneHasMoney = oneHasMoney;
    community_->deal(round->listCard);
    if (oneHasMoney) {
        auto shown = makeRef<PokerOpenCardFakeModel>();
        // The hands are flattened into two parallel lists, with the player number repeated for
        // each card. Two cards of player 3 become two card entries beside the numbers 3, 3, the
        // form finishWaitingForOpenCardFake reads.
        for (const RefPtr<PokerCardUpModel>& hand : round->listCardUp)
            for (const int card : hand->listCard) {
                shown->listCard.push_back(card);
                shown->listPlayerNo.push_back(hand->getPlayerNo());
            }
        // This flag makes the other players' cards visible; without it only the own hand would be
        // seen turning over.
        shown->setHasMaxBet(true);
        onOpenCardFake(shown);
    }
}

void PokerScene::waitFinish(int firstPlayer, bool oneHasMoney)
{
    // With no more bets to make, the buttons go off and no turn timer is started.
    if (oneHasMoney)
        return disableButtonbid();
    if (firstPlayer == ownPlayerNo()) {
        // A new round offers a tenth of the room bet as its least raise, for the slider and the
        // bid button alike: a room bet of 1000 gives 100.
        minRaise_ = static_cast<double>(roomBet() / 10);
        processCoinBet(roomBet() / 10);
        actions_->preActions().leavePreActionMode();
        processButtonBid(NextAction::RaiseOrCheck);
    } else {
        showToggles();
    }
    // The timer starts here rather than in onNextDealCard, so the time spent laying the board is
    // not taken from the player's turn.
    seats().startTurnTimerWithPlayerNo(firstPlayer, turnTimeout());
}

// Opens the hands in two steps: old marks go now, and the cards are replaced 0.15 s later.
void PokerScene::onOpenCardFake(const RefPtr<PokerOpenCardFakeModel>& shown)
{
    // The flag is tested and set in one step. Hands may be opened from onNextDealCard or by a
    // message, and a second call while the flag is set must not lay them again.
    if (std::exchange(shownEarly_, true))
        return;
    // The records are emptied because finishWaitingForOpenCardFake appends the opened ids;
    // otherwise a redraw would lay the dealt cards and the opened ones together.
    for (PlayerRecord& record : records)
        record.cards.clear();
    for (const int playerNo : shown->listPlayerNo)
        if (const Z708Player* seat = seats().getHUDPlayerWithPlayerNo(playerNo)) {
            Node& panel = decorationsOf(*seat).cardPanel();
            // child gives one node at a time, so the loop repeats until no node of that name is
            // left.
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
            // The cards are gathered first and removed afterwards, since removing a child while
            // walking the children would disturb the walk. Cards with a running action are passed
            // over. All removals finish before any new card is added, so a number listed twice
            // cannot sweep away the new hand.
            std::vector<Node*> settled;
            for (const RefPtr<Node>& card : decorationsOf(*seat).cardPanel().children())
                if (card->name() == "bai" && card->actionCount() == 0)
                    settled.push_back(card.get());
            for (Node* card : settled)
                card->removeFromParent();
        }
    // The lists run side by side; an entry that has no partner is left out.
    const int count = std::min<int>(std::ssize(shown->listCard), std::ssize(shown->listPlayerNo));
    // place is the card's position within its hand and restarts when the player number changes:
    // numbers 3, 3, 5, 5 give places 0, 1, 0, 1. This needs a player's cards to stand next to each
    // other in the list.
    int place = 0;
    for (int i = 0; i < count; ++i) {
        const int playerNo = shown->listPlayerNo[i];
        place = i > 0 && shown->listPlayerNo[i - 1] == playerNo ? place + 1 : 0;
        const Z708Player* seat = seats().getHUDPlayerWithPlayerNo(playerNo);
        const int id = shown->listCard[i];
        // The place has already been counted here, so a skipped card leaves a gap and does not
        // shift the ones after it.
        if (!seat || !isCardId(id))
            continue;
        BettingSeat& decorations = decorationsOf(*seat);
        decorations.offsetCardPanel({});
        if (PlayerRecord* record = records.find(playerNo))
            record->cards.push_back(id);
        // The own cards are shown in any case, the others' only with the max-bet flag. Hidden ones
        // are still added with their tags, so that hightLightCard can reveal them at the end.
        const bool visible =
            seat->getUserInfo() && seat->getUserInfo()->id == ownUserId() ? true : shown->getHasMaxBet();
        auto* card = decorations.cardPanel().add<Sprite>(
            {.scale = kSeenScale, .z = -1, .tag = id, .name = "bai", .visible = visible}, Card::kBackFrame);
        card->setPosition(static_cast<float>(place) * card->width() * kSeenScale / 3, kCardY);
        card->run(sequence(delay(0.5F), CommunityCards::turnOver(id)));
    }
}

// Adds face-down cards without removing what already lies on the panel, so the caller must clear
// old cards first. These backs carry no card id, and so cannot be matched with a winning hand.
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
    // A user counts as having given up when absent from the dealt players. That covers those
    // dropped after a fold as well as those who were never dealt in.
    return std::ranges::none_of(dealtPlayers(), [userId](const auto& player) { return player->getUserID() == userId; });
}

void PokerScene::onEndMatch(const RefPtr<PokerEndMatchModel>& result)
{
    // The result is stored before the rows are walked, because flyPots reads the winner from it.
    result_ = result;
    matchEnded = true;
    resetPhinh();
    playingFlag = false;
    layout_->get("Panel_Board/Button_FlipCard")->setVisible(false);
    sendToServer(LiengMessageFactory::getMessageSendExtCommandRequest());
    sendToServer(LiengMessageFactory::getMessageSendKichBackList());
    seats().stopAllTurnTimer();
    disableButtonbid();

    // One flight number runs through all the rows, so the pots of several winners fly one after
    // another instead of together.
    int flight = 1;
    for (const RefPtr<PokerItemEndMatchModel>& row : result->getItemMatch()) {
        Z708Player* seat = seats().getHUDPlayerWithPlayerNo(row->getPlayerNo());
        if (!seat)
            continue;
        // The row and the seat are captured as counted references, which keeps both alive until
        // the delayed call.
        after(0.1F, [this, row, seat = RefPtr<Z708Player>(seat)] { hightLightCard(*row, *seat); });

        const Z708User* user = seat->getUserInfo();
        const int type = row->getWinType();
        // The hand animation has files numbered 1 to 9 and needs a full hand of five cards. It is
        // played just for a row that names its own player as winner and whose user has not given
        // up.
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
        // This test uses the winner of the whole result, while the one above uses the winner named
        // in the row; the two can pick different seats.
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
    // flight is now one more than the number of pots flown. Two pots give 3 * 0.8 + 2 = 4.4, cut
    // to 4 s, while the second pot is gone after 2.9 s, so the countdown begins when the table is
    // quiet.
    endOfMatchWait_ = static_cast<int>(static_cast<float>(flight) * 0.8F + 2);
    after(static_cast<float>(endOfMatchWait_), [this] { runCountDown(); });
}

// Replaces the pot panel with one copy per pot of this row and sends the copies to the seat in
// turn. The caller's flight number is advanced for each pot.
void PokerScene::flyPots(const PokerItemEndMatchModel& row, const Z708Player& seat, int& flight)
{
    potPanel_->setVisible(false);
    const Z708User* user = seat.getUserInfo();
    // left is what this row has still to collect. With pots of 300 and 200, the first copy reads
    // 500 and the second 200.
    double left = 0;
    for (const RefPtr<GroupCoinModel>& pot : row.listGroupCoin)
        left += pot->getCoin();
    const Vec2 target = anchorOf(seat).toWorld({});
    for (const RefPtr<GroupCoinModel>& pot : row.listGroupCoin) {
        if (user && user->id == ownUserId())
            playSound(user->id == result_->getWinner() ? "lieng_poker/Thang" : "lieng_poker/thang_phinh");
        // Earlier copies lie on top, as z falls with the flight number. When the first one leaves,
        // the next copy and its smaller sum come into view.
        auto* copy = board().add<Panel>({.at = potPanel_->position(), .z = 100 - flight, .name = "temp"});
        copy->setSize(potPanel_->size());
        for (const RefPtr<Node>& part : potPanel_->children()) {
            // The name decides the cast below, so nothing but a Sprite may be called "groupto" on
            // the pot panel.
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
        // The first flight starts after 1.3 s and the second after 2.1 s. At take-off the label
        // changes from the remaining sum to the pot's own amount. Half the panel's size is
        // subtracted so that its middle, not its corner, reaches the seat.
        copy->run(sequence(delay(static_cast<float>(flight) * 0.8F + 0.5F),
                           call([label, amount] { label->setText(dotted(amount)); }),
                           moveTo(0.5F, board().toLocal(target) - copy->size().center()), delay(0.3F), removeSelf()));
        ++flight;
    }
}

// Marks a seat's hand for the result: the winner's cards that belong to the best hand glow and the
// rest are dimmed. It is called at the end of the match and again from redrawTable.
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
            // A winner without a listed best hand keeps hidden cards hidden; they are dimmed but
            // not revealed.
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
    // The own player's cards stay in view, dimmed, even after a fold; other players who folded or
    // left have theirs taken away.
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
    // A board of more than five cards is not a board: nothing more of this snapshot is believed.
    for (const int id : update->listCard)
        if (!community_->layOpen(id))
            return;

    for (const RefPtr<PokerUserInfoModel>& entry : update->getUserInfos()) {
        if (const Z708Player* seat = seats().getHUDPlayerWithPlayerNo(entry->getPlayerNo())) {
            // The round's bets are laid anew, for a returner has them on the table already.
            decorationsOf(*seat).clearBet();
            // The recorded bet goes back to 0 together with the chips on the seat, so the bet
            // thrown next starts from an empty place in both.
            if (PlayerRecord* record = records.find(entry->getPlayerNo()))
                record->tableBet = 0;
            if (entry->getCoinFollow() > 0)
                throwGoldBid12(entry->getPlayerNo(), entry->getCoinFollow());
            // Clearing first keeps a returner from seeing two more backs on top of the cards
            // already there.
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
    // The flag can be turned on here but not off: it needs an own entry with status 0, and an
    // update without one leaves it as it was.
    if (!update->getUserInfos().empty())
        playingFlag = playingFlag || std::ranges::any_of(update->getUserInfos(), [this](const auto& entry) {
                          return entry->getUserID() == ownUserId() && entry->getStatus() == 0;
                      });
    seats().showStatusLabels();
}

// Restores the table after a lost connection. Cards and buttons are removed first; then either the
// result's gold is shown, if no match is running, or the turn, the own hand, the others' backs and
// the pots are set up again.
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
    // A watcher's number is below 1, so the second test keeps a current player of 0 from opening
    // the buttons for someone who is not playing.
    if (match->getCurrentPlayerNo() == ownPlayerNo() && ownPlayerNo() > 0) {
        amountToCall = match->getCoinFollow();
        processButtonBid(match->getNextAction());
        if (match->getNextAction() == NextAction::CallOrFold)
            actions_->setCallTitle(amountToCall);
    }

    Node& own = decorationsOf(seats().bottom()).cardPanel();
    while (Node* card = own.child("bai"))
        card->removeFromParent();
    // The own cards come back face up without flight, spaced by a third of their shown width, with
    // the id as tag so that the end of the match can still match them.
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
    // The pots leave out the bets of the round, which the seats' snapshot before this one has laid before the seats:
    // gathering them here would lose them from the table.
    if (!match->getGroupCoins().empty())
        showPots(match->getGroupCoins());
}

void PokerScene::onTimerTurn5s()
{
    if (ownPlayerNo() >= 1)
        playSound("xito/hetgio5s");
}

void PokerScene::onNewUserExitRoom(const Z708User& user)
{
    // The seat is found by the number stored for the user. Someone who was never given one has no
    // cards or labels to clear, and goes straight to the base handling.
    const auto dealt = playerNumbers.find(user.id);
    if (Z708Player* seat = dealt == playerNumbers.end() ? nullptr : seats().getHUDPlayerWithPlayerNo(dealt->second)) {
        while (Node* label = anchorOf(*seat).child("text"))
            label->removeFromParent();
        seat->resetColor();
        departures.push_back({seat->seatIndex, dealt->second});
        clearCardPanel(*seat);
    }
    // The base handling comes last, after the seat has been looked up, cleared and noted in
    // departures.
    SeatedTableScene::onNewUserExitRoom(user);
}

void PokerScene::onUserCame(const Z708User& user)
{
    // Idle chips are cleared whoever comes, but the full redraw is for the own user's arrival.
    clearIdleChips();
    if (user.id != ownUserId())
        return;
    layout_->get("Panel_Board/Button_ChangeGold")->setVisible(user.seat >= 1);
    redrawTable(true);
}

void PokerScene::onUserWent(const Z708User& user)
{
    clearIdleChips();
    if (user.id != ownUserId())
        return;
    layout_->get("Panel_Board/Button_ChangeGold")->setVisible(false);
    layout_->get("Panel_Board/Button_FlipCard")->setVisible(false);
    // The own user leaving redraws the cards and marks but not the bets before the seats.
    redrawTable(false);
}

// Rebuilds all seats from the records, without animation. The order matters: a seat is cleared,
// then gets its bet and cards, then the fold mark, and the result's highlights come after the
// cards they act on.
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
        if (withBets && seat->playerNumber > 0 && record.tableBet > 0)
            relayBet(*seat, record.tableBet);
        // Every seat's cards, the own ones too, come back at the size they were dealt at: at full size the own
        // cards would run off the bottom of the screen and under the dealer's mark.
        for (int i = 0; i < std::ssize(record.cards); ++i)
            decorations.layCard(record.cards[i], i, {.scale = kSeenScale})->setName("bai");
        // This follows the laying of the cards because a folded hand is replaced by its mark,
        // while the record keeps the ids.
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

void PokerScene::relayBet(const Z708Player& seat, double bet)
{
    constexpr int kShownPiles = 10;
    // The figure is shown and the plate fitted before the chips are placed, since their height is
    // read from the plate's lower edge.
    decorationsOf(seat).showBet(bet);
    Node& anchor = anchorOf(seat);
    fitBetPlate(seat); // as a thrown bet fits it
    Node& plate = *anchor.child("bordertext");
    const ChipCounts counts = calPhinh(bet, roomBet());
    // No flight: each denomination is one pile, standing on what the smaller ones have piled.
    for (int denomination = 0; denomination < std::ssize(counts); ++denomination) {
        if (counts[denomination] == 0)
            continue;
        // Counted once per denomination, so its chips share one height. With 3 chips of the first
        // kind and 2 of the second, the first pile stands at the plate's edge and the second 5 * 3
        // = 15 higher. Beyond 10 chips lying, further piles are added but hidden, and still count.
        const auto lying =
            std::ranges::count_if(anchor.children(), [](const auto& node) { return node->name() == "phinh"; });
        for (int n = 0; n < counts[denomination]; ++n) {
            Sprite* chip = makeChip(denomination);
            // Where thrown chips land: on the bet, from its lower edge up.
            const float y = plate.bounds().bottom() + 5 * static_cast<float>(lying);
            anchor.addChild(chip, {.at = {chipX(seat, *chip), y}, .z = 2, .visible = lying <= kShownPiles});
        }
    }
}

// Chat and emoticons

void PokerScene::onChat(const ChatModel& chat)
{
    // A sender without a seat gets no bubble, but the message still reaches the history.
    if (const Z708Player* seat = seats().getPlayerWithUserId(chat.getUID()))
        chatPL(chat.getMess(), seat->seatIndex, kChatSeconds);
    TableScene::onChat(chat); // the history and the unread count, without the frame's own bubble
}

void PokerScene::onEmotion(long long userId, const std::string& emoticon)
{
    if (const Z708Player* seat = seats().getPlayerWithUserId(userId))
        chatEmotionPL(emoticon, seat->seatIndex);
}

// Seat indexes start at 0 and the layout's nodes at 1, so index 0 is Node_Player_1. An index
// outside the table gives null, which both bubble methods check.
Node* PokerScene::bubblePlace(int seatIndex) const
{
    if (seatIndex < 0 || seatIndex >= kSeatCount)
        return nullptr;
    return layout().get(fmt::format("Panel_CHAT/Panel_Board/Node_Player_{}", seatIndex + 1));
}

void PokerScene::chatPL(const std::string& text, int seatIndex, float seconds)
{
    Node* place = bubblePlace(seatIndex);
    if (!place)
        return;
    // The two seats on the upper left point their bubbles the other way, into the table.
    const int type = seatIndex == 2 || seatIndex == 3 ? ChatNotify::Left : ChatNotify::Right;
    // The place's share of the screen width serves as both anchor and pointer. At a quarter of the
    // width it is 0.25, so a quarter of the bubble lies to the left of the place and the rest to
    // the right, which keeps bubbles near an edge turned inward.
    const float pointer = place->toWorld({}).x / kDesignWidth;
    place->add<ChatNotify>({.at = {place->width() / 2 + 30, place->height() + 20},
                            .anchor = {pointer, 0},
                            .z = kBubbleZ,
                            .tag = kChatBubbleTag},
                           text, type, pointer, seconds);
}

void PokerScene::chatEmotionPL(const std::string& code, int seatIndex)
{
    Node* place = bubblePlace(seatIndex);
    const std::string animation = ListEmotion::getEmotionAnim(code);
    // A code that has no animation shows nothing.
    if (!place || animation.empty())
        return;
    auto* emoticon =
        place->add<EmotionNotify2>({.anchor = {0.5F, 0.5F}, .z = kBubbleZ, .tag = kEmoticonBubbleTag}, animation);
    // Placed after creation because the offset depends on the emoticon's own size.
    emoticon->setPosition({emoticon->width() / 2, emoticon->height() / 2 + 6});
}
