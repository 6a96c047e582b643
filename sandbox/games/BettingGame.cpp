/*
 * Runs a match of table-gold betting, driven by the players' requests and by one timer. `start`
 * tops up the players and hands over to the game's `dealFirst`; then `giveTurn`, `act` or
 * `timeOut`, and `perform` repeat until `nextToAct` finds nobody. `closeRound` gathers the pots
 * and goes on to `afterRound`, or to `showDown` when fewer than two players are live. `showDown`
 * settles the accounts at once, and `sendResult` reports the outcome after a pause. `turn_`, the
 * pots and the delayed result point into `players_`, so its elements must stay in place until the
 * match has ended.
 */
#include "sandbox/games/BettingGame.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace sandbox {
namespace {

using namespace std::chrono_literals;

constexpr Millis kBetweenRounds = 800ms;
constexpr Millis kBeforeResult = 1200ms;
/// What a seat brings by itself when its table gold is short, and the most a buy-in adds at an ordinary table.
constexpr long long kBuyInBets = 10;
// Below 2^53, so a double holds every whole amount under it exactly and the cast to long long
// cannot overflow.
constexpr long long kMostGold = 1'000'000'000'000'000;

/// The clients send amounts as doubles. Anything that is not a whole amount of gold reads as -1.
long long goldIn(const JsonReader& value)
{
    // A missing or non-numeric amount falls back to -1. The finite and range checks come before
    // the cast, which is undefined for NaN or a value that does not fit.
    const double amount = value.asDouble(-1);
    return std::isfinite(amount) && amount >= 0 && amount < kMostGold ? static_cast<long long>(amount) : -1;
}

} // namespace

BettingGame::BettingGame(Table& table, Commands commands)
    : table_(table), timer_(table.house().scheduler), commands_(commands)
{}

long long BettingGame::tableGold(int userId) const
{
    // Looks up with `find` so that asking about a stranger adds no entry. During a match the map
    // still holds the amounts of its start; the live figure is `Player::stack`.
    const auto found = tableGold_.find(userId);
    return found == tableGold_.end() ? 0 : found->second;
}

void BettingGame::start(const std::vector<User*>& users, const std::optional<FixedDeal>& fixed)
{
    // Who is no longer seated has taken the table gold away.
    std::erase_if(tableGold_,
                  [&](const auto& entry) { return std::ranges::count(users, entry.first, &User::id) == 0; });
    players_.clear();
    for (User* user : users) {
        // The top-up comes first because the stack is copied from `tableGold_` right after it.
        topUp(*user);
        players_.push_back(
            {.account = &user->account, .user = user, .seat = user->seat, .stack = tableGold(user->id())});
    }
    turn_ = nullptr;
    roundBet_ = 0;
    largestRaise_ = 0;
    decided_ = false;
    opening_ = openingBet() > 0;
    startedAt_ = table_.house().scheduler.now();
    // Comes last: the game's deal may open a round, which needs the players and the cleared round
    // state.
    dealFirst(fixed.value_or(FixedDeal{}));
}

void BettingGame::topUp(User& user)
{
    // A newcomer gets an entry of 0 here, which the lines below then fill.
    long long& gold = tableGold_[user.id()];
    gold = std::min(gold, user.account.gold); // the account may have paid for something else meanwhile
    if (gold >= bet())
        return;
    // With a bet of 100, table gold of 60 and an account of 5000, the target is 1000 and 940 is
    // announced as added. An account of only 80 brings the target down to 80, and 20 is added.
    const long long target = std::min(user.account.gold, kBuyInBets * bet());
    if (target <= gold)
        return;
    table_.broadcast(move(kBuyIn, {{"uid", user.id()}, {"cdt", target - gold}}));
    gold = target;
}

void BettingGame::buyIn(User& user, long long amount)
{
    // In a match the gold goes to the running stack, because `settle` overwrites the map entry
    // from it; otherwise it goes to the map.
    Player* player = user.inMatch ? playerAt(user.seat) : nullptr;
    long long& gold = player ? player->stack : tableGold_[user.id()];
    // Gold already bet is still in the account until the match settles, so it counts as taken.
    // With 300 in the stack, 200 bet and an account of 1000, at most 500 can be added.
    const long long atTable = player ? player->stack + player->total - player->won : gold;
    long long added = std::min(amount, user.account.gold - atTable);
    if (!table_.settings().hasRule(uncappedBuyInRule()))
        added = std::min(added, kBuyInBets * bet());
    // Also catches the -1 that `goldIn` gives for an unusable amount.
    if (added <= 0)
        return user.tell("Bạn không đủ vàng để đổi thêm.");
    gold += added;
    table_.broadcast(move(kBuyIn, {{"uid", user.id()}, {"cdt", added}}));
}

