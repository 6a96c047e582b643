/*
 * Runs a match of five-card betting: it deals cards as timed flights, passes the player's choices
 * to the server and plays out the result. dealRound counts the columns of cards laid so far and
 * gives the next card its slot, so the first deal, the later rounds and the rebuilding after a
 * reconnect all advance it. Delayed calls finish a dealing step after the time its flights are
 * given. When a match ends, the recorded cards are replaced by the server's before hands and
 * winnings are shown.
 */
#include "ui/tables/xito/XiToScene.h"

#include "games/Card.h"
#include "games/rules/BinhRule.h"
#include "ui/framework/Tags.h"
#include "ui/tables/common/CardTableStyles.h"
#include "ui/tables/common/Chips.h"

namespace {

/// The kinds of hand in a result row, besides the poker ranks 1 to 9.
constexpr int kGaveUp = 0;
// A row of this kind gets neither a name nor a sound in showHand, though its cards are still lit.
constexpr int kNotNamed = 10;
constexpr int kHandSize = 5;
constexpr float kFirstDealFlight = 0.3F;
constexpr float kNextDealFlight = 0.5F;
constexpr const char* kFoldData = "res/xito/spine/0.json";
constexpr const char* kFoldAtlas = "res/xito/spine/0.atlas";

/// The words of each rank, as the announcer's sounds are named.
constexpr const char* kHandSounds[] = {"mauthau", "doi",  "thu",   "xamco",       "sanh",
                                       "thung",   "culu", "tuqui", "thungphasanh"};

/// The cards of a five-card hand that make its rank.
CardIds madeCards(int rank, const CardIds& cards)
{
    // Ranks 1, 5, 6, 7 and 9 fall to the default, so showHand lifts the whole hand for them; for
    // the others it lifts just the cards the rule picks.
    switch (rank) {
    case 2:
    case 3: return BinhRule::getDoi(cards);
    case 4: return BinhRule::getBa(cards);
    case 8: return BinhRule::getBon(cards);
    default: return cards;
    }
}

void addFoldMark(Node& cardPanel)
{
    // A former mark goes first, so that a second call does not stack two. The name "text" also
    // keeps the mark out of the dimming in showHand.
    cardPanel.removeChildByName("text");
    cardPanel.add<SkeletalAnimation>({.at = {60, 0}, .name = "text"}, kFoldData, kFoldAtlas)->play("animation");
}

} // namespace

XiToScene::XiToScene(int sceneId)
    : BettingGameScene(sceneId, CardTableStyles::xiTo(), BettingSeatStyle::xiTo(),
                       {.commands = kXiToCommands, .potPanels = 4, .sweepRise = 80})
{}

void XiToScene::layOutTable()
{
    listenToBettingGame(XiToMessageManager::getInstance(), this);
    addBackground();
    auto* layout = add<Layout>("XiToScene.csb");
    Node* board = layout->get("Panel_Board");
    const Node* start = layout->get("Panel_Board/Button_DealCard");
    board->add<Sprite>({.at = board->center(), .z = start->z() - 1}, "TenGame/txt_XiTo.png");
    useLayout(layout);
    useBettingLayout(layout);
    onTap(layout->get<Button>("Panel_Board/Button_FlipCard"), [this] { flipCard(); });
    // Drawn here and not per match, so showHand keeps the same voice from one match to the next.
    voice_ = randomInt(1, 2);
}

void XiToScene::sendBid(long long amount)
{
    sendToServer(XiToMessageFactory::getMessageBid(matchId(), static_cast<double>(amount)));
}

void XiToScene::sendCall(double /*amount*/)
{
    sendToServer(XiToMessageFactory::getMessageAcceptBid());
}

void XiToScene::sendCheck()
{
    sendToServer(XiToMessageFactory::getMessageNotBid());
}

void XiToScene::sendFold()
{
    sendToServer(XiToMessageFactory::getMessageGiveUp());
}

