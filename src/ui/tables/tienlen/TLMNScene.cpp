/*
 * Runs the Tien Len rules on top of the shared shedding table, turning server messages into turns,
 * hints, effects and results. A raised selection is checked here first and sent if it passes; the
 * server's reply comes back through the message handlers. Every finish, whether from a single
 * message, a list, an instant win or a snapshot, goes through one recording step that drops
 * repeats and then draws it. The recorded finishes and the last result are kept so that the
 * effects can be drawn again silently, until the match is forgotten.
 */
#include "ui/tables/tienlen/TLMNScene.h"

#include "games/rules/SheddingPlays.h"
#include "ui/tables/common/CardTableStyles.h"

namespace {

constexpr const char* kHintName = "textFirst";
constexpr int kHintZ = 1000;

/// The finish types that are not an instant win.
enum FinishType {
    // Enumerators without a value count on from the one before: kPaysForAll is -4, kNeverPlayed is
    // -2, kPlaced is -1 and kOutOnThreeOfSpades is 14.
    kPaysForAllAgain = -5,
    kPaysForAll,
    kNeverPlayedAgain,
    kNeverPlayed,
    kPlaced,
    kPlacedAgain = 10,
    kNobodyElsePlayed = 13,
    kOutOnThreeOfSpades,
};

// Places and unknown types give nullopt. showEffect() handles places before it asks, so an unknown
// type draws nothing.
std::optional<Outcome> outcomeOf(int type)
{
    using namespace TLMNRules;
    using Outcomes::instantWin;
    switch (type) {
    case kPaysForAll:
    case kPaysForAllAgain: return Outcomes::kPaysForAll;
    case kNeverPlayed:
    case kNeverPlayedAgain: return Outcomes::kNeverPlayed;
    case kFourTwos:
    case kFourTwosAgain: return instantWin("tuquy2");
    case kDragon:
    case kDragonAgain: return instantWin("sanhrong");
    case kSixPairs:
    case kSixPairsAgain: return instantWin("6doi");
    case kFivePairRun:
    case kFivePairRunAgain: return instantWin("5doithong");
    case kFourThrees: return instantWin("tuquy3");
    case kThreePairRunFromSpade: return instantWin("3doithongco3bich");
    case kFourPairRunFromSpade: return instantWin("4doithongco3bich");
    case kNobodyElsePlayed: return Outcome{"toi13la", Outcomes::kFirstPlaceSound};
    case kOutOnThreeOfSpades: return Outcome{"toi3b", "tienlen/thang3bich"};
    default: return std::nullopt;
    }
}

void appendCardCount(ItemEndMatchModel& row)
{
    // Changes the row itself, so a second call would append the count twice. With notes "A" and 5
    // cards the text becomes "A | 5 " and the translated word.
    const std::string notes = row.getInfo();
    row.setInfo(fmt::format("{}{} {} {}", notes, notes.empty() ? "" : " |", row.getCardLenght(), tr("nameCARD")));
}

CardIds cardsOfUser(const std::vector<RefPtr<UserInfoModel>>& players, long long userId)
{
    for (const RefPtr<UserInfoModel>& player : players)
        if (player->getUserID() == userId)
            return player->getListCard();
    // A user missing from the list gets an empty hand.
    return {};
}

} // namespace

TLMNScene::TLMNScene(int sceneId) : SheddingTableScene(sceneId, CardTableStyles::tienLen(), SheddingStyle::tienLen()) {}

void TLMNScene::layOutTable()
{
    listenToGame(TLMNMessageManager::getInstance(), this);
    addTable(titlePicture());
}

void TLMNScene::addControls()
{
    SheddingTableScene::addControls();
    hand().onCardTapped = [this](int id) { onCardTapped(id); };
}

const char* TLMNScene::titlePicture() const
{
    return countsCards() ? "TenGame/txt_TienLenDemLa.png" : "TenGame/txt_TLMN.png";
}

void TLMNScene::onConfirmStart(const RefPtr<ConfirmStartModel>& settings)
{
    SheddingTableScene::onConfirmStart(settings);
    // The picture depends on a room rule that is read afresh on each call, so it is chosen again
    // once the base class has handled the settings.
    setTitle(titlePicture());
}

