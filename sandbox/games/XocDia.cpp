/*
 * Runs a betting game on four coins in rounds driven by a single timer: `start` fixes the result
 * and opens the betting, `closeBetting` ends it, `reveal` shows the coins and `settle` pays. A
 * stake moves into the bank's account the moment it is laid, so paying out means returning stake
 * and winnings from there. `bettors_` holds the bets of the running round, and a bettor's `staked`
 * must stay the sum of the coins in `bets`. The bank changes hands between rounds: requests alter
 * `nextOwner_`, and `owner_` follows it at the next start.
 */
#include "sandbox/games/XocDia.h"

#include "base/Text.h"
#include "sandbox/support/Crypto.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <limits>

namespace sandbox::coins {

bool isBet(int betId)
{
    // Relies on the bet numbers lying without gaps between these two.
    return betId >= kFourRed && betId <= kLastBet;
}

std::optional<int> gain(int betId, int reds)
{
    // The value is the winnings per coin staked, without the stake itself; nothing means the bet
    // is lost. At a rate of 3, a stake of 100 gets 400 back: the stake and 300 on top. With two
    // reds, `kEven` is the one bet that wins.
    switch (betId) {
    case kFourRed: return reds == 4 ? std::optional(10) : std::nullopt;
    case kFourWhite: return reds == 0 ? std::optional(10) : std::nullopt;
    case kThreeRed: return reds == 3 ? std::optional(3) : std::nullopt;
    case kThreeWhite: return reds == 1 ? std::optional(3) : std::nullopt;
    case kEven: return reds % 2 == 0 ? std::optional(1) : std::nullopt;
    case kOdd: return reds % 2 == 1 ? std::optional(1) : std::nullopt;
    default: return std::nullopt;
    }
}

} // namespace sandbox::coins

namespace sandbox {
namespace {

using namespace std::chrono_literals;

constexpr long long kHouseBankGold = 1'000'000'000'000;
/// A player's stakes in one round, in the room's bets.
constexpr long long kStakeLimitInBets = 250;
/// The client needs the shake, a few seconds of betting and its closing count.
constexpr int kShortestRoundSeconds = XocDia::kShakeSeconds + 4 + 3;
/// The client counts 2, 1, 0 after the last second of betting, and then lifts the bowl.
constexpr Millis kClosingCount = 3s;
/// The client collects and pays the chips for six seconds after the lift; the amounts come within them.
constexpr Millis kPayOutTold = 3500ms;
/// The strip of past results shows them by 32, so they are dropped by 32.
constexpr std::size_t kResultsKept = 320;
/// Bots stop betting this long before the close, as a person would.
constexpr Millis kBotsStop = 2s;
// Compared with the number of different spots a bot has bet on, since stakes on the same spot are
// merged into one entry.
constexpr int kBotBetsARound = 4;

/// The client sends its stakes as doubles.
long long stakeIn(const JsonReader& request)
{
    return text::toInt64(request["bco"].asDouble(0));
}

std::optional<int> redsIn(std::string_view text)
{
    int reds = -1;
    // The whole text must be one number from 0 to 4: "3" is taken, while "3x", "5" and an empty
    // text give nothing, and the coins are then thrown as usual.
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), reds);
    if (error != std::errc() || rest != text.data() + text.size() || reds < 0 || reds > 4)
        return std::nullopt;
    return reds;
}

} // namespace

XocDia::XocDia(Table& table)
    : table_(table), houseBank_(table.house().accounts.createBot(kHouseBankGold)), timer_(table.house().scheduler)
{
    houseBank_.nick = "Nhà cái";
}

std::string XocDia::digestOf(int reds, const std::string& key)
{
    // Sent at the start as a pledge of the result, and checkable once `reveal` publishes the key.
    // The key is what keeps the pledge closed: with five possible results, a digest of the number
    // alone could be looked up by trying them all.
    return md5Hex(std::to_string(reds) + key);
}