// Arranges the panels for the number of pots in use. A place without a y keeps the height it has,
// so one or two pots are merely centred and pot 0 is never raised or lowered. A third pot sits
// centred at height 230, and a fourth makes that a row of two. Any other count leaves the panels
// where they are.
void XiToScene::placePotPanels(int count)
{
    constexpr float kMiddle = kDesignWidth / 2;
    const auto place = [this](int pot, std::optional<float> x, std::optional<float> y = {}) {
        Node& panel = pots().panel(pot);
        panel.setPosition(x.value_or(panel.x()), y.value_or(panel.y()));
    };
    switch (count) {
    case 2: place(1, kMiddle); [[fallthrough]];
    case 1: place(0, kMiddle); break;
    case 3:
        place(0, 498);
        place(1, 638, 320);
        place(2, kMiddle, 230);
        break;
    case 4:
        place(0, 498);
        place(1, 638, 320);
        place(2, 498, 230);
        place(3, 638, 230);
        break;
    default: break;
    }
}

// The deal

void XiToScene::onChiaBai(const RefPtr<XTChiaBaiModel>& deal)
{
    returnedBets.clear();
    nextDealerId = 0;
    stopCountDown();
    countdown.restart();
    dealRound = 0;
    matchEnded = false;
    pendingPot = nullptr;
    onlyOneHasMoney = false;

    showDealer(-100);
    removeChildByTag(DialogTag::BuyIn);
    // Must come before the players are entered below, because it empties records and
    // playerNumbers.
    resetXito();
    beginMatch();
    flipped_ = false;
    seats().stopAllTurnTimer();
    disableButtonbid();

    updatePlayerNo(deal->getListUser());
    for (const RefPtr<XTUserInfoModel>& player : deal->getListUser()) {
        if (PlayerRecord* record = records.find(player->getPlayerNo()))
            record->cards.insert(record->cards.end(), player->listDealCard.begin(), player->listDealCard.end());
        playerNumbers.emplace(player->getUserID(), player->getPlayerNo());
    }
    dealCardToPlayer(*deal);
    seats().showStatusLabels();
}

// Deals round by round, from the last player to the first, and records a card at once although its
// flight is still to come. dealRound must be 0 on entry: with two cards each, the first takes slot
// 1 and the second, dealRound now being 1, takes slot 0. dealRound ends at 2, the slot of the next
// open card.
void XiToScene::dealCardToPlayer(const XTChiaBaiModel& deal)
{
    const auto& players = deal.getListUser();
    const auto& cards = deal.getUserCards();
    const std::size_t perPlayer = cards.empty() ? 0 : cards.front()->listCard.size();
    int dealt = 0;
    for (std::size_t round = 0; round < perPlayer; ++round) {
        for (std::size_t entry = players.size(); entry-- > 0;) {
            const Z708Player* seat = seatOf(players[entry]->getPlayerNo());
            if (!seat || entry >= cards.size() || round >= cards[entry]->listCard.size())
                continue;
            const int id = cards[entry]->listCard[round];
            ++dealt;
            // The first card lies one slot to the right of the second, and above it.
            const int slot = round == 0 ? dealRound + 1 : dealRound - 1;
            // Flights start 0.125 s apart, with one more step between rounds. For two players the
            // delays are 0.15, 0.275, 0.525 and 0.65 s.
            flyCard(*seat, id, slot, static_cast<float>(dealRound + dealt) * 0.125F + 0.025F, kFirstDealFlight,
                    round == 0 ? 0 : -1);
            if (PlayerRecord* record = records.find(seat->playerNumber))
                record->cards.push_back(id);
        }
        ++dealRound;
    }
    const int firstRaise = deal.getRaiseFirstPlayer();
    // Counted from the cards that really fly, not from the hands listed: four cards give 1.2 s,
    // while the last of them lands at 0.95 s.
    after(static_cast<float>(dealt) * kFirstDealFlight, [this, firstRaise] { finishChiaBai(firstRaise); });
}

void XiToScene::finishChiaBai(int firstRaisePlayer)
{
    showDealer(firstRaisePlayer);
    if (firstRaisePlayer == ownPlayerNo()) // the opening bet is the starter's to send
        sendToServer(XiToMessageFactory::getMessageBid(matchId(), static_cast<double>(roomBet() / 10)));
}

