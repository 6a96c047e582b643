/*
 * Keeps the cards, bets and chips of a betting table in step with who sits where. `useLayout` has
 * to run before `placeSeat`, which pairs a seat with a `BettingSeat` that later calls reach by
 * screen index. Drawing has two sources: the dealt players, read through the callbacks that
 * `listenToBettingGame` sets, and `records`, which goes by player number and so outlasts a turn of
 * the table. When the own user comes or goes, `redrawTable` wipes the seats and draws them again
 * from `records`.
 */
#include "ui/tables/common/BettingTableScene.h"

#include "ui/tables/common/Chips.h"

namespace {

constexpr int kFolded = 1;
constexpr const char* kBuyInButton = "Button_ChangeGold";

/// The hidden cards, and then each of the others once.
std::vector<int> hiddenFirst(const std::vector<int>& cards)
{
    // With 52 as the hidden card, {7, 52, 52, 7} becomes {52, 52, 7}: the loop passes over the
    // 52s, already counted in, and over the second 7.
    std::vector<int> ordered(std::ranges::count(cards, BettingSeat::kHiddenCard), BettingSeat::kHiddenCard);
    for (const int card : cards)
        if (std::ranges::count(ordered, card) == 0)
            ordered.push_back(card);
    return ordered;
}

} // namespace

BettingTableScene::BettingTableScene(int sceneId, SeatedTableStyle style, BettingSeatStyle seatStyle)
    : SeatedTableScene(sceneId, style), records(GameId::seatsAt(style.frame.gameId)), style_(std::move(seatStyle))
{}

void BettingTableScene::useLayout(Layout* layout)
{
    layout_ = layout;
    useStartButton(layout->get<Button>("Button_DealCard"), layout->get("Button_DealCard/Sprite"));
}

// Seats have to be placed in the order of their screen index, from 0, because decorations are
// appended here and later looked up by that index.
void BettingTableScene::placeSeat(Z708Player& seat)
{
    const std::string path = fmt::format("Node_Player_{}", seat.seatIndex + 1);
    Node* anchor = layout_->get(path);
    decorations_.emplace_back(*anchor, *layout_->get(path + "/Panel_Card"), seat.seatIndex, style_);
    anchor->addChild(&seat, {.at = Vec2() - seat.center(), .z = 3});
}

void BettingTableScene::placeJackpotWin(SkeletalAnimation& effect)
{
    Node& panel = decorations_.front().cardPanel();
    panel.addChild(&effect, {.at = panel.center()});
}

// Matches on the number that the room holds for the user, not on the one in the dealt entry, so a
// dealt player whom the room no longer knows is passed over. Without a room the result is -1.
int BettingTableScene::getIndexPlayer(int playerNo) const
{
    const DealtPlayers players = dealtPlayers_();
    for (int index = 0; room() && index < std::ssize(players); ++index) {
        const Z708User* user = room()->getZ708UserByUserID(players[index]->getUserID());
        if (user && user->playerNumber == playerNo)
            return index;
    }
    return -1;
}

int BettingTableScene::dropDealtPlayerNo(int playerNo)
{
    return dropDealtPlayers_([playerNo](const XTUserInfoModel& player) { return player.getPlayerNo() == playerNo; });
}

int BettingTableScene::dropDealtUser(long long userId)
{
    return dropDealtPlayers_([userId](const XTUserInfoModel& player) { return player.getUserID() == userId; });
}

Z708User* BettingTableScene::getUserWithPNo(int playerNo) const
{
    // An index of 0 or more proves that there is a room, so `room()` needs no check of its own
    // here.
    const int index = getIndexPlayer(playerNo);
    return index < 0 ? nullptr : room()->getZ708UserByUserID(dealtPlayers_()[index]->getUserID());
}

// Outside a match, the own user's first call after a match's end uses up `matchEnded` and only
// stores the id; the next call shows the button at once.
void BettingTableScene::onDealerUser(long long userId)
{
    if (userId != ownUserId() || playingFlag)
        startButton().setVisible(false);
    else if (std::exchange(matchEnded, false))
        nextDealerId = userId; // the button waits until the result has been shown
    else
        startButton().setVisible(true);
}