Frame XocDia::move(Cmd cmd, JsonObject fields)
{
    return Frame::event("pm", JsonObject{{"cmd", static_cast<int>(cmd)}}.append(fields));
}

std::string XocDia::packed(const std::vector<Bet>& bets)
{
    // Gives "betId:coin" pairs joined by "@", for example "5:100@1:20".
    std::vector<std::string> texts;
    for (const Bet& bet : bets)
        texts.push_back(fmt::format("{}:{}", bet.betId, bet.coin));
    return fmt::format("{}", fmt::join(texts, "@"));
}

void XocDia::chooseBank()
{
    // The claim is kept as an account, so the person is looked up afresh: they may have gone, left
    // the table or stood up since. The gold is checked again as well, because it can have shrunk
    // after `takeBank` accepted it.
    User* next = nextOwner_ ? table_.house().user(nextOwner_->id) : nullptr;
    const bool fit =
        next && next->table == &table_ && next->isSeated() && nextOwner_->gold >= table_.settings().bet * kBankInBets;
    // Tells a claimant who no longer qualifies from there being none, in which case nothing is
    // broadcast.
    if (nextOwner_ && !fit) {
        table_.broadcast(
            move(Cmd::BankChanged, {{"uid", nextOwner_->id}, {"nn", nextOwner_->nick}, {"oid", -1}, {"incl", true}}));
        nextOwner_ = nullptr;
    }
    // `nextOwner_` is kept, so the same player stays bank round after round until leaving or
    // failing the test above.
    owner_ = nextOwner_;
}

void XocDia::start(const std::vector<User*>& players, const std::optional<FixedDeal>& fixed)
{
    Random& random = table_.house().random;
    const std::optional<int> chosen = fixed ? redsIn(fixed->result) : std::nullopt;
    // Four fair coins, each red or white.
    reds_ = chosen.value_or(random.between(0, 1) + random.between(0, 1) + random.between(0, 1) + random.between(0, 1));
    key_ = newSecret();
    matchId_ = table_.matchesDealt();
    bettors_.clear();
    // Must come before the start message, which names the bank of this round.
    chooseBank();
    phase_ = Phase::Betting;

    const int seconds = std::max(table_.settings().turnSeconds, kShortestRoundSeconds);
    const Millis round = std::chrono::seconds(seconds);
    // Betting closes `kClosingCount` before this moment, and `closeBetting` waits that long again
    // before the lift. In a round of 30 seconds betting ends at 27, the result shows at 30 and the
    // payment follows at 33.5.
    resultAt_ = table_.house().scheduler.now() + round;
    timer_.start(round - kClosingCount, [this] { closeBetting(); });
    // The Table has just published the new "MID".
    const long long bet = table_.settings().bet;
    table_.broadcast(move(Cmd::Start, {{"wbt", seconds},
                                       {"ts", kShakeSeconds},
                                       {"oid", owner_ ? owner_->id : -1},
                                       {"md5r", digestOf(reds_, key_)},
                                       {"mbc", bet},
                                       {"mxbc", bet * kStakeLimitInBets},
                                       {"MID", matchId_}}));
    for (const User* player : players)
        if (player->isBot())
            table_.awaitMove(player->seat, std::chrono::seconds(kShakeSeconds) + Millis(random.between(500, 6000)));
}

Millis XocDia::untilResult() const
{
    // Zero once the result is out. The lower bound covers a timer that fires a little late, when
    // the difference would be negative.
    return phase_ == Phase::Betting || phase_ == Phase::Closed
               ? std::max(Millis(0), resultAt_ - table_.house().scheduler.now())
               : Millis(0);
}

Millis XocDia::untilClose() const
{
    return phase_ == Phase::Betting ? std::max(Millis(0), untilResult() - kClosingCount) : Millis(0);
}

XocDia::Bettor* XocDia::bettorOf(const Account& account)
{
    const auto found = std::ranges::find(bettors_, &account, &Bettor::account);
    return found != bettors_.end() ? &*found : nullptr;
}