// The start point, in the middle of the screen's upper edge, is converted to the panel's own space
// because the card is a child of the seat's panel. Slots are narrower than a card, so the cards
// overlap: at width 100 and scale 0.85, slot 2 lies 60.7 to the right.
void XiToScene::flyCard(const Z708Player& seat, int cardId, int slot, float delay, float seconds, int z)
{
    Node& panel = decorationsOf(seat).cardPanel();
    const float scale = cardScale(seat);
    auto* card = panel.add<Sprite>({.scale = 0, .z = z, .name = "bai"}, Card::kBackFrame);
    card->setPosition(panel.toLocal({kDesignWidth / 2, screenSize().height - card->height() / 2}));
    const Vec2 place(static_cast<float>(slot) * card->width() * scale / 2.8F, 25 * scale);
    card->run(sequence(fadeOut(0), engine::delay(delay), fadeIn(0.3F)));
    card->run(sequence(engine::delay(delay), parallel(scaleTo(0.2F, scale), moveTo(seconds, place)),
                       callWith([this, cardId](Node& node) { onMoveCardFinish(static_cast<Sprite&>(node), cardId); })));
}

void XiToScene::showDealer(int playerNo)
{
    for (const Z708Player* seat : seats())
        if (Node* mark = decorationsOf(*seat).anchor().child("first"))
            mark->setVisible(seat->playerNumber == playerNo);
}

// The list is ordered by the players of the deal, while the cards fly in turn from the first
// receiver. With three players, starting at the second, the cards 1, 2 and 0 fly in that order.
// dealRound moves on once, after the loop, since a round puts its cards in the same slot on each
// seat.
void XiToScene::onNextDealCard(const RefPtr<XTDealCardModel>& round)
{
    if (round->getJustOneUserHaveCoin())
        onlyOneHasMoney = true;
    seats().stopAllTurnTimer();
    const int firstBidder = round->getFirstPlayerBid();
    const std::vector<int>& cards = round->listCard;
    after(static_cast<float>(cards.size()) * 0.5F, [this, firstBidder] { waitFinish(firstBidder); });

    float wait = 0;
    int receiver = round->getFirstPlayerGetCard();
    for (std::size_t card = 0; card < cards.size(); ++card) {
        if (card > 0)
            receiver = getNextPlayer(receiver);
        const Z708Player* seat = seatOf(receiver);
        const int index = getIndexPlayer(receiver); // the cards follow the players of the deal
        if (!seat || index < 0 || std::cmp_greater_equal(index, cards.size()))
            continue;
        flyCard(*seat, cards[index], dealRound,
                static_cast<float>(dealRound + static_cast<int>(card)) * 0.125F + 0.025F, kNextDealFlight, 0);
        if (PlayerRecord* record = records.find(receiver))
            record->cards.push_back(cards[index]);
        wait += kNextDealFlight;
    }
    ++dealRound;
    after(wait, [this, firstBidder] { finishNextDeal(firstBidder); });
}

// Relies on dealtPlayers() listing ascending numbers: the first larger number is taken, and past
// the end the turn wraps to the first player present. With 1, 3 and 4, the player after 3 is 4 and
// the one after 4 is 1. Players who are not in the room are passed over, and if nobody is found
// the same number comes back.
int XiToScene::getNextPlayer(int playerNo) const
{
    const DealtPlayers players = dealtPlayers();
    std::optional<int> first;
    for (const RefPtr<XTUserInfoModel>& player : players) {
        const Z708User* user = room() ? room()->getZ708UserByUserID(player->getUserID()) : nullptr;
        if (!user)
            continue;
        if (user->playerNumber > playerNo)
            return user->playerNumber;
        first = first.value_or(user->playerNumber);
    }
    return first.value_or(playerNo);
}

void XiToScene::waitFinish(int firstBidder)
{
    if (!onlyOneHasMoney) {
        if (firstBidder == ownPlayerNo())
            processButtonBid(NextAction::RaiseOrCheck);
        else
            disableButtonbid();
    }
    seats().startTurnTimerWithPlayerNo(firstBidder, turnTimeout());
}