void BettingTableScene::onTimerTurnCompleted()
{
    logs::debug("het gio");
    SeatedTableScene::onTimerTurnCompleted();
}

void BettingTableScene::showSnapshot(const DealtPlayers& players)
{
    updatePlayerNo(players);
    // `players` must not be the manager's own list, since dropping a folded player erases from
    // that list during the loop.
    for (const RefPtr<XTUserInfoModel>& player : players) {
        const bool folded = player->getStatus() == kFolded;
        if (folded)
            dropDealtUser(player->getUserID());
        const Z708Player* seat = seats().getHUDPlayerWithPlayerNo(player->getPlayerNo());
        if (!seat)
            continue;

        const std::vector<int> cards = hiddenFirst(player->listDealCard);
        if (style_.hidesHands)
            layHiddenHand(*seat);
        else
            layOpenHand(*seat, cards);
        // Only players still in set `dealRound`, as a folded hand may have stopped growing
        // earlier. The cards {52, 5, 9} make it 3.
        if (folded)
            decorationsOf(*seat).showFoldMark();
        else
            dealRound = static_cast<int>(cards.size());
    }
    seats().showStatusLabels();
}

// Users who come and go

void BettingTableScene::onSeatsFilled()
{
    if (style_.movesBottomSeat)
        updatePositionPlayerMain();
}

void BettingTableScene::updatePositionPlayerMain()
{
    constexpr int kTopSeat = 3;
    BettingSeat& bottom = decorations_.front();
    bottom.anchor().setX(isPlayer() ? 370 : decorations_.at(kTopSeat).anchor().x());
    bottom.moveBet(isPlayer() ? style_.betPlaces.front() : Vec2(90, 80));
}

void BettingTableScene::onUserCame(const Z708User& user)
{
    dropIdleChips();
    if (user.id != ownUserId())
        return;
    layout_->get(kBuyInButton)->setVisible(isPlayer());
    decorations_.front().raisePotMarks(isPlayer() ? style_.ownPotMarkRaise : style_.potMarkOffset.y);
    redrawTable(true);
}

void BettingTableScene::onNewUserExitRoom(const Z708User& user)
{
    // A user without an entry in `playerNumbers` leaves no departure. The seat is looked up before
    // the base method handles the exit.
    const auto dealt = playerNumbers.find(user.id);
    if (const Z708Player* seat =
            dealt == playerNumbers.end() ? nullptr : seats().getHUDPlayerWithPlayerNo(dealt->second)) {
        departures.push_back({seat->seatIndex, dealt->second});
        if (playingFlag && canShowFold())
            decorationsOf(*seat).showFoldMark();
    }
    SeatedTableScene::onNewUserExitRoom(user);
}

void BettingTableScene::onUserWent(const Z708User& user)
{
    dropIdleChips();
    if (user.id != ownUserId())
        return;
    layout_->get(kBuyInButton)->setVisible(false);
    layout_->get("Button_FlipCard")->setVisible(false);
    redrawTable(false);
}

void BettingTableScene::onBecamePlayer(const Z708User& user)
{
    if (user.id == ownUserId() && style_.hidesHands)
        hideHandsAgain();
}

void BettingTableScene::onBecameSpectator(const Z708User& user)
{
    dropDealtUser(user.id);
    // Who stands up takes the table gold away: sitting down again brings none until the server says so.
    if (Z708User* stood = room() ? room()->getZ708UserByUserID(static_cast<int>(user.id)) : nullptr)
        stood->tableGold = 0;
    if (user.id == ownUserId() && style_.hidesHands)
        hideHandsAgain();
}

void BettingTableScene::dropIdleChips()
{
    if (playingFlag)
        return;
    for (PlayerRecord& record : records) {
        if (style_.removesIdleChips)
            for (const RefPtr<Node>& chip : record.chips)
                chip->removeFromParent();
        record.chips.clear();
    }
}