void TLMNScene::forgetMatch()
{
    // smartArmed_ is left alone here because onTurnGiven() sets it with every turn. A null result_
    // makes highlightInstantWins() return at once.
    removeHint();
    firstCard_ = kEmptySlot;
    freePlay_ = false;
    badgesAllowed_ = true;
    finishes_.clear();
    penalised_.clear();
    result_ = nullptr;
}

void TLMNScene::onChiaBai(const RefPtr<ChiaBaiModel>& deal)
{
    SheddingTableScene::onChiaBai(deal);
    setTitle(titlePicture());
    if (isOwnPlayerNo(deal->getFirstPlayer()))
        firstCard_ = deal->getCardFirstPlay();
    giveTurn(deal->getFirstPlayer(), true, turnTimeout());
}

// The own turn

void TLMNScene::onTurnGiven(bool own)
{
    // Somebody else's turn disarms the choice, so cards tapped while waiting do not raise others.
    smartArmed_ = own;
    if (own)
        hand().adoptSelection();
}

void TLMNScene::onCardTapped(int id)
{
    if (id == firstCard_)
        removeHint();
    if (!smartArmed_)
        return;
    // The choice is used up once it raises a card. An empty suggestion leaves it armed for the
    // next tap.
    for (const int slot : TLMNRules::smartChooseCard(hand().myCards(), hand().selectedOrder(), tableCards())) {
        hand().raise(slot);
        smartArmed_ = false;
    }
}

void TLMNScene::onBtnFightCardClicked()
{
    const CardIds selection = hand().selectedCards();
    // The duty applies while the required card is found in the hand, and it is checked before
    // freePlay_, so an inherited lead does not lift it.
    if (CardSprite* required = hand().card(firstCard_); required && !checkExist(selection, firstCard_))
        return showTextInFirstGame(*required);
    removeHint();
    if (freePlay_ || TLMNRules::checkConditionFight(selection, tableCards()))
        return sendPlay(seats().bottom().secondId);
    // A selection that breaks the rules is lowered here and never reaches the server.
    hand().lowerAll();
    showRefusalHint();
}

void TLMNScene::showTextInFirstGame(CardSprite& card)
{
    // The label is anchored at its right end. For a card at (200, 100), 80 wide and 110 high, that
    // end lies at (160, 260).
    showHint("title_first_game", card.position() + Vec2(-card.width() / 2, card.height() + 50));
    // The frame must come after showHint(), which calls removeHint() and would take a new frame
    // away again.
    firstCardFrame_ = card.addFrame("border_card.png");
}

void TLMNScene::showRefusalHint()
{
    showHint("title_card_incorrect", {900, 300});
}

void TLMNScene::showHint(const char* textKey, Vec2 rightEnd)
{
    removeHint();
    add<Label>({.at = rightEnd, .anchor = anchors::kRight, .z = kHintZ, .name = kHintName}, tr(textKey),
               TextStyle{.font = kBoldFont, .size = 26, .color = colors::kYellow});
}

void TLMNScene::removeHint()
{
    removeChildByName(kHintName);
    // The frame is held weakly and may already be gone, so removeHint() can be called at any time,
    // even with no hint showing.
    if (firstCardFrame_)
        firstCardFrame_->removeFromParent();
}

// Plays and turns

void TLMNScene::onDownCards(const RefPtr<DownCardModel>& play)
{
    // Any reply to a play ends the free lead, even a refusal; after that, selections are checked
    // locally again.
    freePlay_ = false;
    if (play->isRefused()) {
        handleRefusal(*play);
        return showRefusalHint();
    }
    // Reached for accepted plays only: a refusal has returned above and leaves the duty to play
    // the opening card in place.
    firstCard_ = kEmptySlot;
    removeHint();
    handlePlay(*play);
}