void XiToScene::finishNextDeal(int firstBidder)
{
    showDealer(firstBidder);
    const int own = ownPlayerNo();
    const bool ownSeatPlays = own > 0 && seats().bottom().playerNumber == own && getIndexPlayer(own) >= 0;
    // The match may end before this delayed call runs; onEndMatch has then cleared playingFlag,
    // and the button it hid stays hidden.
    if (playingFlag && !flipped_ && isPlayer() && ownSeatPlays)
        layout().get("Panel_Board/Button_FlipCard")->setVisible(true);
}

void XiToScene::flipCard()
{
    sendToServer(XiToMessageFactory::getMessageFlipCard());
    layout().get("Panel_Board/Button_FlipCard")->setVisible(false);
    // Kept until the next deal, so that finishNextDeal does not offer the button again in a later
    // round.
    flipped_ = true;
}

// The end of a match

bool XiToScene::checkGiveUp(long long userId) const
{
    return std::ranges::none_of(dealtPlayers(), [userId](const auto& player) { return player->getUserID() == userId; });
}

void XiToScene::onEndMatch(const RefPtr<XTEndMatchModel>& result)
{
    matchEnded = true;
    // What was recorded during play gives way to the server's final hands; a player without a row
    // in the result is left with no cards.
    for (PlayerRecord& record : records)
        record.cards.clear();
    for (const RefPtr<XTItemEndMatchModel>& row : result->getItemMatch())
        if (PlayerRecord* record = records.find(row->getPlayerNo()))
            record->cards = row->listCard;
    playingFlag = false;
    layout().get("Panel_Board/Button_FlipCard")->setVisible(false);
    standUpIfAsked();
    sendToServer(BettingMessageFactory::getMessageSendExtCommandRequest());
    sendToServer(BettingMessageFactory::getMessageSendKichBackList());
    seats().stopAllTurnTimer();
    disableButtonbid();

    const long long winner = result->getWinner();
    for (const RefPtr<XTItemEndMatchModel>& row : result->getItemMatch()) {
        const Z708Player* seat = seatOf(row->getPlayerNo());
        if (!seat)
            continue; // a player without a seat shows nothing, not even the gold
        showHand(*row, *seat, winner);
        flyWinnings(*row, *seat, winner);
    }
    after(3, [this] { resetPhinh(); });

    resultRows.clear();
    for (const RefPtr<XTItemEndMatchModel>& row : result->getItemMatch())
        resultRows.push_back({row->getID(), row->getName(), row->getGoldWinLose(), row->getInfo()});
    if (app().isShowEndMatch)
        showResult(ZOrder::Dialog - 1);
    after(2, [this] { runCountDown(); });
}