void BettingGame::actAside(User& user, const JsonReader& request)
{
    // Buying in is the one request taken outside the turn order here; anything else is ignored.
    if (request["cmd"].asInt() == kBuyIn && user.isSeated())
        buyIn(user, goldIn(request["dtc"]));
}

void BettingGame::act(int seat, const JsonReader& request)
{
    // The seat must belong to a player of this match, since the pointer is used without a check.
    Player* player = playerAt(seat);
    const int cmd = request["cmd"].asInt(-1);
    if (cmd == kBuyIn)
        return player->user ? buyIn(*player->user, goldIn(request["dtc"])) : void();
    Action action{};
    long long amount = 0;
    if (cmd == commands_.raise) {
        action = Action::Raise;
        amount = goldIn(request["rac"]);
    } else if (cmd == commands_.call) {
        action = Action::Call;
    } else if (cmd == commands_.check) {
        action = Action::Check;
    } else if (cmd == commands_.fold) {
        action = Action::Fold;
    } else {
        return otherRequest(*player, cmd);
    }
    // `turn_` is null between rounds and after the show-down, so a late move is refused and
    // counted, and changes nothing.
    if (player != turn_ || !isLegal(*player, action, amount)) {
        ++refusedMoves_;
        return;
    }
    perform(*player, action, amount);
}

bool BettingGame::isLegal(const Player& player, Action action, long long amount) const
{
    // A raise amount is everything the player puts in now, the call included. With 100 owed and a
    // least raise of 50, a raise needs 150, but a stack of 120 may go all in with 120.
    const long long owed = toCall(player);
    // Until the opening bet is made no other action counts, and its amount is fixed; a shorter
    // stack opens with all it has.
    if (opening_)
        return action == Action::Raise && amount == std::min(openingBet(), player.stack);
    switch (action) {
    case Action::Raise:
        // Nobody bets more than the table gold; an all-in may raise by less than the least raise.
        return (owed == 0 || mayReraise()) && amount > owed && amount <= player.stack &&
               (amount >= owed + leastRaise() || amount == player.stack);
    case Action::Call: return owed > 0;
    case Action::Check: return owed == 0;
    case Action::Fold: return true;
    }
    return false;
}

void BettingGame::perform(Player& player, Action action, long long amount)
{
    // The turn's clock must stop first, or it could fire `timeOut` for a move already made.
    timer_.cancel();
    const int cmd = action == Action::Raise   ? commands_.raise
                    : action == Action::Call  ? commands_.call
                    : action == Action::Check ? commands_.check
                                              : commands_.fold;
    long long paid = 0;
    // A caller who is short goes all in for less; `pots` later limits what that player can win.
    if (action == Action::Call)
        paid = std::min(toCall(player), player.stack);
    else if (action == Action::Raise)
        paid = amount;
    player.stack -= paid;
    player.round += paid;
    player.total += paid;
    player.acted = true;
    if (action == Action::Fold)
        player.folded = true;
    // A higher bet reopens the round: the others must answer again. If the bet stood at 100 and
    // the raiser's round reaches 250, the raise counts as 150 and `roundBet_` becomes 250.
    if (action == Action::Raise && player.round > roundBet_) {
        largestRaise_ = std::max(largestRaise_, player.round - roundBet_);
        roundBet_ = player.round;
        for (Player& other : players_)
            if (&other != &player)
                other.acted = false;
    }
    opening_ = false;

    // Worked out after the bet and the flags are updated, as `nextToAct` reads them. One live
    // player left ends the match, whatever is still owed.
    turn_ = countLive() < 2 ? nullptr : nextToAct(player);
    const int next = turn_ ? nextAction() : countLive() < 2 ? MatchOver : RoundOver;
    const long long owed = turn_ ? toCall(*turn_) : 0;
    // `np` and `cfl` are about the next player and fall to 0 when the round is over, while `pn`
    // and `rac` are about the one who just acted.
    JsonObject event{{"cmd", cmd},
                     {"pn", player.seat},
                     {"np", turn_ ? turn_->seat : 0},
                     {"nac", next},
                     {"cfl", owed},
                     {"rac", action == Action::Raise ? paid : 0},
                     {commands_.callingKey, action == Action::Call ? paid : owed},
                     {"ccn", owed}};
    describeAction(event, player);
    table_.broadcast(Frame::event("pm", event));
    if (turn_)
        giveTurn(*turn_, {});
    else
        timer_.start(kBetweenRounds, [this] { closeRound(); });
}

