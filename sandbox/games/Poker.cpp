/*
 * Runs a hold'em match on top of BettingGame: dealFirst posts the blinds and waits, dealHoles
 * gives out the hole cards and the first turn, and afterRound lengthens the board until it is full
 * and the showdown follows. The steps are paced by timer_, and awaitingDeal_ tells whether the
 * hole cards are still due. Board cards come from fixedBoard_ or pack_, and no card may be in
 * both. Hands are scored by the poker functions, and what a client sees of them during play is
 * settled by cardsSeenBy.
 */
#include "sandbox/games/Poker.h"

#include <fmt/format.h>

#include <algorithm>

namespace sandbox {
namespace {

using namespace std::chrono_literals;

// The 1 serves both ways: a client asks for the deal with it, and dealHoles sends the hole cards
// under the same number.
constexpr int kAskDeal = 1, kShowCards = 30;
/// The client's hand types beyond the poker ranks.
constexpr int kFolded = 10, kLeft = 11;
/// The owner's client asks for the deal a second after the start.
constexpr Millis kDealUnasked = 1500ms;
constexpr Millis kHoleDealPerPlayer = 600ms, kBoardPerCard = 500ms, kBoardShown = 2s;
/// The table deals again this long after a result.
constexpr Millis kNextStart = 7s;

} // namespace

Poker::Poker(Table& table) : BettingGame(table, {.raise = 4, .call = 2, .check = 5, .fold = 6, .callingKey = "cc"}) {}

// Sets up the match up to the blinds, but gives out no cards yet. bigBlind_ points at an entry of
// players_ that must stay in place until dealHoles has read it.
void Poker::dealFirst(const FixedDeal& fixed)
{
    shuffle(fixed);
    // The fixed board leaves the pack at once, or one of its cards could also turn up in a hand.
    fixedBoard_ = poker::parse(fixed.board);
    for (const int card : fixedBoard_)
        std::erase(pack_, card);
    board_.clear();
    shownEarly_ = false;

    // Compares seat numbers instead of looking up the last dealer, who may be gone. With seats 2,
    // 5 and 7, dealer 5 is followed by 7, and 7 by 2, since no seat is higher.
    const auto after = std::ranges::find_if(players_, [&](const Player& player) { return player.seat > dealer_; });
    Player& dealer = after != players_.end() ? *after : players_.front();
    dealer_ = dealer.seat;
    Player& small = players_.size() == 2 ? dealer : *playersAfter(dealer).front();
    Player& big = *playersAfter(small).front();
    bigBlind_ = &big;

    const JsonArray seats = seatList(nullptr); // the clients take the blinds off these
    roundBet_ = 0;
    postBlind(small, bet() / 2);
    postBlind(big, bet());
    table_.broadcast(move(kDeal, {{"c", bet()},
                                  {"dp", dealer_},
                                  {"upi", seats},
                                  {"sbd", JsonObject{{"pn", small.seat}, {"abc", small.round}}},
                                  {"bbd", JsonObject{{"pn", big.seat}, {"abc", big.round}}},
                                  {"dldt", JsonObject{{"pn", 0}, {"abc", 0}}}}));
    // From here either a client's request or the timer deals, whichever comes first.
    awaitingDeal_ = true;
    timer_.start(kDealUnasked, [this] { dealHoles(); });
}

// A stack smaller than the blind goes in whole. The maximum keeps a short big blind from lowering
// the bet to match: after a small blind of 50, a big blind with only 30 left leaves roundBet_ at
// 50.
void Poker::postBlind(Player& player, long long gold)
{
    const long long paid = std::min(gold, player.stack);
    player.stack -= paid;
    player.round += paid;
    player.total += paid;
    roundBet_ = std::max(roundBet_, player.round);
}

void Poker::otherRequest(Player&, int cmd)
{
    // The flag drops requests that come after the deal. The timer has to be stopped, for its
    // callback does not look at the flag and would deal everybody two more cards.
    if (cmd == kAskDeal && awaitingDeal_) {
        timer_.cancel();
        dealHoles();
    }
}

void Poker::dealHoles()
{
    awaitingDeal_ = false;
    for (int round = 0; round < kHoleCards; ++round)
        for (Player& player : players_)
            player.cards.push_back(draw(player));
    // The blinds count as bets, so the round opens with the player after the big blind. There may
    // be nobody able to act, as when the blinds took the whole stacks; then no turn is given and
    // the round closes once the cards have been shown.
    Player* first = nextToAct(*bigBlind_);
    sendEach([&](const User& viewer) {
        JsonArray cards;
        for (const Player& player : players_)
            cards.add(cardsSeenBy(player, &viewer));
        return move(1, {{"dto", table_.settings().turnSeconds},
                        {"abc", bet()},
                        {"cp", first ? first->seat : 0},
                        {"stm", table_.matchesDealt()},
                        {"fprc", playersAfter(*playerAt(dealer_)).front()->seat},
                        {"lc", cards}});
    });
    // Four players get 4 * 600 ms = 2.4 seconds.
    const Millis shown = kHoleDealPerPlayer * std::ssize(players_);
    if (first)
        return giveTurn(*first, shown);
    turn_ = nullptr;
    timer_.start(shown, [this] { closeRound(); });
}

void Poker::afterRound()
{
    if (board_.size() >= kBoard)
        return showDown();
    // The flop brings three cards, the turn and the river one each.
    const std::size_t count = board_.empty() ? 3 : 1;
    std::vector<int> cards;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t index = board_.size();
        int card = 0;
        // The fixed board is used by position and may be short: with three fixed cards the flop is
        // given, while the turn and the river come off the pack.
        if (index < fixedBoard_.size()) {
            card = fixedBoard_[index];
        } else {
            card = pack_.front();
            pack_.erase(pack_.begin());
        }
        board_.push_back(card);
        cards.push_back(card);
    }
    // A single player who can still bet has nobody to bet against, so nobody gets the turn.
    const bool nobodyBets = countBettors() <= 1;
    Player* first = nobodyBets ? nullptr : firstAfterDealer();
    table_.broadcast(move(kNextCards, {{"cp", first ? first->seat : 0},
                                       {"jouhc", nobodyBets},
                                       {"lc", cards},
                                       {"cards", nobodyBets ? shownHands() : std::string()}}));
    if (nobodyBets && !shownEarly_) {
        // The bets are over: every hand still in is shown with the rest of the board. The board's event names the
        // hands for all to see, so it goes first; the reveal after it only confirms them.
        shownEarly_ = true;
        // The two lists run in parallel, the seat repeated for each card: seat 3 with cards 8 and
        // 21 gives 3, 3 and 8, 21.
        std::vector<int> seats, holes;
        for (const Player* player : live())
            for (const int card : player->cards) {
                seats.push_back(player->seat);
                holes.push_back(card);
            }
        table_.broadcast(move(kShowCards, {{"lpn", seats}, {"lc", holes}}));
    }
    // The flop pauses the game for 3 * 0.5 + 2 = 3.5 seconds, a single card for 2.5.
    continueAfter(kBoardPerCard * std::ssize(cards) + kBoardShown, first);
}