void TLMNScene::onNextPlayer(const RefPtr<NextPlayerModel>& turn)
{
    SheddingTableScene::onNextPlayer(turn);
    // freePlay_ changes only when the turn was inherited by a seated player, and becomes true only
    // if that is the own player.
    if (const Z708Player* heir = seatOf(turn->getPlayerNo()); heir && turn->getinheritanceNo() == heir->playerNumber) {
        effects().showInheritMark(*heir);
        freePlay_ = isOwnPlayerNo(heir->playerNumber);
    }
}

void TLMNScene::onLayLuot(int playerNo)
{
    giveTurn(playerNo, false, turnTimeout());
}

// Places and special hands

void TLMNScene::onUserFinish(const RefPtr<UserFinishModel>& finish)
{
    logs::debug("onUserFinish");
    if (!seatOf(finish->getPlayerNo()))
        return;
    dropFan(finish->getPlayerNo());
    noteFinish({finish->getPlayerNo(), finish->getFinishRank(), finish->getFinishType()});
    playDownCards(finish->getPlayerNo(), finish->getListCard());
    // The own cards were laid when they were sent. This message confirms them, so that they are
    // not taken back.
    if (isOwnPlayerNo(finish->getPlayerNo()))
        hand().confirmPlay();
}

void TLMNScene::onListUserFinish(const RefPtr<ListUserFinishModel>& order)
{
    logs::debug("onListUserFinish");
    // The three lists are parallel: one index describes one player, so the ranks and types must be
    // at least as long as the player numbers.
    for (std::size_t i = 0; i < order->getListPlayerNo().size(); ++i) {
        const Finish finish{order->getListPlayerNo()[i], order->getListRank()[i], order->getListType()[i]};
        dropFan(finish.playerNo);
        noteFinish(finish);
        // Duplicates here change nothing, as the list is only tested for being empty or for
        // holding a number.
        if (finish.type < 0 && seatOf(finish.playerNo))
            penalised_.push_back(finish.playerNo);
    }
}

void TLMNScene::onAutoWin(const RefPtr<AutoWinModel>& win)
{
    logs::debug("onAutoWin");
    // Badges are switched off before the winners are noted. Rank 0 is a filler, since special
    // hands are drawn from their type alone; a winner named twice with the same type is dropped by
    // noteFinish().
    badgesAllowed_ = false;
    effects().removeBadges();
    noteFinish({win->getPlayerNo(), 0, win->getAutoWinType()});
    for (const RefPtr<UserWinModel>& winner : win->getListUser())
        noteFinish({winner->getPlayerNo(), 0, winner->getAutoWinType()});
}

void TLMNScene::noteFinish(const Finish& finish)
{
    // All three fields must match, so a player who returns with another rank or type is recorded
    // and shown again.
    if (std::ranges::find(finishes_, finish) != finishes_.end())
        return; // the finishing order repeats those who went out earlier
    // Recorded even when the seat is empty, so that redrawEffects() can show it once somebody sits
    // there.
    finishes_.push_back(finish);
    showEffect(finish, true);
}

void TLMNScene::showEffect(const Finish& finish, bool announced)
{
    const Z708Player* seat = seatOf(finish.playerNo);
    if (!seat)
        return;
    logs::debug("show effect {}", finish.type);
    if (finish.type == kPlaced || finish.type == kPlacedAgain) {
        effects().showPlace(*seat, finish.rank, announced);
    } else if (const std::optional<Outcome> outcome = outcomeOf(finish.type)) {
        // One special outcome stops the card count badges for the whole table, not just for this
        // seat.
        badgesAllowed_ = false;
        effects().showOutcome(*seat, *outcome, announced);
    }
}

void TLMNScene::redrawEffects()
{
    for (const Finish& finish : finishes_)
        showEffect(finish, false);
    highlightInstantWins();
}

// The end of a match

void TLMNScene::onRemainsShown(const Z708Player& seat, int count)
{
    if (badgesAllowed_ && !checkExist(penalised_, seat.playerNumber))
        effects().showDemLa(seat, count);
}