int BettingGame::nextAction() const
{
    if (!turn_)
        return RoundOver;
    return toCall(*turn_) > 0 ? MustCall : MayRaise;
}

BettingGame::Player* BettingGame::nextToAct(const Player& after)
{
    // The search starts after the last to act and skips folded and all-in players. A lone player
    // with gold left is asked only while still owing a call, as there is nobody to bet against.
    for (Player* player : playersAfter(after))
        if (player->canBet() && (!player->acted || player->round < roundBet_) &&
            (countBettors() > 1 || player->round < roundBet_))
            return player;
    return nullptr;
}

void BettingGame::openRound(Player& first, Millis delay)
{
    // Only the figures of the round are cleared; `total` keeps growing over the match, since the
    // pots are built from it.
    roundBet_ = 0;
    largestRaise_ = 0;
    for (Player& player : players_) {
        player.round = 0;
        player.acted = false;
    }
    giveTurn(first, delay);
}

void BettingGame::giveTurn(Player& player, Millis delay)
{
    turn_ = &player;
    // The delay is added to the thinking time, so the player has the full turn after the deal has
    // been shown.
    timer_.start(delay + std::chrono::seconds(table_.settings().turnSeconds), [this] { timeOut(); });
    table_.awaitMove(player.seat, delay);
}

void BettingGame::timeOut()
{
    Player& player = *turn_;
    // An idle opener still makes the forced bet. Later, an idle player folds when something is
    // owed and checks when nothing is.
    if (opening_)
        return perform(player, Action::Raise, std::min(openingBet(), player.stack));
    perform(player, toCall(player) > 0 ? Action::Fold : Action::Check, 0);
}

void BettingGame::continueAfter(Millis delay, Player* firstBettor)
{
    if (firstBettor && countBettors() > 1)
        return openRound(*firstBettor, delay);
    // With no turn set, moves are refused during the wait, and the next cards come without a
    // betting round.
    turn_ = nullptr;
    timer_.start(delay, [this] { afterRound(); });
}

void BettingGame::returnUncalled()
{
    // The highest bet of the round, above what anybody else put in, goes back to its owner.
    Player* top = nullptr;
    // Bets of 100, 300 and 200 leave 300 on top and 200 second, so 100 goes back. A folded
    // player's bet counts as second too, and a tie returns nothing.
    long long second = 0;
    for (Player& player : players_) {
        if (!top || player.round > top->round) {
            if (top)
                second = std::max(second, top->round);
            top = &player;
        } else {
            second = std::max(second, player.round);
        }
    }
    if (!top || top->round <= second)
        return;
    const long long excess = top->round - second;
    top->round -= excess;
    top->total -= excess;
    top->stack += excess;
    table_.broadcast(move(kReturnGold, {{"pn", top->seat}, {"c", excess}}));
}

void BettingGame::closeRound()
{
    turn_ = nullptr;
    // Must precede `pots`, or the uncalled part would be sent as a pot of its own, and must
    // precede the reset of `round`, which it compares.
    returnUncalled();
    table_.broadcast(move(kPots, {{"gdt", potList(pots())}}));
    for (Player& player : players_)
        player.round = 0;
    roundBet_ = 0;
    if (countLive() < 2)
        return showDown();
    afterRound();
}

