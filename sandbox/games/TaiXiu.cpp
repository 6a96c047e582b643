/*
 * Runs rounds of betting on three dice against a bank account. start fixes the throw, publishes
 * its digest and sets timer_ for reveal, which closes betting, files the round in history_ and
 * shows throw and key; the same timer then leads to settle, which pays out and ends the match.
 * Stakes move to the bank as they are laid, and bettors_ remembers them until settle clears it.
 * betting_ decides whether a stake is taken and whether a board is sent. suggestMove supplies a
 * bot's bet as a request in the form that act reads.
 */
#include "sandbox/games/TaiXiu.h"

#include "base/Text.h"
#include "sandbox/support/Crypto.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>

namespace sandbox {
namespace {

using namespace std::chrono_literals;

/// The bank is the house's, and is never short.
constexpr long long kBankGold = 1'000'000'000'000;
/// A player's stakes in one round, in the room's bets.
constexpr long long kStakeLimitInBets = 250;
/// The client shows the dice, the winners and the pay-outs in twelve seconds; the gold is told within them.
constexpr Millis kResultShown = 10s;
constexpr std::size_t kMatchesKept = 20;
/// Bots stop betting this long before the close, as a person would.
constexpr Millis kBotsStop = 3s;
constexpr int kBotBetsARound = 4;

std::optional<dice::Throw> throwIn(std::string_view text)
{
    dice::Throw dice{};
    std::size_t at = 0;
    for (int& die : dice) {
        const std::size_t end = std::min(text.find(',', at), text.size());
        const auto [rest, error] = std::from_chars(text.data() + at, text.data() + end, die);
        if (error != std::errc() || rest != text.data() + end || die < 1 || die > 6)
            return std::nullopt;
        at = end + 1;
    }
    // Three dice must use up the whole text. For "1,2,3" the last end is 5, so at is 6 and lies
    // past the size of 5. For "1,2,3,4" at is 6 as well, but the size is 7, and the text is
    // refused.
    return at > text.size() ? std::optional(dice) : std::nullopt;
}

} // namespace

// The bank is an account like a player's, so stakes and pay-outs are transfers between two
// accounts.
TaiXiu::TaiXiu(Table& table)
    : table_(table), bank_(table.house().accounts.createBot(kBankGold)), timer_(table.house().scheduler)
{
    bank_.nick = "Nhà cái";
}

std::string TaiXiu::digestOf(const dice::Throw& dice, const std::string& key)
{
    // reveal sends the same dice text and key, from which a client can work out the digest again.
    // Changing how they are joined here would break that match.
    return md5Hex(dice::text(dice) + key);
}

Frame TaiXiu::move(Cmd cmd, JsonObject fields)
{
    return Frame::event("pm", JsonObject{{"cmd", static_cast<int>(cmd)}}.append(fields));
}

void TaiXiu::start(const std::vector<User*>& players, const std::optional<FixedDeal>& fixed)
{
    Random& random = table_.house().random;
    const std::optional<dice::Throw> chosen = fixed ? throwIn(fixed->result) : std::nullopt;
    // A fixed result that throwIn cannot read gives way to a random throw. value_or evaluates its
    // argument in either case, so three numbers are drawn from random even when the throw is
    // fixed.
    dice_ = chosen.value_or(dice::Throw{random.between(1, 6), random.between(1, 6), random.between(1, 6)});
    // Three dice have just 216 ordered throws, so a digest of the dice alone would give the result
    // away. The new key for each round prevents that until reveal sends it.
    key_ = newSecret();
    matchId_ = table_.matchesDealt();
    bettors_.clear();
    betting_ = true;

    const Millis time = std::chrono::seconds(table_.settings().turnSeconds);
    closesAt_ = table_.house().scheduler.now() + time;
    // The timer is what closes the round; closesAt_ only serves to tell the time left.
    timer_.start(time, [this] { reveal(); });
    // The Table has just published the new "MID".
    table_.broadcast(
        move(Cmd::Start, {{"wbt", table_.settings().turnSeconds}, {"md5r", digestOf(dice_, key_)}, {"MID", matchId_}}));
    for (const User* player : players)
        if (player->isBot())
            table_.awaitMove(player->seat, Millis(random.between(1000, 8000)));
}

Millis TaiXiu::bettingLeft() const
{
    // The lower bound covers a deadline that has passed before reveal has run. Cmd::Time sends
    // this value as it is, while the board and the greeting cut it to whole seconds.
    return betting_ ? std::max(Millis(0), closesAt_ - table_.house().scheduler.now()) : Millis(0);
}

long long TaiXiu::stakeLimit() const
{
    // At a bet of 100 the limit is 25,000, for all of a player's bets in the round together.
    return table_.settings().bet * kStakeLimitInBets;
}

TaiXiu::Bettor& TaiXiu::bettorOf(Account& account)
{
    // The first request creates an empty entry, so an entry alone does not prove a bet. The
    // reference holds only until the next insertion, because bettors_ is a vector.
    const auto found = std::ranges::find(bettors_, &account, &Bettor::account);
    return found != bettors_.end() ? *found : bettors_.emplace_back(Bettor{.account = &account});
}

void TaiXiu::act(int seat, const JsonReader& request)
{
    User* user = table_.userAt(seat);
    if (!user)
        return;
    // A missing cmd becomes -1, which matches no Cmd and so counts as a refused move.
    const auto cmd = static_cast<Cmd>(request["cmd"].asInt(-1));
    if (cmd == Cmd::Bet)
        place(*user, request["cid"].asInt(0),
              text::toInt64(request["bco"].asDouble(0))); // a stake is a double on the wire
    else if (!answer(*user, cmd))
        ++refusedMoves_;
}

void TaiXiu::actAside(User& user, const JsonReader& request)
{
    const auto cmd = static_cast<Cmd>(request["cmd"].asInt(-1));
    if (answer(user, cmd))
        return;
    // A bet that arrives this way is refused even while betting is open, but the message goes out
    // only after the close.
    ++refusedMoves_;
    if (cmd == Cmd::Bet && !betting_)
        user.tell("Đã hết thời gian đặt cược, xin chờ ván sau.");
}

bool TaiXiu::answer(User& user, Cmd cmd) const
{
    // True means that the question was known, not that a reply went out: sendBoard stays silent
    // outside betting.
    switch (cmd) {
    case Cmd::Board: sendBoard(user); return true;
    case Cmd::Players: sendPlayers(user); return true;
    // Between rounds no time is left; the client counts down from the next start.
    case Cmd::Time: user.send(move(Cmd::Time, {{"wbt", bettingLeft().count()}, {"MID", matchId_}})); return true;
    default: return false;
    }
}

void TaiXiu::place(User& user, int betId, long long coin)
{
    // Outside betting no entry is made, and the null pointer leads to the refusal below.
    Bettor* bettor = betting_ ? &bettorOf(user.account) : nullptr;
    // Asking for too much shrinks the stake instead of refusing it. With a limit of 25,000, 24,000
    // already staked, 3,000 gold and 5,000 asked for, room is 1,000 and so is the stake.
    const long long room = bettor ? stakeLimit() - bettor->staked : 0;
    // The stake is capped by the player's gold and by what the room still allows this round.
    const long long stake = std::min({coin, user.account.gold, room});
    if (!bettor || !dice::isBet(betId) || coin <= 0 || stake <= 0) {
        ++refusedMoves_;
        if (betting_ && coin > 0 && dice::isBet(betId))
            user.tell(room <= 0 ? "Bạn đã đặt tới mức cược tối đa của ván này." : "Bạn không đủ vàng để đặt cược.");
        return;
    }
    table_.house().accounts.transfer(user.account, bank_, stake);
    bettor->staked += stake;
    bettor->bets.push_back({betId, stake});
    user.announceGold();
    // Tells the stake that was taken, which may be less than the request asked for.
    table_.broadcast(move(Cmd::Bet, {{"uid", user.id()}, {"cid", betId}, {"bco", stake}}));
    // start asks for a bot's first bet, and each accepted bet asks for the next until the entry
    // holds four.
    if (user.isBot() && std::ssize(bettor->bets) < kBotBetsARound)
        table_.awaitMove(user.seat, Millis(table_.house().random.between(500, 4000)));
}

std::optional<JsonObject> TaiXiu::suggestMove(int seat) const
{
    const User* user = table_.userAt(seat);
    // bettingLeft is 0 once betting is closed, so this test covers that case too.
    if (!user || bettingLeft() < kBotsStop)
        return std::nullopt;
    Random& random = table_.house().random;
    // Mostly the even chances, now and then a number or a total.
    static constexpr int kFavourites[] = {dice::kSmall, dice::kBig, dice::kOdd, dice::kEven};
    // Both ends of between are included, so three draws in four are not zero and pick a favourite;
    // the fourth picks any bet id up to kLastBet.
    const int betId = random.between(0, 3) ? kFavourites[random.between(0, 3)] : random.between(1, dice::kLastBet);
    static constexpr int kChips[] = {1, 2, 5, 10};
    const long long coin = table_.settings().bet * kChips[random.between(0, 3)];
    if (user->account.gold < coin)
        return std::nullopt;
    return JsonObject{{"cmd", static_cast<int>(Cmd::Bet)}, {"cid", betId}, {"bco", coin}};
}

long long TaiXiu::returnOf(const Bettor& bettor) const
{
    // A win returns the stake and its gain: 1,000 at a multiplier of 1 comes back as 2,000. A lost
    // bet has no multiplier and adds nothing. The result depends on dice_, so it must be taken
    // before the next start replaces the throw.
    long long returned = 0;
    for (const Bet& bet : bettor.bets)
        if (const std::optional<int> gain = dice::multiplier(bet.betId, dice_))
            returned += bet.coin * (1 + *gain);
    return returned;
}

void TaiXiu::reveal()
{
    betting_ = false;
    // The round is history from its throw, as the table lists it, and so told to whoever comes back before the pay-out.
    Played played{.matchId = matchId_, .dice = dice_};
    // Entries without bets stem from refused requests here. Left out, they show in the history as
    // rounds without a net.
    for (const Bettor& bettor : bettors_)
        if (!bettor.bets.empty())
            played.bettors[bettor.account->id] = {returnOf(bettor) - bettor.staked, bettor.bets};
    history_.push_back(std::move(played));
    // The twenty-first round pushes out the oldest.
    if (history_.size() > kMatchesKept)
        history_.pop_front();
    table_.broadcast(move(Cmd::Result, {{"or", dice::text(dice_)}, {"ek", key_}, {"MID", matchId_}}));
    // While this runs, betting_ is false and the timer pending, and hasThrown recognises the phase
    // by that.
    timer_.start(kResultShown, [this] { settle(); });
}

void TaiXiu::settle()
{
    // Who sits and did not bet shows with nothing won or lost.
    for (User* player : table_.seated())
        bettorOf(player->account);
    JsonArray rows;
    // The bank remains best unless somebody ends above zero. Of two equal nets the earlier entry
    // wins, as the comparison is strict.
    Account* best = &bank_;
    long long bestNet = 0;
    for (Bettor& bettor : bettors_) {
        const long long returned = returnOf(bettor);
        // Has to come before the row is built, which tells the gold after the pay-out.
        table_.house().accounts.transfer(bank_, *bettor.account, returned);
        const long long net = returned - bettor.staked;
        rows.add(
            JsonArray{bettor.account->id, net, bettor.account->gold, bettor.account->level(), 0, bettor.account->nick});
        if (net > bestNet)
            best = bettor.account, bestNet = net;
    }
    table_.broadcast(Frame::event("em", JsonObject{{"rd", rows}, {"rmi", ""}}));
    for (const Bettor& bettor : bettors_)
        table_.announceGold(*bettor.account);
    // best points to an account and not into bettors_, so it survives the clearing.
    bettors_.clear();
    table_.endMatch(*best);
}

std::map<int, long long> TaiXiu::stakes(std::optional<int> accountId) const
{
    // Several bets on one id are added up: 1,000 and 500 give 1,500. The stakes can still be read
    // between reveal and settle; after that the map is empty.
    std::map<int, long long> byBet;
    for (const Bettor& bettor : bettors_)
        if (!accountId || bettor.account->id == *accountId)
            for (const Bet& bet : bettor.bets)
                byBet[bet.betId] += bet.coin;
    return byBet;
}

std::vector<TaiXiu::PastRound> TaiXiu::history(int accountId) const
{
    std::vector<PastRound> rounds;
    for (const Played& played : history_) {
        PastRound& round = rounds.emplace_back(PastRound{.matchId = played.matchId, .dice = played.dice});
        // Without a bet net stays unset, which differs from a net of 0 for somebody who broke
        // even.
        if (const auto mine = played.bettors.find(accountId); mine != played.bettors.end()) {
            round.net = mine->second.first;
            for (const Bet& bet : mine->second.second)
                round.stakes[bet.betId] += bet.coin;
        }
    }
    return rounds;
}

JsonArray TaiXiu::board() const
{
    JsonArray players;
    for (const Bettor& bettor : bettors_) {
        JsonArray bets;
        for (const Bet& bet : bettor.bets)
            bets.add(JsonObject{{"cid", bet.betId}, {"id", bettor.account->id}, {"bco", bet.coin}});
        players.add(JsonObject{{"uid", bettor.account->id}, {"cif", bets}});
    }
    return players;
}

void TaiXiu::sendBoard(User& user) const
{
    // The cast cuts off fractions: 2.9 seconds left are told as 2.
    if (betting_)
        user.send(move(Cmd::Board, {{"wbt", std::chrono::duration_cast<std::chrono::seconds>(bettingLeft()).count()},
                                    {"cif", board()}}));
}

void TaiXiu::sendPlayers(User& user) const
{
    JsonArray players;
    for (const User* member : table_.members())
        players.add(JsonObject{{"uid", member->id()}, {"nn", member->account.nick}, {"c", member->account.gold}});
    user.send(move(Cmd::Players, {{"ul", players}}));
}

void TaiXiu::sendHistory(User& user) const
{
    JsonArray own, all;
    for (const Played& played : history_) {
        // The letter is T for a total above 10 and X otherwise: 4, 5 and 2 make 11, which gives
        // "T|4,5,2|" and the match id.
        all.add(fmt::format("{}|{}|{}", played.dice[0] + played.dice[1] + played.dice[2] > 10 ? "T" : "X",
                            dice::text(played.dice), played.matchId));
        const auto mine = played.bettors.find(user.id());
        if (mine == played.bettors.end())
            continue;
        // Bets stay separate and in the order laid, unlike in history(). One lost bet of 1,000 on
        // id 1 ends the line with "x:-1000|1:1000".
        std::vector<std::string> bets;
        for (const Bet& bet : mine->second.second)
            bets.push_back(fmt::format("{}:{}", bet.betId, bet.coin));
        own.add(fmt::format("{}|{}|{}|{}|x:{}|{}", played.matchId, played.dice[0], played.dice[1], played.dice[2],
                            mine->second.first, fmt::join(bets, "|")));
    }
    user.send(move(Cmd::History, {{"uid", user.id()}, {"nn", user.account.nick}, {"l5brr", own}, {"l5rr", all}}));
}

void TaiXiu::greet(User& newcomer)
{
    sendHistory(newcomer);
    if (betting_)
        newcomer.send(Frame::event(
            "gd", JsonObject{{"wbt", std::chrono::duration_cast<std::chrono::seconds>(bettingLeft()).count()},
                             {"cif", board()},
                             {"MID", matchId_}}));
}

void TaiXiu::sendSnapshot(User& user)
{
    greet(user);
    // Who was away when the round closed learns that betting is over.
    if (!betting_)
        user.send(move(Cmd::Time, {{"wbt", 0}, {"MID", matchId_}}));
}

GameView TaiXiu::view() const
{
    return {.refusedMoves = refusedMoves_, .bankGold = bank_.gold};
}

} // namespace sandbox