// The order of the steps matters: the name of the hand, the face of the hidden card, the dimming
// of the panel, then the relighting of the cards that count. The hidden card must have its tag
// before the last step, which looks cards up by tag.
void XiToScene::showHand(const XTItemEndMatchModel& row, const Z708Player& seat, long long winner)
{
    BettingSeat& decorations = decorationsOf(seat);
    Node& panel = decorations.cardPanel();
    const float scale = cardScale(seat);
    const bool own = seat.seatIndex == 0;
    const int type = row.getWinType();
    if (type != kNotNamed) {
        Vec2 place = type == kGaveUp ? panel.position() : panel.position() + Vec2(-25, -scale * panel.height());
        const bool shown = type < kNotNamed && row.listCard.size() >= kHandSize && !checkGiveUp(row.getID());
        if (shown && !(type == kGaveUp && row.getID() == row.getWinner())) {
            if (type != kGaveUp)
                place.y -= 10;
            if (type == 1)
                place.y += own ? 6 : -6;
            // Adds to the shift of -10 above: the name of rank 9 ends up 12 higher on the own seat
            // and 33 lower on another.
            if (type == 9)
                place.y += own ? 22 : -23;
            auto* name = decorations.anchor().add<SkeletalAnimation>({.z = 100, .name = "text", .visible = false},
                                                                     fmt::format("res/xito/spine/{}.json", type),
                                                                     fmt::format("res/xito/spine/{}.atlas", type));
            // The name begins at its place and runs over the cards it names: centred there, it would reach over the
            // seat's plate on the left.
            name->setPosition(place + Vec2(name->dataSize().width / 2, 0));
            name->after(1, [name] {
                name->setVisible(true);
                name->loop("animation");
            });
        }
        // The range check keeps the index inside the nine sounds: rank 8 reads entry 7 and gives
        // "xito/tuqui_nam" when voice_ is 1.
        if (isOwnUser(row.getID()) && type >= 1 && type <= 9)
            playSound(fmt::format("xito/{}_{}", kHandSounds[type - 1], voice_ == 1 ? "nam" : "nu"));
    }

    if (row.getSecretCard() != -1)
        if (auto* hidden = panel.child<Sprite>("secretCard")) {
            hidden->setPicture(Card::aceHighFrame(row.getSecretCard()));
            hidden->setTag(row.getSecretCard());
        }
    for (const RefPtr<Node>& card : panel.children())
        if (card->name() != "text")
            card->run(tintTo(0.3F, {169, 169, 169}));
    if (row.listCard.size() == kHandSize && type != kGaveUp) {
        // The delay of 0.3 s lets the dimming end first; otherwise two tints would work on the
        // same card at once.
        for (const int id : madeCards(type, row.listCard))
            if (Node* card = panel.child(id))
                card->run(sequence(engine::delay(0.3F), parallel(tintTo(0.5F, colors::kWhite), moveBy(0.2F, {0, 10}))));
    } else {
        for (const int id : row.listCard)
            if (Node* card = panel.child(id)) {
                // Without the stop, the dimming started above would go on and darken the card
                // again.
                card->stopAllActions();
                card->setColor(colors::kWhite);
            }
    }

    const Z708User* user = seat.getUserInfo();
    if (user && user->id == winner) {
        constexpr float kWinY[] = {70, 65, 65, 65, 65};
        constexpr float kWinX[] = {65, 55, 60, 62, 65};
        // Seats beyond 4 share the last offsets and a negative index takes the first, so the
        // five-entry tables are not read out of range.
        const int index = std::clamp(seat.seatIndex, 0, 4);
        auto* win = panel.add<SkeletalAnimation>(
            {.at = {kWinX[index], panel.height() + kWinY[index]}, .name = "text", .visible = false},
            "res/xito/spine/win.json", "res/xito/spine/win.atlas");
        win->after(3, [win] {
            win->setVisible(true);
            win->play("animation");
        });
    }
}

// Hands the seat its gain or loss first and the server's final gold after it, so that the total is
// set last. Chips fly for a row that gained, and the winner's row is treated the same way even at
// a result of 0.
void XiToScene::flyWinnings(const XTItemEndMatchModel& row, const Z708Player& seat, long long winner)
{
    Z708Player& shown = const_cast<Z708Player&>(seat);
    const Z708User* user = seat.getUserInfo();
    shown.updateGold(text::toInt64(row.getGoldWinLose()), row.getID());
    if (user) // the final gold goes to the seat by its server position
        shown.setGold(text::toInt64(row.getGold()), user->seat);

    const bool isWinner = user && user->id == winner;
    if (row.getGoldWinLose() > 0 || (row.getGoldWinLose() == 0 && isWinner)) {
        if (isOwnUser(winner))
            playSound("lieng_poker/Thang");
        else if (user && isOwnUser(user->id))
            playSound("lieng_poker/thang_phinh");
        Node& board = *layout().get("Panel_Board");
        const Vec2 start = board.center() + Vec2(0, 70);
        const Vec2 target = board.toLocal(decorationsOf(seat).anchor().toWorld({}));
        const ChipCounts counts = calPhinh(row.getGoldWinLose(), roomBet());
        for (int denomination = 0; denomination < std::ssize(counts); ++denomination)
            for (int chip = 1; chip <= counts[denomination]; ++chip) {
                Sprite* sprite = board.addChild(makeChip(denomination),
                                                {.at = start + Vec2(0, 3 * static_cast<float>(chip)), .z = 50});
                sprite->setName("groupto");
                // A chip waits unseen for 1.5 s, arrives at 2 s and is gone at 2.3 s. Each one
                // clears the pots as it sets off, which changes nothing after the first. The
                // flying chips share the pot chips' name but hang on the board, so the clearing
                // does not take them away.
                sprite->run(sequence(fadeOut(0), engine::delay(1.5F), fadeIn(0), call([this] { pots().clear(); }),
                                     moveTo(0.5F, target), engine::delay(0.3F), removeSelf()));
            }
    }
    if (user && isWinner && std::ranges::count(returnedBets, user->id) > 0) {
        const int playerNo = row.getPlayerNo();
        after(3, [this, playerNo] { returnCoin(playerNo, 3); });
    }
}