std::vector<BettingGame::Pot> BettingGame::pots(bool withRound) const
{
    const auto bet = [withRound](const Player& player) {
        return withRound ? player.total : player.total - player.round;
    };
    // A pot for every level at which a live player is all in, and one above them.
    std::vector<long long> levels;
    // Only live players set levels; folded gold is shared out among the pots below but gives no
    // claim to them.
    for (const Player& player : players_)
        if (player.isLive())
            levels.push_back(bet(player));
    std::ranges::sort(levels);
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());

    std::vector<Pot> pots;
    long long below = 0;
    // Live totals of 100, 300 and 300 and a folded 200 give levels 100 and 300. The first pot
    // takes 100 from each of the four, 400 for all three live players; the second takes 200, 200
    // and 100, 500 for the two at 300.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const bool last = i + 1 == levels.size();
        Pot pot;
        for (const Player& player : players_) {
            const long long above = bet(player) - below;
            // The last pot has no upper limit, so gold that a folded player bet above every live
            // total is not lost.
            pot.gold += std::max(0LL, last ? above : std::min(above, levels[i] - below));
            // The pots point at the players themselves, because `settle` credits the winners
            // through them.
            if (player.isLive() && bet(player) >= levels[i])
                pot.players.push_back(const_cast<Player*>(&player));
        }
        below = levels[i];
        if (pot.gold == 0)
            continue;
        if (!pots.empty() && pots.back().players == pot.players)
            pots.back().gold += pot.gold;
        else
            pots.push_back(std::move(pot));
    }
    return pots;
}

JsonArray BettingGame::potList(const std::vector<Pot>& pots)
{
    JsonArray list;
    // The index sent as `gci` is the pot's place in the list, the same numbering that `settle`
    // stores in `potsWon`.
    for (std::size_t i = 0; i < pots.size(); ++i) {
        std::vector<int> seats;
        for (const Player* player : pots[i].players)
            seats.push_back(player->seat);
        list.add(JsonObject{{"c", pots[i].gold}, {"gci", static_cast<int>(i)}, {"lpn", seats}});
    }
    return list;
}

void BettingGame::showDown()
{
    // Set before anything is paid, so that somebody leaving during the pause before the result no
    // longer changes the outcome.
    decided_ = true;
    turn_ = nullptr;
    timer_.cancel();
    const std::vector<Pot> all = pots();
    settle(all);
    // The winner named in the result is the best hand of the first pot, the earliest in player
    // order on a tie. Without any pot the first player stands in.
    const Player* winner = all.empty() ? &players_.front() : all.front().players.front();
    for (const Player* player : all.empty() ? std::vector<Player*>() : all.front().players)
        if (handValue(*player) > handValue(*winner))
            winner = player;
    timer_.start(kBeforeResult, [this, winner] { sendResult(*winner); });
}

void BettingGame::settle(const std::vector<Pot>& pots)
{
    for (std::size_t index = 0; index < pots.size(); ++index) {
        const Pot& pot = pots[index];
        std::uint64_t best = 0;
        for (const Player* player : pot.players)
            best = std::max(best, handValue(*player));
        std::vector<Player*> winners;
        for (Player* player : pot.players)
            if (handValue(*player) == best)
                winners.push_back(player);
        // Each pot has at least one live player, so the division is sound. 100 among three winners
        // gives 34, 33 and 33.
        const long long share = pot.gold / std::ssize(winners);
        for (std::size_t i = 0; i < winners.size(); ++i) { // the odd coins go to the first seats
            const long long gold = share + (static_cast<long long>(i) < pot.gold % std::ssize(winners) ? 1 : 0);
            winners[i]->won += gold;
            winners[i]->potsWon.emplace_back(static_cast<int>(index), gold);
        }
    }

    // Losers pay winners, account to account, so that every account keeps what the table says.
    std::vector<std::pair<Player*, long long>> owing, owed;
    // A player who comes out even joins `owed` with a credit of 0 and is passed over below.
    for (Player& player : players_) {
        const long long net = player.won - player.total;
        (net < 0 ? owing : owed).emplace_back(&player, std::abs(net));
    }
    // A debt of 300 against credits of 200 and 100 is paid in two transfers. `amount` is taken off
    // both sides even if less arrives, so a shortfall is not asked for again from the next payer.
    for (auto& [payer, debt] : owing)
        for (auto& [payee, credit] : owed) {
            const long long amount = std::min(debt, credit);
            if (amount == 0)
                continue;
            const long long paid = table_.house().accounts.transfer(*payer->account, *payee->account, amount);
            debt -= amount;
            credit -= amount;
            payee->won -= amount - paid; // only what arrived is won, and only what left is lost
            payer->won += amount - paid;
        }
    for (Player& player : players_) {
        player.stack += player.won;
        // A player who has left keeps no table gold: `forfeit` erased the entry, and it must not
        // come back here.
        if (player.user)
            tableGold_[player.account->id] = player.stack;
    }
}