// Drawing from the records

void BettingTableScene::redrawTable(bool withBets)
{
    seats().stopAllTurnTimer();
    for (const Z708Player* seat : seats()) {
        // Clearing comes before the lookup, so that a seat whose number has no record ends up
        // empty instead of keeping another player's cards.
        decorationsOf(*seat).clear();
        PlayerRecord* record = records.find(seat->playerNumber);
        if (!record)
            continue;
        if (withBets && record->tableBet > 0)
            redrawBet(decorationsOf(*seat), *record);
        redrawCards(*seat, *record);
    }
}

void BettingTableScene::redrawBet(BettingSeat& decorations, PlayerRecord& record)
{
    decorations.showBet(record.tableBet);
    record.chips.clear();
    // With a room bet of 100 the unit is 10, and a bet of 730 gives seven chips of denomination 2
    // and three of denomination 0. The three take heights 0 to 2 and the seven 3 to 9, as the
    // height is the number of chips recorded so far. Without a room there are no chips, only the
    // label.
    const ChipCounts counts = calPhinh(record.tableBet, room() ? room()->getCoinBet() : 0);
    for (int denomination = 0; denomination < std::ssize(counts); ++denomination)
        for (int chip = 0; chip < counts[denomination]; ++chip)
            record.chips.emplace_back(decorations.stackChip(denomination, static_cast<int>(record.chips.size())));
}

void BettingTableScene::redrawCards(const Z708Player& seat, const PlayerRecord& record)
{
    // In an open hand, index 0 goes to slot 1 at z 0 and index 1 to slot 0 at z -1; from index 2
    // on, slot and index agree. A lone first card therefore already leaves slot 0 free.
    BettingSeat& decorations = decorationsOf(seat);
    for (int index = 0; index < std::ssize(record.cards); ++index) {
        // Of an open hand, the second card dealt is the hidden one, and lies under the first.
        const int slot = !style_.hidesHands && index < 2 ? 1 - index : index;
        decorations.layCard(record.cards[index], slot, fanOf(seat))->setZ(slot < index ? -1 : 0);
    }
    if (record.folded && canShowFold())
        decorations.showFoldMark();
}

// Expects the order that `hiddenFirst` makes: the hidden card then lands in slot 0, where
// `redrawCards` also puts it.
void BettingTableScene::layOpenHand(const Z708Player& seat, const std::vector<int>& cards)
{
    BettingSeat& decorations = decorationsOf(seat);
    decorations.cardPanel().removeAllChildren();
    for (int slot = 0; slot < std::ssize(cards); ++slot)
        decorations.layCard(cards[slot], slot, fanOf(seat));
}

void BettingTableScene::layHiddenHand(const Z708Player& seat)
{
    constexpr int kHandSize = 3;
    BettingSeat& decorations = decorationsOf(seat);
    decorations.cardPanel().removeAllChildren();
    decorations.offsetCardPanel(&seat == getMainPlayer() ? Vec2() : style_.hiddenHandOffsets.at(seat.seatIndex));
    for (int slot = 0; slot < kHandSize; ++slot)
        decorations.layCard(BettingSeat::kHiddenCard, slot, {.scale = 0.4F})->setName("bai");
}

void BettingTableScene::hideHandsAgain()
{
    // After a match's end the panels still go back to their home places, but no new backs are laid
    // over the hands.
    for (const Z708Player* seat : seats()) {
        decorationsOf(*seat).cardPanel().removeChildByName("text");
        decorationsOf(*seat).offsetCardPanel({});
        if (!matchEnded && seat->playerNumber > 0)
            layHiddenHand(*seat);
    }
}

const CardFan& BettingTableScene::fanOf(const Z708Player& seat) const
{
    // Seat 0 gets the large fan even for a spectator when hands are open; when they are hidden,
    // only a player gets it.
    const bool large = seat.seatIndex == 0 && (isPlayer() || !style_.hidesHands);
    return large ? style_.ownCards : style_.otherCards;
}
