#include "sandbox/games/Phom.h"

#include "sandbox/games/MatchResult.h"

#include <fmt/format.h>

#include <algorithm>

// The end of a match: the hands shown, the places, the pay-outs and the result rows.

namespace sandbox {
namespace {

using namespace std::chrono_literals;

constexpr int kSeats = 4;
constexpr Millis kBeforeResult = 1200ms;

// Prices, in bets.
constexpr int kU = 5;
constexpr int kRoundU = 10;
constexpr int kMom = 4;
constexpr int kByPlace[] = {0, 0, 1, 2, 3};

/// Record texts are split at commas and bars.
std::string plain(std::string text)
{
    std::ranges::replace(text, ',', ' ');
    std::ranges::replace(text, '|', ' ');
    return text;
}

} // namespace

void Phom::finish(Player* winnerByU)
{
    decided_ = true;
    turn_ = nullptr;
    offeredU_ = 0;
    timer_.cancel();
    JsonArray hands; // by seat, for the client takes the index as the player number
    for (int seat = 1; seat <= kSeats; ++seat) {
        const Player* player = playerAt(seat);
        hands.add(JsonObject{{"cr", player && player != winnerByU ? idsOf(player->hand) : JsonArray{}}});
    }
    table_.broadcast(move(Cmd::Remaining, {{"lc", hands}}));

    if (winnerByU) {
        winnerByU->place = 1;
        for (Player& player : players_)
            if (&player != winnerByU)
                pay(player, *winnerByU, winnerByU->kindOfU == kUTron ? kRoundU : kU);
    }
    payPlaces();

    timer_.start(kBeforeResult, [this] {
        std::vector<const Player*> order;
        for (const Player& player : players_)
            order.push_back(&player);
        std::ranges::sort(order, {}, &Player::place);
        lastResult_ = sendMatchResult(table_, order, [this](const Player& player) { return record(player); });
        table_.endMatch(*order.front()->account);
    });
}

void Phom::payPlaces()
{
    // Who stayed comes before who left; among those, melds before none, then fewest points, then who laid down first
    // (the first player, then in seat order from there).
    std::vector<Player*> order;
    for (Player& player : players_)
        if (player.place == 0)
            order.push_back(&player);
    const auto turnOrder = [&](const Player* player) { return (player->seat - first_->seat + kSeats) % kSeats; };
    std::ranges::stable_sort(order, {}, [&](const Player* player) {
        const bool mom = meldsOf(player->seat).empty();
        return std::tuple(mom, phom::points(player->hand), turnOrder(player));
    });
    int place = static_cast<int>(std::ranges::count(players_, 1, &Player::place)) + 1;
    for (Player* player : order)
        player->place = place++;
    for (Player& player : players_)
        if (player.place < 0)
            player.place = place++;

    Player& winner = *std::ranges::find(players_, 1, &Player::place);
    if (winner.kindOfU > 0)
        return;
    for (Player& player : players_) {
        if (&player == &winner)
            continue;
        const bool mom = meldsOf(player.seat).empty() || !player.user;
        pay(player, winner, mom ? kMom : kByPlace[std::min(player.place, 4)]);
    }
}

long long Phom::pay(Player& from, Player& to, int bets)
{
    const long long gold = table_.house().accounts.transfer(*from.account, *to.account, bets * table_.settings().bet);
    from.net -= gold;
    to.net += gold;
    return gold;
}

std::string Phom::record(const Player& player) const
{
    const bool someoneU = std::ranges::any_of(players_, [](const Player& p) { return p.kindOfU > 0; });
    const bool mom = !someoneU && meldsOf(player.seat).empty();
    const Account& account = *player.account;
    // id, U, points, five special hands, mom, left, two round flags, four counts, place, won, seat twice, gold, nick
    return fmt::format("{},{},{},0,0,0,0,0,{},{},,,0,0,0,0,{},{},{},{},{},{}", account.id, player.kindOfU,
                       phom::points(player.hand), mom ? 1 : 0, player.user ? 0 : 1, player.place, player.net,
                       player.seat, player.seat, account.gold, plain(account.nick));
}

} // namespace sandbox
