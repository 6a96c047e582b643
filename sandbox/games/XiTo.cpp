/*
 * Plays a match of five-card stud on top of the shared betting rounds. `dealFirst` gives everybody
 * two cards and opens the betting, and `afterRound` then either deals one more card to those still
 * in or goes to the showdown. A hand stays in the order dealt, because its first element is the
 * face-down card: `openCards` drops it and `cardsSeenBy` masks it. Hands are compared by the
 * single number that `xiToValue` makes of them. `afterResult` notes who was away, so that
 * `sendTable` can hand them the result later.
 */
#include "sandbox/games/XiTo.h"

#include <fmt/format.h>

#include <algorithm>

namespace sandbox {
namespace {

using namespace std::chrono_literals;

// Two cards come with the deal and one after each betting round, so a match has at most four
// rounds, at 2, 3, 4 and 5 cards.
constexpr int kHandSize = 5;
/// The client's hand types beyond the poker ranks.
constexpr int kFolded = 0, kNotShown = 10, kLeft = 11;
/// How long the clients take to show a card flying to each player.
constexpr Millis kFirstDealPerPlayer = 600ms, kNextDealPerPlayer = 500ms, kAfterDeal = 400ms;

/// The poker value, then the highest card of the rank that leads it.
std::uint64_t xiToValue(std::span<const int> cards)
{
    if (cards.empty())
        return 0;
    const poker::HandValue value = poker::evaluate(cards);
    // Bits 16 to 19 of the score hold the leading rank counted from 1, while `rankOf` counts from
    // 0, hence the minus one.
    const int lead = static_cast<int>(value.score >> 16 & 0xF) - 1;
    int highest = 0;
    for (const int card : cards)
        if (poker::rankOf(card) == lead)
            highest = std::max(highest, card);
    // The card sits in the six low bits, below the whole score, so it decides only between hands
    // of equal poker score: of two equal pairs with equal side cards, the one with the higher card
    // in the pair wins.
    return std::uint64_t{value.score} << 6 | static_cast<std::uint64_t>(highest);
}

std::span<const int> openCards(const std::vector<int>& cards)
{
    // A hand without cards gives an empty span; an offset of 1 would be out of its range.
    return std::span(cards).subspan(std::min<std::size_t>(1, cards.size()));
}

} // namespace

XiTo::XiTo(Table& table) : BettingGame(table, {.raise = 3, .call = 1, .check = 4, .fold = 5, .callingKey = "ucc"}) {}

void XiTo::dealFirst(const FixedDeal& fixed)
{
    // A new match makes the last result stale, so nobody is owed it any longer.
    missedResult_.clear();
    shuffle(fixed);
    for (int round = 0; round < 2; ++round)
        for (Player& player : players_)
            player.cards.push_back(draw(player));
    // `cards[1]` is the card lying open. Its number alone decides who opens, not a poker value.
    Player* opener = &*std::ranges::max_element(players_, {}, [](const Player& player) { return player.cards[1]; });

    // Built anew for every viewer, since each sees the own first card but a face-down one for the
    // others.
    sendEach([&](const User& viewer) {
        JsonArray seats, cards;
        for (const Player& player : players_) {
            seats.add(entry(player, &viewer, false).add("dc", JsonArray{}));
            cards.add(cardsSeenBy(player, &viewer));
        }
        return move(kDeal, {{"upi", seats},
                            {"lc", cards},
                            {"rfp", opener->seat},
                            {"pgf", opener->seat},
                            {"dto", table_.settings().turnSeconds},
                            {"cfp", -1},
                            {"stm", table_.matchesDealt()},
                            {"aw", false},
                            {"st", startText()}});
    });
    // The first turn waits until the cards have landed: with four players 4 * 600 + 400 = 2800 ms.
    openRound(*opener, kFirstDealPerPlayer * std::ssize(players_) + kAfterDeal);
}

void XiTo::afterRound()
{
    // Those still in are dealt to together, so the first one's count stands for all of them.
    if (live().front()->cards.size() >= kHandSize)
        return showDown();
    Player* first = firstBettor();
    std::vector<int> cards; // in the order of the clients' list of those dealt, which is by seat
    for (Player& player : players_)
        if (player.isLive()) {
            player.cards.push_back(draw(player));
            cards.push_back(player.cards.back());
        }
    // With at most one player able to bet there is no turn to give: the cards still go out, but no
    // first bettor is handed on.
    const bool nobodyBets = countBettors() <= 1;
    table_.broadcast(
        move(kNextCards, {{"lc", cards}, {"pgf", first->seat}, {"rfp", first->seat}, {"jouhc", nobodyBets}}));
    continueAfter(kNextDealPerPlayer * std::ssize(cards) + kAfterDeal, nobodyBets ? nullptr : first);
}

XiTo::Player* XiTo::firstBettor()
{
    Player* best = nullptr;
    const auto rank = [](const Player& player) { return xiToValue(openCards(player.cards)); };
    for (const bool mustBet : {true, false})
        for (Player& player : players_)
            if (player.isLive() && (player.canBet() || !mustBet) && (!best || rank(player) > rank(*best)))
                best = &player;
    return best;
}

std::uint64_t XiTo::handValue(const Player& player) const
{
    return xiToValue(player.cards);
}

double XiTo::botStrength(const Player& player) const
{
    const poker::HandValue own = poker::evaluate(player.cards);
    const int lead = static_cast<int>(own.score >> 16 & 0xF) - 1;
    // A step of category is worth 0.2 and the leading rank at most another 0.2. Category 2 led by
    // rank 12 gives 0.2 + 0.2 = 0.4, and one opponent showing a higher category halves that to
    // 0.2. High categories pass 1, hence the clamp.
    double strength = (static_cast<int>(own.category()) - 1) * 0.2 + lead / 12.0 * 0.2;
    for (const Player& other : players_)
        if (&other != &player && other.isLive() && poker::evaluate(openCards(other.cards)).category() > own.category())
            strength /= 2; // somebody shows more than the bot holds
    return std::clamp(strength, 0.0, 1.0);
}

bool XiTo::isShowDown() const
{
    // A player left alone wins without a comparison, so that hand stays hidden in the result.
    return countLive() > 1;
}

std::string XiTo::resultText(const Player& winner) const
{
    std::vector<std::string> records;
    std::vector<int> shownSeats, hidden;
    for (const Player& player : players_) {
        const bool shows = player.isLive() && isShowDown();
        // The order of the tests matters: a player who left counts as that even after folding, and
        // a last player left in keeps `kNotShown`.
        int type = kNotShown;
        if (!player.user)
            type = kLeft;
        else if (player.folded)
            type = kFolded;
        else if (shows)
            type = static_cast<int>(poker::evaluate(player.cards).category());
        if (shows) {
            // The two lists run in parallel: the seat and the face-down card it turns over.
            shownSeats.push_back(player.seat);
            hidden.push_back(player.cards.front());
        }
        const std::vector<int> cards = shows ? player.cards : cardsSeenBy(player, nullptr);
        records.push_back(
            fmt::format("{},{},{},{},{}", player.account->id, player.seat, player.stack, type, fmt::join(cards, "^")));
    }
    const JsonObject secrets{{"lpn", shownSeats}, {"lc", hidden}};
    return fmt::format("{}#{}#{}#", fmt::join(records, "|"), winner.account->id, secrets.toString());
}

std::vector<int> XiTo::cardsSeenBy(const Player& player, const User* viewer) const
{
    std::vector<int> cards = player.cards;
    // Without a viewer the first card is masked for everybody, which is what a text sent to the
    // whole table needs.
    if (!cards.empty() && (!viewer || player.user != viewer))
        cards.front() = kFaceDown;
    return cards;
}

JsonObject XiTo::entry(const Player& player, const User* viewer, bool newestFirst) const
{
    JsonObject seat = seatEntry(player);
    if (!viewer)
        return seat;
    std::vector<int> cards = cardsSeenBy(player, viewer);
    if (newestFirst) // the client lays a snapshot from its last card
        std::ranges::reverse(cards);
    return seat.add("dc", cards);
}

void XiTo::afterResult()
{
    for (const User* member : table_.members())
        if (member->isAway())
            missedResult_.insert(member->id());
}

void XiTo::sendTable(User& user, bool reconnected)
{
    // `erase` tells whether the result was owed and strikes it off at once, so it is sent a single
    // time per match.
    if (!table_.isPlaying() && reconnected && missedResult_.erase(user.id()) > 0)
        return user.send(Frame::event("em", JsonDocument(lastResult_)));
    if (!table_.isPlaying() || players_.empty())
        return;
    JsonArray seats, snapshot;
    for (const Player& player : players_)
        if (player.user) {
            seats.add(entry(player, &user, false));
            snapshot.add(entry(player, &user, true));
        }
    // The seats first: the snapshot lays its cards on seats that know their players.
    user.send(Frame::event("gd", JsonObject{{"mt", seats}}));
    if (!reconnected)
        return;
    JsonObject state{{"dau", JsonObject{{"mt", snapshot}, {"gdt", potList(pots())}}}};
    // The seat number may by now belong to somebody else's hand, so the user is compared too
    // before the unmasked cards are sent.
    if (const Player* own = playerAt(user.seat); own && own->user == &user) {
        std::vector<int> cards = own->cards;
        std::ranges::reverse(cards);
        state.add("md", JsonObject{{"pst", own->folded ? 1 : 0},
                                   {"cfl", toCall(*own)},
                                   {"cp", turn_ ? turn_->seat : 0},
                                   {"nac", nextAction()},
                                   {"dc", cards}});
    }
    user.send(Frame::event("recodt", state));
}

} // namespace sandbox