void BettingGame::sendResult(const Player& winner)
{
    // Runs after `settle`, so the net change and the account gold in each row already include the
    // transfers.
    JsonArray rows;
    for (const Player& player : players_) {
        const Account& account = *player.account;
        rows.add(JsonArray{account.id, player.won - player.total, account.gold, account.level(), 0, account.nick});
    }
    const JsonObject result{{"du", table_.ownerId()}, {"suc", true}, {"rd", rows}, {"rmi", resultText(winner)}};
    lastResult_ = result.toString();
    table_.broadcast(Frame::event("em", result));
    for (const Player& player : players_)
        table_.announceGold(*player.account);
    afterResult();
    table_.endMatch(*winner.account);
}

void BettingGame::forfeit(int seat)
{
    Player& player = *playerAt(seat);
    // Clearing the user also stops buy-ins for this player, while the entry stays in `players_` so
    // that gold already bet remains in the pots.
    player.user = nullptr;
    tableGold_.erase(player.account->id);
    if (decided_ || player.folded)
        return;
    // Folds before looking for the next player, as `nextToAct` and `countLive` must no longer see
    // the leaver.
    player.folded = true;
    const bool hadTurn = &player == turn_;
    if (hadTurn)
        turn_ = countLive() < 2 ? nullptr : nextToAct(player);
    if (countLive() < 2)
        turn_ = nullptr;
    const bool roundOver = !turn_;
    table_.broadcast(move(kLeft, {{"pn", seat},
                                  {"np", turn_ ? turn_->seat : 0},
                                  {"nac", roundOver ? (countLive() < 2 ? MatchOver : RoundOver) : nextAction()},
                                  {"cfl", turn_ ? toCall(*turn_) : 0},
                                  {"ier", roundOver}}));
    if (turn_) {
        // If somebody else was to move, that turn and its clock run on untouched.
        if (hadTurn)
            giveTurn(*turn_, {});
        return;
    }
    // Between rounds the game goes on by itself; only a round that was waiting for the leaver ends here.
    if (hadTurn || countLive() < 2) {
        timer_.cancel();
        timer_.start(kBetweenRounds, [this] { closeRound(); });
    }
}

std::optional<JsonObject> BettingGame::suggestMove(int seat) const
{
    if (!turn_ || turn_->seat != seat)
        return std::nullopt;
    const Player& player = *turn_;
    Random& chance = table_.house().random;
    if (opening_)
        return JsonObject{{"cmd", commands_.raise}, {"rac", std::min(openingBet(), player.stack)}};
    const double strength = botStrength(player);
    const long long owed = toCall(player);
    // One draw from 0 to 99 decides both whether to raise and how much, so raises under 30 are the
    // halved ones.
    const int whim = chance.between(0, 99);
    if (owed == 0 || mayReraise()) {
        const long long least = owed + leastRaise();
        if (strength > 0.45 && whim < 60 && player.stack > owed) {
            // With a bet of 100 and nothing owed, a strength of 0.8 wishes for 100 when the whim
            // is 20 and 200 when it is 40. The wish is then lifted to the least raise and cut to
            // the stack, which keeps the move legal.
            const long long wish = owed + bet() * (strength > 0.7 ? 2 : 1) / (whim < 30 ? 2 : 1);
            return JsonObject{{"cmd", commands_.raise}, {"rac", std::min(player.stack, std::max(wish, least))}};
        }
        if (owed == 0)
            return JsonObject{{"cmd", commands_.check}};
    }
    // Small bets are called; large ones need a hand worth them.
    const double price = static_cast<double>(owed) / static_cast<double>(std::max(1LL, player.stack + player.total));
    const bool calls = strength > 0.35 || price < 0.1 || whim < 25 || strength > price;
    return JsonObject{{"cmd", calls ? commands_.call : commands_.fold}};
}