XocDia::Bettor& XocDia::obtainBettor(Account& account)
{
    Bettor* found = bettorOf(account);
    return found ? *found : bettors_.emplace_back(Bettor{.account = &account});
}

void XocDia::act(int seat, const JsonReader& request)
{
    // A request from a seat that nobody holds is dropped without being counted as refused.
    if (User* user = table_.userAt(seat))
        handle(*user, request);
}

void XocDia::actAside(User& user, const JsonReader& request)
{
    handle(user, request);
}

void XocDia::handle(User& user, const JsonReader& request)
{
    switch (static_cast<Cmd>(request["cmd"].asInt(-2))) {
    case Cmd::Bet: return bet(user, Cmd::Bet, {{request["cid"].asInt(0), stakeIn(request)}});
    case Cmd::ReBet: {
        // Hands over a copy of the bets of the last round in which this person had any; somebody
        // without such a round gets an empty list, which `bet` refuses.
        const auto last = lastBets_.find(user.id());
        return bet(user, Cmd::ReBet, last == lastBets_.end() ? std::vector<Bet>{} : last->second);
    }
    case Cmd::Double: {
        // Laying the present bets once more doubles them. The conditional yields a copy, which is
        // needed because `lay` changes the bettor's own list while `bet` is still walking through
        // the one it was given.
        const Bettor* bettor = bettorOf(user.account);
        return bet(user, Cmd::Double, bettor ? bettor->bets : std::vector<Bet>{});
    }
    case Cmd::Cancel: return cancel(user);
    case Cmd::TakeBank: return takeBank(user);
    case Cmd::LeaveBank: return leaveBank(user);
    case Cmd::Board: return sendSnapshot(user);
    case Cmd::Time: return user.send(move(Cmd::Time, {{"wbt", untilClose().count()}, {"MID", matchId_}}));
    default: ++refusedMoves_;
    }
}

void XocDia::refuse(User& user, std::string_view why)
{
    ++refusedMoves_;
    user.send(move(Cmd::Error, {{"em", std::string(why)}}));
}

long long XocDia::cover(int betId)
{
    // The most that can be added on this spot with the bank still able to pay, as the bets stand.
    // It is the smallest allowance over the results on which the spot wins; on the others the new
    // stake costs the bank nothing.
    long long most = std::numeric_limits<long long>::max();
    for (int reds = 0; reds <= 4; ++reds) {
        const std::optional<int> rate = coins::gain(betId, reds);
        if (!rate)
            continue;
        // What the bank returns if these coins come up, from the gold it holds, stakes included.
        long long returns = 0;
        for (const Bettor& bettor : bettors_)
            for (const Bet& laid : bettor.bets)
                if (const std::optional<int> won = coins::gain(laid.betId, reds))
                    returns += laid.coin * (1 + *won);
        // The new stake enters the bank too, so a win costs it just the rate times the stake. A
        // bank of 1000 with no bets allows 1000 / 10 = 100 on four reds: it then holds 1100 and
        // would return 1100. If 50 are laid there instead, it holds 1050, four reds return 550,
        // and a bet on even is held to 500.
        most = std::min(most, std::max(0LL, bank().gold - returns) / *rate);
    }
    return most;
}

