/*
 * Sets up a match: start seats the players, picks the dealer, has the cards dealt and sends each
 * member the deal, then a timer leads to choose, which opens play with the dealer's discard. Turn,
 * dealer and winner are pointers into players_, so that vector must not grow or shrink while they
 * are in use. Hands, stock and leftover cards all come out of one pile, which keeps a card from
 * being in two places.
 */
#include "sandbox/games/Chan.h"

#include "sandbox/server/Lobby.h"

#include <algorithm>
#include <numeric>
#include <sstream>

// The seats and the deal: the dealer's twenty cards, the others' nineteen, the stock, and the pot's shares.

namespace sandbox {
namespace {

using namespace std::chrono_literals;
using namespace chan;

constexpr int kStockSize = 23;
/// The client's deal takes 4.5 s.
constexpr Millis kDealAnimation = 5s;
constexpr Millis kBeforeChoosing = 1s;

std::vector<int> parseIds(const std::string& text)
{
    std::vector<int> ids;
    std::istringstream in(text);
    // Reading stops at the first thing that is not a number; ids outside the deck are dropped.
    for (int id = 0; in >> id;)
        if (id >= 0 && id < kDeckSize)
            ids.push_back(id);
    return ids;
}

} // namespace

Chan::Chan(Table& table) : table_(table), timer_(table.house().scheduler) {}

Chan::Player* Chan::playerAt(int seat)
{
    return const_cast<Player*>(std::as_const(*this).playerAt(seat));
}

const Chan::Player* Chan::playerAt(int seat) const
{
    const auto found = std::ranges::find(players_, seat, &Player::seat);
    return found == players_.end() ? nullptr : &*found;
}

Chan::Player& Chan::after(const Player& player)
{
    // The index comes from the address, so `player` must be an element of players_ and not a copy.
    // The last player is followed by the first.
    const auto index = static_cast<std::size_t>(&player - players_.data());
    return players_[(index + 1) % players_.size()];
}

bool Chan::isVip() const
{
    return table_.groupName().find("VIP") != std::string_view::npos;
}

int Chan::potTotal() const
{
    int shares = 0;
    for (const Player& player : players_)
        shares += player.potShares;
    return shares;
}

void Chan::start(const std::vector<User*>& users, const std::optional<FixedDeal>& fixed)
{
    players_.clear();
    for (User* user : users)
        players_.push_back({.account = &user->account, .user = user, .seat = user->seat});
    // These pointed into the players just cleared. New ones are taken only once the list is
    // complete, as push_back may move its elements.
    turn_ = waiting_ = offeredBy_ = winner_ = nullptr;
    offered_ = -1;
    offersMade_ = 0;
    const FixedDeal wishes = fixed.value_or(FixedDeal{});
    dealer_ = playerAt(wishes.leader);
    // If nobody sits at the seat asked for, the last winner deals, or the first player when that
    // winner is not here.
    if (!dealer_) {
        const auto lastWinner =
            std::ranges::find(players_, lastWinnerId_, [](const Player& player) { return player.account->id; });
        dealer_ = lastWinner == players_.end() ? &players_.front() : &*lastWinner;
    }
    dealCards(wishes);
    Player* dealer = dealer_;
    // The shares must be in before the deal message is built, which states the pot's total.
    if (hasPot())
        for (Player& player : players_)
            player.potShares = kPotShare;

    JsonArray seats;
    for (const Player& player : players_)
        seats.add(JsonObject{{"uid", player.account->id}, {"pn", player.seat}, {"pos", player.seat}});
    const JsonObject common{{"pgf", dealer->seat},
                            {"dpn", dealer->seat},
                            {"stm", table_.matchesDealt()},
                            {"cfp", -1},
                            {"dto", 5},
                            {"gc", potTotal() * table_.settings().bet},
                            {"upi", seats}};
    for (User* user : table_.members()) {
        // Only a member who is playing gets cards, and only their own; the others get an empty
        // hand.
        const Player* own = user->inMatch ? playerAt(user->seat) : nullptr;
        user->send(event(Cmd::Deal, JsonObject(common).add("lc", own ? own->hand : std::vector<int>())));
    }
    phase_ = Phase::Choosing;
    timer_.start(kBeforeChoosing, [this] { choose(); });
    if (hasPot())
        table_.broadcast(event(
            Cmd::Pot,
            {{"msgg", "Mỗi nhà vào gà một cửa."}, {"c", potTotal() * table_.settings().bet}, {"tvg", kPotShared}}));
}

// Needs dealer_ set, as the dealer's hand is the larger one. Fixed cards leave the pile before the
// shuffle, and short hands are then filled from it.
void Chan::dealCards(const FixedDeal& fixed)
{
    std::vector<int> rest(kDeckSize);
    std::iota(rest.begin(), rest.end(), 0);
    std::vector<int> top = parseIds(fixed.stock);
    for (Player& player : players_) {
        player.hand =
            player.seat <= std::ssize(fixed.hands) ? parseIds(fixed.hands[player.seat - 1]) : std::vector<int>();
        for (const int card : player.hand)
            take(rest, card);
    }
    for (const int card : top)
        take(rest, card);
    table_.house().random.shuffle(rest);
    for (Player& player : players_)
        while (std::ssize(player.hand) < (&player == dealer_ ? kDealerHand : kHandSize) && !rest.empty()) {
            player.hand.push_back(rest.back());
            rest.pop_back();
        }
    // The stock is drawn from its back, the fixed cards first.
    stock_.clear();
    // Random cards go beneath the fixed ones. With 7 and 12 fixed, 21 random cards come first,
    // then 12, then 7, so that 7 is drawn first.
    while (std::ssize(stock_) + std::ssize(top) < kStockSize && !rest.empty()) {
        stock_.push_back(rest.back());
        rest.pop_back();
    }
    stock_.insert(stock_.end(), top.rbegin(), top.rend());
    outOfPlay_ = rest; // the hands of the empty seats
}

void Chan::choose()
{
    // A timer that fires after the phase has moved on does nothing.
    if (phase_ != Phase::Choosing)
        return;
    phase_ = Phase::Playing;
    table_.broadcast(event(Cmd::Choose, {{"chg", 1}, {"cfp", -1}, {"pgf", dealer_->seat}, {"na", Discard}}));
    // The delay keeps a bot from discarding while the client still shows the deal.
    giveTurn(*dealer_, Discard, kDealAnimation);
}

Frame Chan::event(Cmd cmd, const JsonObject& fields)
{
    return Frame::event("pm", JsonObject{{"cmd", cmd}}.append(fields));
}

} // namespace sandbox
