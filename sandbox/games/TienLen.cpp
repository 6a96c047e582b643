/*
 * Adds this game's own rules to SheddingGame: the opening card, freezing those who never played,
 * seizing the turn with four pairs, and payment by places or by cards. A play leads to afterPlay,
 * which calls goOut once the hand is empty and conclude once the match is decided; a leaver gets
 * there through afterForfeit. conclude fills the open places, makes the payments that rest on them
 * and broadcasts the result. prepare resets the state of a single match, while offered_ is brought
 * up to date by afterTurnChange.
 */
#include "sandbox/games/TienLen.h"

#include <fmt/format.h>

#include <algorithm>

namespace sandbox {
namespace {

constexpr int kHandSize = 13;
constexpr int kCountCardsRule = 2;

// Prices, in bets.
constexpr int kLastToFirst = 2;
constexpr int kThirdToSecond = 1;
constexpr int kHeadToHead = 1;
constexpr int kFrozen = 4;
constexpr int kInstantWin = 4;
constexpr int kSpadeBonus = 2;
constexpr int kFullHandByCards = 2 * kHandSize;

bool areFourPairs(Cards cards)
{
    // Does not ask for consecutive ranks: 3-3-5-5-7-7-9-9 would pass. Its users therefore combine
    // it with mayPlay, which does.
    return cards.size() == 8 && cards.ranksWith(2) == 4;
}

} // namespace

TienLen::TienLen(Table& table) : SheddingGame(table, kHandSize, tienlen::mayPlay) {}

bool TienLen::countsCards() const
{
    return table_.settings().hasRule(kCountCardsRule);
}

int TienLen::instantWinOf(Cards hand) const
{
    return static_cast<int>(tienlen::instantWin(hand, openingMatch_));
}

int TienLen::strengthOf(int instantWin) const
{
    using Win = tienlen::InstantWin;
    // The enum's numbers do not follow strength, so the position in this list does: Dragon is
    // number 2 and gives 6, SixPairs is 3 and gives 3. Pass a real win, as None is not listed and
    // would come out above them all.
    constexpr std::array kFromWeakest = {Win::ThreePairsFromSpade,
                                         Win::FourThrees,
                                         Win::FourPairsFromSpade,
                                         Win::SixPairs,
                                         Win::FivePairsInRun,
                                         Win::FourTwos,
                                         Win::Dragon};
    return static_cast<int>(std::ranges::find(kFromWeakest, Win(instantWin)) - kFromWeakest.begin());
}

JsonObject TienLen::prepare(const Player& leader, bool instantWin)
{
    frozen_.clear();
    seizedBy_ = 0;
    wonWithSpade_ = false;
    // In the opening match the first play must include the leader's lowest card, which isLegal
    // checks. An empty set demands nothing.
    openingCard_ = openingMatch_ && !instantWin ? leader.hand.first(1) : Cards();
    return {{"pgf", instantWin ? 0 : leader.seat}, {"cfp", openingCard_.empty() ? -1 : openingCard_.lowest()}};
}

void TienLen::act(int seat, const JsonReader& request)
{
    if (static_cast<Cmd>(request["cmd"].asInt()) != Cmd::Seize)
        return SheddingGame::act(seat, request);
    // A request without a standing offer is dropped, so a late one cannot take the turn.
    if (!offered_.contains(seat))
        return;
    giveTurn(*playerAt(seat));
    table_.broadcast(move(Cmd::Seize, {{"pn", seat}}));
    afterTurnChange();
    // Has to be set last, because afterTurnChange resets it to 0.
    seizedBy_ = seat;
}

bool TienLen::isLegal(const Player& player, Cards cards) const
{
    // Whoever has passed or has seized the turn may lay four pairs and nothing else, and these
    // must still beat the pile.
    const bool outOfTurn = player.passed || player.seat == seizedBy_;
    return tienlen::mayPlay(cards, pile_) && cards.contains(openingCard_) && (!outOfTurn || areFourPairs(cards));
}

bool TienLen::mayReenter(const Player& player) const
{
    // On an empty pile any four pairs would be a legal lead, so without the first test a player
    // could re-enter with nothing to chop.
    return !pile_.empty() && std::ranges::any_of(playsOf(player.hand, pile_, tienlen::mayPlay), areFourPairs);
}

void TienLen::afterTurnChange()
{
    seizedBy_ = 0;
    // With turn_ null nobody qualifies, and standing offers are withdrawn. The cheap count of
    // paired ranks comes before mayReenter, which has playsOf generate the hand's plays.
    for (const Player& player : players_) {
        const bool offer = turn_ && &player != turn_ && &player != pileOwner_ && player.isActive() &&
                           !player.declined && player.hand.ranksWith(2) >= 4 && mayReenter(player);
        // insert and erase report whether anything changed, so a player is told when an offer
        // arises and when it lapses, but not again at each turn between.
        const bool changed = offer ? offered_.insert(player.seat).second : offered_.erase(player.seat) > 0;
        if (changed && player.user)
            player.user->send(move(Cmd::OfferSeize, {{"pn", player.seat}, {"iab", offer}}));
    }
}

void TienLen::snapshotSent(User& user) const
{
    // The offer stands until the turn moves on, and a table rebuilt from the snapshot shows no button of its own.
    if (user.inMatch && offered_.contains(user.seat))
        user.send(move(Cmd::OfferSeize, {{"pn", user.seat}, {"iab", true}}));
}

bool TienLen::afterPlay(Player& player, Cards cards)
{
    // The duty to lay the opening card ends with the first play.
    openingCard_ = {};
    if (!player.hand.empty())
        return true;
    goOut(player, cards);
    // By places the match goes on while more than one player is active; by cards the first to go
    // out ends it.
    if (countActive() > 1 && !countsCards())
        return true;
    conclude(player);
    return false;
}

void TienLen::goOut(Player& player, Cards lastPlay)
{
    // The hand just emptied is counted too, so the first to go out gets 1 and the next 2. The
    // cards must have left the hand before this call.
    player.place = static_cast<int>(std::ranges::count(players_, Cards(), &Player::hand));
    if (player.place == 1) {
        wonWithSpade_ = lastPlay == Cards::of(kThreeOfSpades);
        // Must run before the broadcast, since finishOf reads frozen_ to recognise a win over
        // everybody. A leaver who never played is frozen as well, but only active players are
        // given their place here.
        for (Player* other : playersAfter(player))
            if (!other->hasPlayed) {
                frozen_.insert(other->seat);
                if (other->isActive())
                    placeLast(*other);
            }
    }
    table_.broadcast(move(Cmd::Finished, finishEntry(player)));
    // If the match ends with this play, conclude reports the frozen players along with the rest.
    if (player.place == 1 && countActive() > 1 && !countsCards())
        for (const int seat : frozen_)
            table_.broadcast(move(Cmd::Finished, finishEntry(*playerAt(seat))));
}

bool TienLen::afterForfeit(Player& player)
{
    // Nobody else can lay the leaver's card, so keeping the demand would make isLegal refuse every
    // further play.
    if (player.hand.contains(openingCard_))
        openingCard_ = {};
    offered_.erase(player.seat);
    if (countActive() > 1)
        return true;
    conclude(player);
    return false;
}

void TienLen::conclude(const Player& from)
{
    // The payments look players up by place, so each place must be filled before them.
    placeByCardsLeft(from);
    countsCards() ? payByCards() : payByPlaces();
    Player& winner = playerPlaced(1);
    JsonArray seats, types, places;
    for (Player& player : players_) {
        // The bonus comes on top of the payment by places or cards.
        if (wonWithSpade_ && &player != &winner)
            pay(player, winner, kSpadeBonus);
        seats.add(player.seat);
        types.add(finishOf(player));
        places.add(player.place);
    }
    table_.broadcast(move(Cmd::Places, {{"pn", seats}, {"ty", types}, {"fr", places}}));
    finish();
    afterTurnChange();
}

void TienLen::payByPlaces()
{
    std::vector<Player*> order;
    for (int place = 1; place <= std::ssize(players_); ++place) {
        Player& player = playerPlaced(place);
        if (frozen_.contains(player.seat))
            pay(player, playerPlaced(1), kFrozen + chopPrice(player.hand));
        else
            order.push_back(&player);
    }
    // Of four in order the last pays the first 2 and the third pays the second 1. Of three only
    // the last pays for its place, and of two the price is 1. One alone means that the others were
    // frozen and have paid above.
    if (order.size() > 1)
        pay(*order.back(), *order.front(), order.size() == 2 ? kHeadToHead : kLastToFirst);
    if (order.size() == 4)
        pay(*order[2], *order[1], kThirdToSecond);
    // Whoever is left holding twos or bombs pays the player just above; the one who outlasted a leaver does not.
    for (std::size_t i = 1; i < order.size(); ++i)
        if (i + 1 == order.size() || !order[i]->user)
            pay(*order[i], *order[i - 1], chopPrice(order[i]->hand));
}

void TienLen::payByCards()
{
    Player& winner = playerPlaced(1);
    // Five cards left cost 5 bets plus the chop price. A frozen player pays 26, double the 13
    // cards in hand.
    for (Player& player : players_)
        if (&player != &winner)
            pay(player, winner,
                (frozen_.contains(player.seat) ? kFullHandByCards : player.hand.size()) + chopPrice(player.hand));
}

void TienLen::payInstantWin(Player& winner)
{
    for (Player& player : players_)
        if (&player != &winner)
            pay(player, winner, countsCards() ? kFullHandByCards : kInstantWin);
}

TienLen::Player& TienLen::playerPlaced(int place)
{
    // Somebody must hold this place; there is no result for a vacant one.
    return *std::ranges::find(players_, place, &Player::place);
}

TienLen::Finish TienLen::finishOf(const Player& player) const
{
    // The order settles overlaps: a winner who froze everybody and went out on the three of spades
    // is shown as ThreeOfSpades. With four players FrozeAll takes three frozen ones.
    if (frozen_.contains(player.seat))
        return Finish::Frozen;
    if (player.place == 1 && wonWithSpade_)
        return Finish::ThreeOfSpades;
    if (player.place == 1 && frozen_.size() + 1 == players_.size())
        return Finish::FrozeAll;
    return countsCards() ? Finish::Counted : Finish::Plain;
}

JsonObject TienLen::finishEntry(const Player& player) const
{
    // The last cards went out with the play event; the client would lay them a second time.
    return {{"pn", player.seat}, {"ty", finishOf(player)}, {"fr", player.place}, {"lc", JsonArray{}}};
}

std::string TienLen::record(const Player& player) const
{
    const bool won = player.place == 1;
    // In this and the next two values -1 marks a player who lost by the event, 0 that it does not
    // apply, and a positive number the winner.
    const int instant = !instantWinner_ ? 0 : won ? player.instantWin : -1;
    const int thirteen = frozen_.contains(player.seat) ? -1 : won && !frozen_.empty();
    const int spade = !wonWithSpade_ ? 0 : won ? 1 : -1;
    // After an instant win the winner still holds cards, which must not be recorded as a burden.
    const tienlen::Burden held = tienlen::Burden::of(won ? Cards() : player.hand);
    return fmt::format("{},0,{},{},{},{},{},{},{},{},{},{},{}", player.account->id, cardText(player.hand, ":"), instant,
                       thirteen, spade, held.blackTwos + held.redTwos, held.threePairs, held.fours, held.fourPairs,
                       player.seat, player.place, player.hand.size());
}

JsonObject TienLen::snapshot(const User& user) const
{
    // The client reads "dl" as "no match is running".
    JsonObject state{{"isp", user.isSeated()}, {"dl", !table_.isPlaying()}};
    if (!table_.isPlaying())
        return state.add("DataResult", lastResult_);

    JsonArray finished;
    // After an instant win the list is left empty, although there are players who are no longer
    // active.
    for (const Player& player : players_)
        if (player.user && !player.isActive() && !instantWinner_)
            finished.add(finishEntry(player));
    // inMatch is tested before playerAt is dereferenced, because a user who only watches has no
    // player.
    JsonObject match{{"upi", seatList(&user)},
                     {"cp", turn_ ? turn_->seat : 0},
                     {"tor", timer_.remaining().count()},
                     {"ier", pile_.empty()},
                     {"iir", user.inMatch && !playerAt(user.seat)->passed},
                     {"rs", finished}};
    if (!pile_.empty()) // an empty text would read as the three of spades
        match.append({{"pn", pileOwner_->seat}, {"lc", cardText(pile_, ",")}});
    return state.add("mt", match);
}

} // namespace sandbox