long long XocDia::lay(User& user, int betId, long long coin)
{
    // Returns what was really laid, which may be less than asked for, and 0 if nothing was. An
    // unknown spot has to be turned away here, as `cover` would find no result that limits it.
    if (!coins::isBet(betId) || coin <= 0)
        return 0;
    const Bettor* before = bettorOf(user.account);
    // The limit is per player and round, over all spots together. At a table bet of 100 it is
    // 25,000, so with 24,900 staked a wish for 500 is cut to 100.
    const long long room = table_.settings().bet * kStakeLimitInBets - (before ? before->staked : 0);
    // The stake is capped by the player's gold, what the room still allows this round and what the bank can pay.
    const long long stake = std::min({coin, user.account.gold, room, cover(betId)});
    if (stake <= 0)
        return 0;
    // Obtained only once the stake is certain, so that a refused bet adds no bettor.
    Bettor& bettor = obtainBettor(user.account);
    table_.house().accounts.transfer(user.account, bank(), stake);
    bettor.staked += stake;
    const auto same = std::ranges::find(bettor.bets, betId, &Bet::betId);
    // One entry per spot: a further stake is added to the coins already there.
    same != bettor.bets.end() ? void(same->coin += stake) : bettor.bets.push_back({betId, stake});
    return stake;
}

void XocDia::bet(User& user, Cmd cmd, const std::vector<Bet>& wanted)
{
    if (phase_ != Phase::Betting || !user.isSeated())
        return refuse(user, "Đã hết thời gian đặt cược.");
    if (owner_ == &user.account)
        return refuse(user, "Nhà cái không được đặt cược.");
    if (wanted.empty())
        return refuse(user, "Bạn chưa có cửa cược nào để đặt lại.");
    std::vector<Bet> laid;
    // Every stake is laid before the next is measured, so a list can be met in part: earlier
    // entries use up gold, limit and the bank's cover for the later ones.
    for (const Bet& bet : wanted)
        if (const long long stake = lay(user, bet.betId, bet.coin))
            laid.push_back({bet.betId, stake});
    // Nothing at all was laid. The causes are tried in turn, the limit first and the player's gold
    // next, leaving the bank's cover as the answer.
    if (laid.empty()) {
        const Bettor* bettor = bettorOf(user.account);
        const bool atLimit = bettor && bettor->staked >= table_.settings().bet * kStakeLimitInBets;
        return refuse(user, atLimit ? "Bạn đã đặt tới mức cược tối đa của ván này."
                            : user.account.gold <= 0 ? "Bạn không đủ vàng để đặt cược."
                                                     : "Nhà cái không đủ vàng để nhận thêm cược.");
    }
    announceGold(user);
    // Tells the table what was laid, not what was asked for.
    table_.broadcast(move(cmd, {{"uid", user.id()}, {"cif", packed(laid)}}));
    const Bettor* bettor = bettorOf(user.account);
    // A bot is called on again until it has bets on enough spots. At least one stake was laid, so
    // the bettor exists.
    if (user.isBot() && std::ssize(bettor->bets) < kBotBetsARound)
        table_.awaitMove(user.seat, Millis(table_.house().random.between(800, 4000)));
}

void XocDia::cancel(User& user)
{
    // Cancelling takes back the whole round's bets, and only while betting is open; in other
    // phases the bettor is not even looked up.
    Bettor* bettor = phase_ == Phase::Betting ? bettorOf(user.account) : nullptr;
    if (!bettor || bettor->bets.empty())
        return refuse(user, "Bạn chưa đặt cược trong ván này.");
    table_.house().accounts.transfer(bank(), user.account, bettor->staked);
    const std::vector<Bet> cancelled = std::exchange(bettor->bets, {});
    // Reset along with the bets, or the limit and the net result would still count coins that were
    // handed back. The bettor remains in the list without bets.
    bettor->staked = 0;
    announceGold(user);
    table_.broadcast(move(Cmd::Cancel, {{"uid", user.id()}, {"cif", packed(cancelled)}}));
}

void XocDia::announceGold(User& bettor)
{
    bettor.announceGold();
    if (owner_)
        table_.announceGold(*owner_); // a player's bank holds the stakes from when they are laid
}

