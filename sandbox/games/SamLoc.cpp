/*
 * Adds the Sam declaration, the prices and the end of the match to the turns that SheddingGame
 * runs. open() waits for each seat's answer, and closeWindow() then gives the first turn to the
 * declarer or else the leader. From there the base class reports plays and departures to
 * afterPlay() and afterForfeit(), which return false once win() or failSam() has settled the
 * match. Both give out the places before finish(), because record() reads them later.
 */
#include "sandbox/games/SamLoc.h"

#include "sandbox/games/SheddingBot.h"

#include <fmt/format.h>

#include <algorithm>

namespace sandbox {
namespace {

using namespace std::chrono_literals;

constexpr int kHandSize = 10;
constexpr int kRichOrPoorRule = 1;
constexpr Millis kWindow = 13s;      // the client's prompt goes at its thirteenth tick
constexpr Millis kBeforePrompt = 2s; // and comes at its second
constexpr int kSamWinKind = 7;
constexpr int kLeadsToDareSam = 2;

// Prices, in bets.
constexpr int kSam = 20;
constexpr int kFullHand = 15;
constexpr int kTwoHeld = 5;
constexpr int kFourHeld = 10;
constexpr int kTwoChopped = 10;
constexpr int kFourChopped = 15;

int foursIn(Cards cards)
{
    // Twos are taken out first, so four twos are charged as twos and not again as four of a kind.
    return (cards - cards.ofRank(kTwo)).ranksWith(4);
}

int priceOfHand(Cards hand)
{
    // An untouched hand costs 15 instead of 10: ten cards with one two cost 15 + 5 = 20 bets, four
    // cards with two twos 4 + 10 = 14.
    return (hand.size() == kHandSize ? kFullHand : hand.size()) + kTwoHeld * hand.count(kTwo) +
           kFourHeld * foursIn(hand);
}

} // namespace

SamLoc::SamLoc(Table& table) : SheddingGame(table, kHandSize, samloc::mayPlay) {}

int SamLoc::instantWinOf(Cards hand) const
{
    return static_cast<int>(samloc::instantWin(hand, table_.settings().hasRule(kRichOrPoorRule)));
}

int SamLoc::chopPrice(Cards cards) const
{
    return kTwoChopped * cards.count(kTwo) + kFourChopped * foursIn(cards);
}

JsonObject SamLoc::prepare(const Player&, bool)
{
    leader_ = declarer_ = careless_ = nullptr;
    return {{"pgf", 0}, {"cfp", -1}};
}

void SamLoc::open(Player& leader)
{
    leader_ = &leader;
    for (const Player& player : players_) {
        undecided_.insert(player.seat);
        table_.awaitMove(player.seat, kBeforePrompt);
    }
    timer_.start(kWindow, [this] { closeWindow(); });
}

void SamLoc::act(int seat, const JsonReader& request)
{
    if (static_cast<Cmd>(request["cmd"].asInt()) == Cmd::Sam)
        answerSam(*playerAt(seat), request["is"].asBool());
    else
        SheddingGame::act(seat, request);
}

std::optional<JsonObject> SamLoc::suggestMove(int seat) const
{
    if (!undecided_.contains(seat))
        return SheddingGame::suggestMove(seat);
    const Cards hand = playerAt(seat)->hand;
    // A short hand comes from a test, whose player wants the window for itself.
    const bool dares = hand.size() == kHandSize && bot::leadsToGoOut(hand, samloc::mayPlay) <= kLeadsToDareSam;
    return JsonObject{{"cmd", Cmd::Sam}, {"is", dares}};
}

void SamLoc::answerSam(Player& player, bool declares)
{
    // Nothing is erased for a seat that has answered before or once the window is closed, so such
    // an answer changes nothing.
    if (!undecided_.erase(player.seat))
        return;
    if (declares)
        leader_ = declarer_ = &player;
    if (declares || undecided_.empty())
        closeWindow();
}

void SamLoc::closeWindow()
{
    undecided_.clear();
    table_.broadcast(move(Cmd::Sam, {{"pn", declarer_ ? declarer_->seat : 0}}));
    giveFirstTurn(leader_->isActive() ? *leader_ : nextActive(*leader_), true);
}

SamLoc::Player& SamLoc::nextActive(const Player& after)
{
    const auto order = playersAfter(after);
    return **std::ranges::find_if(order, &Player::isActive);
}

JsonObject SamLoc::playNotes(const Player& player) const
{
    return {{"ib", player.hand.size() == 1}, {"if", player.hand.empty()}};
}

bool SamLoc::afterPlay(Player& player, Cards cards)
{
    // The declarer leads, so the others can only play onto a pile of his: any play of theirs beats
    // him.
    if (declarer_ && &player != declarer_) {
        failSam(player);
        return false;
    }
    if (player.hand.empty()) {
        // The careless player answers only for the favoured one's win. Without this, one who went
        // out himself would be charged for his own win.
        if (&player != favoured_)
            careless_ = nullptr;
        win(player);
        return false;
    }
    favoured_ = &nextActive(player);
    // A seven laid while a nine is still held counts as holding back; laying the top rank, or one
    // equal to it, does not.
    const bool heldBack = cards.size() == 1 && rankOf(cards.lowest()) < rankOf(player.hand.highest());
    careless_ = heldBack && favoured_->hand.size() == 1 && !declarer_ ? &player : nullptr;
    return true;
}

bool SamLoc::afterForfeit(Player& player)
{
    if (&player == declarer_) {
        failSam(nextActive(player));
        return false;
    }
    if (countActive() == 1) {
        careless_ = nullptr;
        win(nextActive(player));
        return false;
    }
    // Read before answerSam(), which may close the window and give the first turn. The false
    // result then keeps forfeit() from giving that turn again.
    const bool windowWasOpen = !turn_;
    answerSam(player, false);
    return !windowWasOpen;
}

void SamLoc::win(Player& winner)
{
    undecided_.clear();
    winner.place = 1;
    placeByCardsLeft(winner);
    // With losing hands worth 3, 8 and 15 bets, a careless player pays all 26, his own share
    // included.
    for (Player& player : players_)
        if (&player != &winner)
            pay(careless_ ? *careless_ : player, winner, declarer_ ? kSam : priceOfHand(player.hand));
    finish();
}

void SamLoc::failSam(Player& blocker)
{
    blocker.place = 1;
    // A declarer who has left already has a place, and placeLast() would move him to a better one.
    if (declarer_->isActive())
        placeLast(*declarer_);
    placeByCardsLeft(blocker);
    // With four players this is 60 bets, all for the blocker; the others neither pay nor receive.
    pay(*declarer_, blocker, kSam * (static_cast<int>(players_.size()) - 1));
    finish();
}

void SamLoc::payInstantWin(Player& winner)
{
    for (Player& player : players_)
        if (&player != &winner)
            pay(player, winner, kSam);
}

std::string SamLoc::record(const Player& player) const
{
    const bool won = player.place == 1;
    const int kind = &player == instantWinner_ ? player.instantWin : won && &player == declarer_ ? kSamWinKind : 0;
    // Twos and fours are listed only where priceOfHand() charged for them, so not for the winner,
    // after a Sam or after an instant win.
    const Cards caught = won || declarer_ || instantWinner_ ? Cards() : player.hand;
    const bool paysForAll = &player == careless_ || (&player == declarer_ && !won);
    return fmt::format("{},0,{},{},{},{},{},{},{},{},{},{},0,0,{}", player.account->id, cardText(player.hand, ":"),
                       kind, -caught.count(kTwo), -foursIn(caught), player.seat, player.place, player.hand.size(),
                       paysForAll ? -1 : 0, player.twosChopped, player.foursChopped, player.user == nullptr);
}

JsonObject SamLoc::snapshot(const User& user) const
{
    if (!table_.isPlaying())
        return {{"iem", true}};
    return {{"iem", false},
            {"c", (user.inMatch ? playerAt(user.seat)->hand : Cards()).ids()},
            {"ldc", pile_.ids()},
            {"ppn", pileOwner_ ? pileOwner_->seat : 0},
            {"cpn", turn_ ? turn_->seat : 0},
            {"to", timer_.remaining().count()},
            {"st", startText()},
            {"mt", seatList(nullptr)}};
}

} // namespace sandbox