// The dealer's entry must stay in players_ for the whole match, even when the user has left,
// because the order is counted from it.
Poker::Player* Poker::firstAfterDealer()
{
    for (Player* player : playersAfter(*playerAt(dealer_)))
        if (player->canBet())
            return player;
    return nullptr;
}

std::string Poker::shownHands() const
{
    std::vector<std::string> hands;
    for (const Player* player : live())
        hands.push_back(fmt::format("{};{}", player->seat, fmt::join(player->cards, ",")));
    return fmt::to_string(fmt::join(hands, "|"));
}

std::vector<int> Poker::sevenOf(const Player& player) const
{
    std::vector<int> cards = player.cards;
    cards.insert(cards.end(), board_.begin(), board_.end());
    return cards;
}

std::uint64_t Poker::handValue(const Player& player) const
{
    return poker::bestFive(sevenOf(player)).score;
}

// Rates the hand from 0 to 1. Ranks run from 0 for a two to 12 for an ace.
double Poker::botStrength(const Player& player) const
{
    if (player.cards.size() < kHoleCards)
        return 0;
    const int high = std::max(poker::rankOf(player.cards[0]), poker::rankOf(player.cards[1]));
    const int low = std::min(poker::rankOf(player.cards[0]), poker::rankOf(player.cards[1]));
    // A pair of aces gives 0.5 + 12 / 30 = 0.9, ace and king (12 + 11) / 40 = 0.575, seven and two
    // 5 / 40 = 0.125.
    if (board_.empty())
        return high == low ? 0.5 + high / 30.0 : (high + low) / 40.0;
    const poker::HandValue value = poker::bestFive(sevenOf(player));
    const poker::HandValue board = poker::bestFive(board_);
    if (value.category() <= board.category()) // the bot holds nothing that the board does not give everybody
        return high / 40.0;
    // Each step in the category number is worth 0.2 and the higher hole card at most 12 / 60 = 0.2
    // more, so the strongest hands need the cap.
    return std::min(1.0, (static_cast<int>(value.category()) - 1) * 0.2 + high / 60.0);
}