void XocDia::takeBank(User& user)
{
    if (user.isBot() || !user.isSeated())
        return refuse(user, "Bạn cần ngồi vào bàn để làm nhà cái.");
    // One claim at a time. During a round this may differ from `owner_`: after the bank has been
    // given up, somebody else can claim it while the old owner still answers for the running
    // round.
    if (nextOwner_)
        return refuse(user, nextOwner_ == &user.account ? "Bạn đã là nhà cái." : "Đã có người làm nhà cái.");
    if (user.account.gold < table_.settings().bet * kBankInBets)
        return refuse(user, fmt::format("Cần có {} vàng để làm nhà cái.", table_.settings().bet * kBankInBets));
    nextOwner_ = &user.account;
    // "oid" is the bank of the running round, which passes at the next start.
    table_.broadcast(
        move(Cmd::BankChanged,
             {{"uid", user.id()}, {"nn", user.account.nick}, {"oid", owner_ ? owner_->id : -1}, {"incl", false}}));
}

void XocDia::leaveBank(User& user)
{
    // Compared with `nextOwner_`, so a claim can also be withdrawn before it has taken effect. The
    // bank of the running round stays in place until the round is paid.
    if (nextOwner_ != &user.account)
        return refuse(user, "Bạn không phải nhà cái.");
    nextOwner_ = nullptr;
    // The house takes the bank back at the next start.
    table_.broadcast(
        move(Cmd::BankChanged, {{"uid", user.id()}, {"nn", user.account.nick}, {"oid", -1}, {"incl", true}}));
}

std::optional<JsonObject> XocDia::suggestMove(int seat) const
{
    const User* user = table_.userAt(seat);
    // Besides the usual conditions, a bot keeps quiet in the last two seconds before the close.
    if (!user || phase_ != Phase::Betting || untilClose() < kBotsStop || owner_ == &user->account)
        return std::nullopt;
    Random& random = table_.house().random;
    // Mostly even or odd, now and then a colour.
    const int betId = random.between(0, 3) ? random.between(coins::kEven, coins::kOdd) : random.between(1, 4);
    // The 1 stands twice, so half of the bets are a single table bet.
    static constexpr int kChips[] = {1, 1, 5, 10};
    const long long coin = table_.settings().bet * kChips[random.between(0, 3)];
    if (user->account.gold < coin)
        return std::nullopt;
    return JsonObject{{"cmd", static_cast<int>(Cmd::Bet)}, {"cid", betId}, {"bco", coin}};
}

void XocDia::closeBetting()
{
    // From here on `bet` and `cancel` refuse, so the stakes are final before the result is shown.
    phase_ = Phase::Closed;
    timer_.start(kClosingCount, [this] { reveal(); });
}

void XocDia::reveal()
{
    phase_ = Phase::Revealed;
    results_.push_back(reds_);
    // On reaching 320 entries the oldest 32 go, leaving 288, so the kept number moves between 288
    // and 319 from then on.
    if (results_.size() >= kResultsKept)
        results_.erase(results_.begin(), results_.begin() + 32);
    // Repeats the digest of the start message, now with its key, so that the two can be compared.
    table_.broadcast(move(Cmd::Result, {{"or", reds_},
                                        {"md5r", digestOf(reds_, key_)},
                                        {"ek", key_},
                                        {"oid", owner_ ? owner_->id : -1},
                                        {"MID", matchId_}}));
    timer_.start(kPayOutTold, [this] { settle(); });
}