void TLMNScene::onEndMatch(const RefPtr<EndMatchModel>& result)
{
    const auto& rows = result->getItemMatch();
    // The counts must be in the rows before endMatch() receives them.
    if (countsCards())
        for (const RefPtr<ItemEndMatchModel>& row : rows)
            appendCardCount(*row);
    removeHint();
    endMatch(result->getDealerUser(), {rows.begin(), rows.end()});
    // highlightInstantWins() reads result_, so it has to be set first.
    result_ = result;
    highlightInstantWins();
    flyWinnings(rows);
}

void TLMNScene::highlightInstantWins()
{
    if (!result_)
        return;
    // The type of the win comes from the manager's list and the cards from the result row; a
    // player missing from either is not highlighted.
    const auto& winners = TLMNMessageManager::getInstance()->listUserAutoWin;
    for (const RefPtr<ItemEndMatchModel>& row : result_->getItemMatch()) {
        const Z708Player* seat = seats().getPlayerWithUserId(row->getID());
        if (!seat || row->getAutoWin() <= 0)
            continue;
        const auto win = std::ranges::find_if(winners, [seat](const RefPtr<UserWinModel>& winner) {
            return winner->getPlayerNo() == seat->playerNumber;
        });
        if (win != winners.end())
            highlightRemains(*seat, TLMNRules::getListCardAutoWin((*win)->getAutoWinType(), row->listCard));
    }
}

/// The rows are in the order of the places. Everybody pays the winner, unless four players settle in pairs.
void TLMNScene::flyWinnings(const std::vector<RefPtr<ItemEndMatchModel>>& rows)
{
    const auto seatAt = [&](std::size_t place) { return seatOf(rows[place]->getPlayerNo()); };
    // With a penalty and four rows, the fourth pays the first and the third pays the second. With
    // three rows, the second and third both pay the first. Empty seats are passed as null, which
    // flyCoins() ignores.
    if (penalised_.empty() || rows.size() < 4) {
        for (std::size_t loser = 1; loser < rows.size(); ++loser)
            flyCoins(seatAt(loser), seatAt(0));
    } else {
        flyCoins(seatAt(3), seatAt(0));
        flyCoins(seatAt(2), seatAt(1));
    }
}

// Coming back

void TLMNScene::onReconnect(const RefPtr<ReconnectModel>& snapshot)
{
    if (!snapshot->getIsPlayer())
        giveUpOwnSeat();

    // forgetMatch() clears firstCard_, so it is held here across restore(). It is put back only if
    // the own player must lead with a full hand, when no card has been played yet.
    const int firstCard = firstCard_;
    restore({.players = snapshot->getListUser(),
             .hand = snapshot->getIsPlayer() ? cardsOfUser(snapshot->getListUser(), ownUserId()) : CardIds(),
             .lastPlay = snapshot->getListCard(),
             .lastPlayerNo = snapshot->getPreviousUser(),
             .activePlayerNo = snapshot->getActiveUser(),
             .millisecondsLeft = snapshot->getTimeOut(),
             .roundEnded = snapshot->getIsEndRound(),
             .running = !snapshot->getIsDealer()}); // "dl" says that the table waits for a deal
    if (mustLead() && hand().count() == TLMNRules::kHandSize)
        firstCard_ = firstCard;
    for (const RefPtr<UserFinishModel>& finish : snapshot->getListResult()) {
        // Their last cards are not laid again: they would cover the play to beat.
        dropFan(finish->getPlayerNo());
        noteFinish({finish->getPlayerNo(), finish->getFinishRank(), finish->getFinishType()});
    }

    const auto& rows = snapshot->getListEndMatch();
    if (rows.empty())
        return;
    setResultRows({rows.begin(), rows.end()});
    // While a match is running the rows are only stored; the deal button and the result board wait
    // for the table to be idle.
    if (playingFlag)
        return;
    showBtnDealCard();
    if (app().isShowEndMatch)
        showResult(kRestoredResultBoardZ);
}

void TLMNScene::giveUpOwnSeat()
{
    if (Z708User* me = room() ? room()->getZ708UserByUserID(static_cast<int>(ownUserId())) : nullptr) {
        // Number 0 marks an empty seat: isOwnPlayerNo() rejects it and seatOf() returns null for
        // it.
        me->playerNumber = me->seat = 0;
        updatePlayerSit();
    }
}