void XiToScene::resetXito()
{
    records.clear();
    playerNumbers.clear();
    departures.clear();
    pots().clear();
    for (const Z708Player* seat : seats()) {
        BettingSeat& decorations = decorationsOf(*seat);
        decorations.anchor().removeChildByName("text");
        decorations.clear();
    }
    closeResultBoard();
    removeJackpotWin();
    showDealer(-100);
}

// Coming back

void XiToScene::onReconnect(const RefPtr<XTReconnectModel>& snapshot)
{
    // Cards from before the cut must go first: the loops below add whole hands anew, and
    // addFoldMark removes no more than an earlier mark.
    for (const Z708Player* seat : seats())
        decorationsOf(*seat).cardPanel().removeAllChildren();
    disableButtonbid();
    const auto& players = snapshot->getListUser();
    updatePlayerNo(players);
    playingFlag = true;
    // The bets from before the cut may have gone into the pots since; the snapshot's pots hold them all.
    resetPhinh();
    onGroupCoin(snapshot->getListGroupCoin());

    const RefPtr<XTPlayerReconnectModel>& own = snapshot->getMyPlayer();
    if (own) { // a spectator has no record of their own
        const int current = own->getCurrentPlayer();
        seats().startTurnTimerWithPlayerNo(current, turnTimeout());
        if (current == ownPlayerNo())
            processButtonBid(own->getNextAction());
    }

    // The snapshot lists each hand from its newest card.
    dealRound = 0;
    const std::size_t perPlayer = players.empty() ? 0 : players.front()->listDealCard.size();
    // Walking the index down lays the oldest card in slot 0. With three cards, index 2 gets slot 0
    // and index 0 gets slot 2, and dealRound ends at 3, the slot of the next open card.
    for (std::size_t index = perPlayer; index-- > 0;) {
        for (std::size_t entry = players.size(); entry-- > 0;) {
            const XTUserInfoModel& player = *players[entry];
            const Z708Player* seat = seatOf(player.getPlayerNo());
            if (!seat || index >= player.listDealCard.size())
                continue;
            // The own hand comes from the own record and the others' from the common list; where
            // the own record is too short, the listed card is used.
            const bool isOwn = own && isOwnUser(player.getUserID()) && index < own->listDealCard.size();
            const int id = isOwn ? own->listDealCard[index] : player.listDealCard[index];
            const float scale = cardScale(*seat);
            Node& panel = decorationsOf(*seat).cardPanel();
            // The tag lets showHand find the card by its id, and the name "secretCard" lets it
            // turn the hidden one over.
            auto* card = panel.add<Sprite>(
                {.scale = scale, .tag = id, .name = id == BettingSeat::kHiddenCard ? "secretCard" : "bai"},
                Card::aceHighFrame(id));
            card->setPosition(static_cast<float>(dealRound) * card->width() * scale / 2.8F, 25 * scale);
            if (PlayerRecord* record = records.find(player.getPlayerNo()))
                record->cards.push_back(id);
        }
        ++dealRound;
    }
    for (const RefPtr<XTUserInfoModel>& player : players) {
        playerNumbers.emplace(player->getUserID(), player->getPlayerNo());
        const Z708Player* seat = seatOf(player->getPlayerNo());
        PlayerRecord* record = records.find(player->getPlayerNo());
        if (seat && record && player->getStatus() == 1) {
            record->folded = true;
            addFoldMark(decorationsOf(*seat).cardPanel());
        }
    }
}