void XocDia::settle()
{
    Account& bank = this->bank();
    // Taken before any payment, since the bank's result is worked out from the change in its gold.
    const long long bankBefore = bank.gold;
    long long staked = 0;
    // Who sits and did not bet shows with nothing won or lost.
    for (User* player : table_.seated())
        obtainBettor(player->account);
    std::map<int, long long> nets;
    for (Bettor& bettor : bettors_) {
        long long returned = 0;
        for (const Bet& bet : bettor.bets)
            if (const std::optional<int> won = coins::gain(bet.betId, reds_))
                returned += bet.coin * (1 + *won);
        table_.house().accounts.transfer(bank, *bettor.account, returned);
        nets[bettor.account->id] = returned - bettor.staked;
        staked += bettor.staked;
        // Somebody who sat the round out keeps the older bets for `ReBet`.
        if (!bettor.bets.empty())
            lastBets_[bettor.account->id] = bettor.bets;
    }
    // The stakes reached the bank when they were laid.
    const long long bankNet = bank.gold - bankBefore + staked;
    if (owner_)
        nets[owner_->id] += bankNet;

    JsonArray rows;
    // The house account stands as winner when nobody has a net gain. A later row must be strictly
    // better to replace an earlier one, so the first of equals stays.
    Account* best = &houseBank_;
    long long bestNet = 0;
    const auto row = [&](Account& account) {
        const long long net = nets[account.id];
        // The gold is that after the payments, which is why the rows are built in a loop of their
        // own.
        rows.add(JsonArray{account.id, net, account.gold, account.level(), 0, account.nick});
        if (net > bestNet)
            best = &account, bestNet = net;
    };
    for (const Bettor& bettor : bettors_)
        row(*bettor.account);
    // An owner who is no longer seated has no entry in `bettors_` and gets a row separately.
    if (owner_ && !bettorOf(*owner_))
        row(*owner_);
    table_.broadcast(Frame::event("em", JsonObject{{"rd", rows}, {"rmi", ""}}));
    for (const Bettor& bettor : bettors_)
        table_.announceGold(*bettor.account);
    if (owner_ && !bettorOf(*owner_))
        table_.announceGold(*owner_);
    // The round is cleared away and the phase changed before the table is told that the match has
    // ended.
    bettors_.clear();
    phase_ = Phase::Between;
    table_.endMatch(*best);
}

JsonArray XocDia::board() const
{
    JsonArray players;
    for (const Bettor& bettor : bettors_) {
        // Leaves out those who cancelled: they keep an entry, but without bets.
        if (bettor.bets.empty())
            continue;
        JsonArray bets;
        for (const Bet& bet : bettor.bets)
            bets.add(JsonObject{{"cid", bet.betId}, {"id", bettor.account->id}, {"bco", bet.coin}});
        players.add(JsonObject{{"uid", bettor.account->id}, {"cif", bets}});
    }
    return players;
}

long long XocDia::onSpot(int betId, std::optional<int> accountId) const
{
    long long total = 0;
    // Without an account the sum runs over everybody's stakes on the spot.
    for (const Bettor& bettor : bettors_)
        if (!accountId || bettor.account->id == *accountId)
            for (const Bet& bet : bettor.bets)
                if (bet.betId == betId)
                    total += bet.coin;
    return total;
}

std::string XocDia::pastResults() const
{
    // Oldest first, in the order in which `reveal` added them.
    return fmt::format("{}", fmt::join(results_, ","));
}

void XocDia::greet(User& newcomer)
{
    // Betting counts as closed from the last second on, as the client's clock shows it.
    constexpr int kClosed = 3, kOpen = 1;
    const long long bet = table_.settings().bet;
    // The time here is in milliseconds and runs to the result, whereas `Start` gives "wbt" in
    // seconds and `Time` answers with the milliseconds left to bet. Between rounds there is no
    // pledge to show, so the digest is left empty.
    newcomer.send(Frame::event("gd", JsonObject{{"sta", phase_ == Phase::Betting ? kOpen : kClosed},
                                                {"wbt", untilResult().count()},
                                                {"oid", owner_ ? owner_->id : -1},
                                                {"md5r", phase_ == Phase::Between ? "" : digestOf(reds_, key_)},
                                                {"lrm", pastResults()},
                                                {"cif", board()},
                                                {"mbc", bet},
                                                {"mxbc", bet * kStakeLimitInBets},
                                                {"MID", matchId_}}));
}

void XocDia::sendSnapshot(User& user)
{
    greet(user);
}

GameView XocDia::view() const
{
    // The gold of the house's own account, even while a player holds the bank.
    return {.refusedMoves = refusedMoves_, .bankGold = houseBank_.gold};
}

} // namespace sandbox
