/*
 * Runs the deal, the ranking of hands and the messages of a three-card betting game on top of
 * BettingGame. dealFirst passes the dealer's place on, takes the stakes, deals and opens the only
 * round of bets, after which the base class is sent to the showdown. handOf is the single judge of
 * cards: the deal message, the bots, the comparison of hands, the result and the reconnect state
 * all go through it. dealer_ is kept between matches, because the next dealer is found from it.
 */
#include "sandbox/games/Lieng.h"

#include <fmt/format.h>

#include <algorithm>

namespace sandbox {
namespace {

using namespace std::chrono_literals;

constexpr int kHandSize = 3;
constexpr int kMayRaise = 90;
/// The client's hand types beyond the hands.
constexpr int kFolded = 7, kNotShown = 10;
/// The clients gather the stakes, then deal for 1.5 s.
constexpr Millis kDealShown = 3s;

// Ranks count from the two as 0, hence the + 2. The ace is the highest rank but worth 1, so it
// must be tested first.
int pointsOf(int card)
{
    const int rank = poker::rankOf(card);
    if (rank == poker::kAce)
        return 1;
    return rank < poker::kTen ? rank + 2 : 0;
}

} // namespace

// Sorts the ids so that the first, middle and last card give the low, middle and high rank, then
// tests the kinds in order. The order matters: J Q K is also three faces, but being in a row it is
// taken as Lieng before Anh is tried.
Lieng::Hand Lieng::handOf(std::span<const int> cards)
{
    std::vector<int> sorted(cards.begin(), cards.end());
    std::ranges::sort(sorted);
    const int highest = sorted.empty() ? 0 : sorted.back();
    int points = 0;
    for (const int card : sorted)
        points += pointsOf(card);
    points %= 10;
    // A hand that is not complete gets no kind bits in its value, so it orders below every
    // three-card hand.
    if (sorted.size() != kHandSize)
        return {Kind::Points, points, static_cast<std::uint64_t>(points) << 8 | static_cast<std::uint64_t>(highest)};

    const int low = poker::rankOf(sorted[0]), middle = poker::rankOf(sorted[1]), high = poker::rankOf(sorted[2]);
    Kind kind = Kind::Points;
    int top = highest; // the card that orders hands of one kind
    // The ranks are sorted, so equal ends mean that all three are equal.
    if (low == high) {
        kind = Kind::Sap;
    } else if (low + 1 == middle && middle + 1 == high) {
        kind = high == poker::kAce ? Kind::TopLieng : Kind::Lieng;
    } else if (low == poker::kTwo && middle == poker::kTwo + 1 && high == poker::kAce) {
        kind = Kind::Lieng; // A 2 3, the lowest
        // The ace is the highest id here but the lowest card of this row, so the three orders the
        // hand instead. Otherwise A 2 3 would compare by its ace and beat the other rows of its
        // kind.
        top = sorted[1];
    } else if (low >= poker::kJack && low != poker::kAce && high != poker::kAce) {
        kind = Kind::Anh;
    }
    // Points order only hands of that kind. The value holds the kind from bit 16, the points from
    // bit 8 and the top card below: 7 points with top card 30 give 65536 + 1792 + 30 = 67358.
    const int order = kind == Kind::Points ? points : 0;
    return {kind, points,
            static_cast<std::uint64_t>(kind) << 16 | static_cast<std::uint64_t>(order) << 8 |
                static_cast<std::uint64_t>(top)};
}

Lieng::Lieng(Table& table) : BettingGame(table, {.raise = 4, .call = 2, .check = 5, .fold = 6, .callingKey = "cc"}) {}

void Lieng::dealFirst(const FixedDeal& fixed)
{
    shuffle(fixed);
    const Player* previous = playerAt(dealer_);
    const auto after = std::ranges::find_if(players_, [&](const Player& player) { return player.seat > dealer_; });
    // If the last dealer still plays, the next player after him deals. If he has gone, it is the
    // first player with a higher seat, else the first of all: after dealer 3, seats 1, 2 and 5
    // give 5, and seats 1 and 2 give 1.
    Player& dealer = previous ? *playersAfter(*previous).front() : after != players_.end() ? *after : players_.front();
    dealer_ = dealer.seat;

    for (Player& player : players_)
        stake(player, bet());
    // The first after the dealer who still has gold once the stakes are in.
    first_ = playersAfter(dealer).front();
    // Must follow the stakes, which may take a player's last gold. If nobody can bet, first_ stays
    // the player right after the dealer.
    for (Player* player : playersAfter(dealer))
        if (player->canBet()) {
            first_ = player;
            break;
        }
    table_.broadcast(move(kDeal, {{"c", bet()}, {"dp", dealer_}, {"upi", seatList(nullptr)}}));
    for (int round = 0; round < kHandSize; ++round)
        for (Player& player : players_)
            player.cards.push_back(draw(player));
    // Sent to each viewer separately, since the cards seen and the hand's kind and points depend
    // on who looks.
    sendEach([&](const User& viewer) { return dealFor(viewer, *first_); });
    openRound(*first_, kDealShown);
}

Frame Lieng::dealFor(const User& viewer, const Player& first) const
{
    JsonArray cards;
    for (const Player& player : players_)
        cards.add(cardsSeenBy(player, &viewer));
    JsonObject deal{{"dto", table_.settings().turnSeconds},
                    {"abc", bet()},
                    {"cp", first.seat},
                    {"stm", table_.matchesDealt()},
                    {"fprc", first.seat},
                    {"lc", cards},
                    {"nac", kMayRaise}};
    // A seat number alone does not prove that the viewer holds these cards: the user must also be
    // the one who plays them.
    if (const Player* own = playerAt(viewer.seat); own && own->user == &viewer) {
        const Hand hand = handOf(own->cards);
        deal.append({{"ty", static_cast<int>(hand.kind)}, {"p", hand.points}});
    }
    return Frame::event("pm", JsonObject{{"cmd", 1}}.append(deal));
}

JsonArray Lieng::seatList(const User* viewer) const
{
    JsonArray list;
    for (const Player& player : players_)
        if (player.user)
            list.add(seatEntry(player).add("dc", cardsSeenBy(player, viewer)));
    return list;
}

double Lieng::botStrength(const Player& player) const
{
    const Hand hand = handOf(player.cards);
    // Any kind above points starts at 0.8 (Anh, 2), above the best points hand, 9 / 12 = 0.75; Sap
    // reaches 1.1.
    if (hand.kind != Kind::Points)
        return 0.6 + 0.1 * static_cast<int>(hand.kind);
    return hand.points / 12.0;
}

std::string Lieng::resultText(const Player& winner) const
{
    const bool showDown = countLive() > 1;
    std::vector<std::string> records, pots;
    for (const Player& player : players_) {
        const Hand hand = handOf(player.cards);
        // A fold goes before everything else, and a hand's kind is given only when at least two
        // players are still in. A winner left alone gets kNotShown.
        const int type = player.folded ? kFolded : showDown ? static_cast<int>(hand.kind) : kNotShown;
        records.push_back(fmt::format("{},{},{},{},{},{}", player.account->id, player.seat, player.stack, type,
                                      fmt::join(player.folded ? cardsSeenBy(player, nullptr) : player.cards, "^"),
                                      hand.points));
        if (player.potsWon.empty())
            continue;
        JsonArray won;
        for (const auto& [index, gold] : player.potsWon)
            won.add(JsonObject{{"c", gold}, {"gci", index}, {"lpn", JsonArray{player.seat}}});
        pots.push_back(JsonObject{{"pn", player.seat}, {"dgw", won}}.toString());
    }
    return fmt::format("{}#{}##pots${}", fmt::join(records, "|"), winner.account->id, fmt::join(pots, "|"));
}

void Lieng::sendTable(User& user, bool reconnected)
{
    if (!reconnected) {
        if (table_.isPlaying() && !players_.empty())
            user.send(Frame::event("gd", JsonObject{{"upi", seatList(&user)}}));
        return;
    }
    JsonObject state{{"uid", user.id()}, {"isp", user.inMatch}};
    // decided_ covers the time when the table still counts as playing but the outcome is already
    // fixed.
    if (!table_.isPlaying() || decided_) {
        // The client reads the last result as the end of the match, and shows it again.
        if (!lastResult_.empty())
            state.add("DataResult", JsonDocument(lastResult_));
        return user.send(Frame::event("recodt", state));
    }
    const Player* own = playerAt(user.seat);
    const bool plays = own && own->user == &user;
    // A watcher gets a zeroed Hand, so "p" is 0; its kind is no enumerator, which is why "ty"
    // tests plays again.
    const Hand hand = plays ? handOf(own->cards) : Hand{};
    state.add("mt", JsonObject{{"ty", plays ? static_cast<int>(hand.kind) : 0},
                               {"dc", true},
                               {"cp", turn_ ? turn_->seat : 0},
                               {"p", hand.points},
                               {"tr", turn_ ? timer_.remaining().count() : 0},
                               {"cfl", plays ? toCall(*own) : 0},
                               {"nac", nextAction()},
                               {"lt", false},
                               {"dp", dealer_},
                               {"gdt", potList(pots())},
                               {"upi", seatList(&user)},
                               {"lc", plays ? own->cards : std::vector<int>()}});
    user.send(Frame::event("recodt", state));
}

} // namespace sandbox