GameView BettingGame::view() const
{
    GameView view{.turn = turn_ ? turn_->seat : 0, .elsewhere = pack_, .refusedMoves = refusedMoves_};
    for (const Player& player : players_) {
        view.hands[player.seat] = player.cards;
        view.tableGold[player.seat] = player.stack;
        view.bets[player.seat] = player.round;
    }
    for (const Pot& pot : pots())
        view.pots.push_back(pot.gold);
    // Named cards were taken out of the pack, so the ones not yet in a hand are added to
    // `elsewhere` separately.
    for (const auto& [seat, cards] : fixed_) // still to be dealt
        for (std::size_t i = playerAt(seat) ? playerAt(seat)->cards.size() : 0; i < cards.size(); ++i)
            view.elsewhere.push_back(cards[i]);
    return view;
}

void BettingGame::shuffle(const FixedDeal& fixed)
{
    pack_.resize(52);
    std::iota(pack_.begin(), pack_.end(), 0);
    table_.house().random.shuffle(pack_);
    fixed_.clear();
    // The first hand of a fixed deal belongs to seat 1. Its cards leave the pack so that nobody
    // else can draw them.
    for (std::size_t seat = 1; seat <= fixed.hands.size(); ++seat) {
        fixed_[static_cast<int>(seat)] = poker::parse(fixed.hands[seat - 1]);
        for (const int card : fixed_[static_cast<int>(seat)])
            std::erase(pack_, card);
    }
}

int BettingGame::draw(const Player& player)
{
    // The number of cards already held picks the next named card, so the caller must add each card
    // to the hand before drawing again. Once the named cards run out, the pack serves, and it must
    // not be empty.
    const auto wished = fixed_.find(player.seat);
    if (wished != fixed_.end() && wished->second.size() > player.cards.size())
        return wished->second[player.cards.size()];
    const int card = pack_.front();
    pack_.erase(pack_.begin());
    return card;
}

std::vector<int> BettingGame::cardsSeenBy(const Player& player, const User* viewer) const
{
    // The check for a viewer matters: a player who has left has a null user too, and would
    // otherwise match a broadcast and show the cards.
    if (viewer && player.user == viewer)
        return player.cards;
    return std::vector<int>(player.cards.size(), kFaceDown);
}

JsonObject BettingGame::seatEntry(const Player& player)
{
    return {{"pn", player.seat},
            {"pos", player.seat},
            {"uid", player.account->id},
            {"pst", player.folded ? 1 : 0},
            {"c", player.stack}};
}

const BettingGame::Player* BettingGame::playerAt(int seat) const
{
    const auto found = std::ranges::find(players_, seat, &Player::seat);
    return found == players_.end() ? nullptr : &*found;
}

BettingGame::Player* BettingGame::playerAt(int seat)
{
    return const_cast<Player*>(std::as_const(*this).playerAt(seat));
}

std::vector<BettingGame::Player*> BettingGame::playersAfter(const Player& player)
{
    std::vector<Player*> order;
    // The index comes from the address, so `player` must be an element of `players_`, not a copy.
    // From the second of three players the order is third, first, second.
    const auto index = static_cast<std::size_t>(&player - players_.data());
    for (std::size_t step = 1; step <= players_.size(); ++step)
        order.push_back(&players_[(index + step) % players_.size()]);
    return order;
}

std::vector<const BettingGame::Player*> BettingGame::live() const
{
    std::vector<const Player*> found;
    for (const Player& player : players_)
        if (player.isLive())
            found.push_back(&player);
    return found;
}

int BettingGame::countLive() const
{
    return static_cast<int>(std::ranges::count_if(players_, &Player::isLive));
}

int BettingGame::countBettors() const
{
    return static_cast<int>(std::ranges::count_if(players_, &Player::canBet));
}

void BettingGame::stake(Player& player, long long gold)
{
    // A short stack puts in what it has. The gold goes to `total` but not to `round`, so a stake
    // does not lower what the player must call.
    const long long paid = std::min(gold, player.stack);
    player.stack -= paid;
    player.total += paid;
}

void BettingGame::sendEach(const std::function<Frame(const User&)>& frameFor) const
{
    for (User* member : table_.members())
        member->send(frameFor(*member));
}

Frame BettingGame::move(int cmd, const JsonObject& fields)
{
    return Frame::event("pm", JsonObject{{"cmd", cmd}}.append(fields));
}

} // namespace sandbox