std::string Poker::resultText(const Player& winner) const
{
    // With one player left the others have folded, and the winning cards stay out of the text.
    const bool showDown = countLive() > 1;
    std::vector<std::string> records, pots;
    for (const Player& player : players_) {
        std::vector<int> best;
        int type = kFolded;
        if (!player.user) {
            type = kLeft;
        } else if (!player.folded) {
            const std::vector<int> seven = sevenOf(player);
            type = static_cast<int>(poker::bestFive(seven).category());
            if (showDown) // the five that make the hand, for the clients to light up
                best = poker::bestFiveCards(seven);
        }
        // A folded player with account 7, seat 1 and a stack of 500 becomes "7,1,500,10,", the
        // last field being empty.
        records.push_back(
            fmt::format("{},{},{},{},{}", player.account->id, player.seat, player.stack, type, fmt::join(best, "^")));
        if (player.potsWon.empty())
            continue;
        JsonArray won;
        for (const auto& [index, gold] : player.potsWon)
            won.add(JsonObject{{"c", gold}, {"gci", index}, {"lpn", JsonArray{player.seat}}});
        pots.push_back(JsonObject{{"pn", player.seat}, {"dgw", won}}.toString());
    }
    return fmt::format("{}#{}##pots${}", fmt::join(records, "|"), winner.account->id, fmt::join(pots, "|"));
}

void Poker::afterResult()
{
    table_.broadcast(Frame::event("pm", JsonObject{{"cmd", "tosg"}, {"to", kNextStart.count()}}));
}

JsonArray Poker::seatList(const User* viewer) const
{
    JsonArray list;
    for (const Player& player : players_)
        if (player.user)
            list.add(seatEntry(player).add("cfl", player.round).add("dc", cardsSeenBy(player, viewer)));
    return list;
}

// Anyone arriving during a match gets "gd"; a returning user gets "recodt" as well, with the last
// result or the running match. Mind "dp": it is the dealer's account id in "gd" but the seat in
// "recodt".
void Poker::sendTable(User& user, bool reconnected)
{
    const Player* dealer = playerAt(dealer_);
    const int dealerId = dealer ? dealer->account->id : 0;
    if (table_.isPlaying() && !players_.empty())
        user.send(Frame::event(
            "gd",
            JsonObject{{"dp", dealerId}, {"mt", seatList(&user)}, {"gdt", potList(pots(false))}, {"gc", board_}}));
    if (!reconnected)
        return;
    JsonObject state{{"uid", user.id()}, {"isp", user.inMatch}};
    if (!table_.isPlaying() || decided_) {
        if (!lastResult_.empty())
            state.add("DataResult", JsonDocument(lastResult_));
        return user.send(Frame::event("recodt", state));
    }
    // The seat alone is not enough: only the user who plays this match from it may get the hole
    // cards and the amount to call.
    const Player* own = playerAt(user.seat);
    const bool plays = own && own->user == &user;
    state.add("mt", JsonObject{{"dc", !awaitingDeal_},
                               {"cp", turn_ ? turn_->seat : 0},
                               {"tr", turn_ ? timer_.remaining().count() : 0},
                               {"cfl", plays ? toCall(*own) : 0},
                               {"nac", nextAction()},
                               {"dp", dealer_},
                               {"gdt", potList(pots(false))}, // the bets of the round are in "upi"
                               {"upi", seatList(&user)},
                               {"lc", plays ? own->cards : std::vector<int>()}});
    user.send(Frame::event("recodt", state));
}

GameView Poker::view() const
{
    GameView view = BettingGame::view();
    view.pile = board_;
    // Fixed cards still to come are neither in pack_ nor on the board, so they are added here.
    for (std::size_t i = board_.size(); i < fixedBoard_.size(); ++i)
        view.elsewhere.push_back(fixedBoard_[i]);
    return view;
}

} // namespace sandbox
