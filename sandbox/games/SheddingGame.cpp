/*
 * Runs a match from the deal to the result and asks the derived game wherever the rules differ.
 * start() deals and picks a leader, then either settles an instant win or calls open(). Requests,
 * time-outs and departures lead to play(), pass() or advance(), which keep turn_, pile_ and
 * pileOwner_ in step. finish() closes the match and sends its last events in timed steps through
 * timer_. Pointers such as turn_ refer to elements of players_, which only start() refills.
 */
#include "sandbox/games/SheddingGame.h"

#include "sandbox/games/MatchResult.h"
#include "sandbox/games/SheddingBot.h"

#include <fmt/format.h>

#include <algorithm>

namespace sandbox {
namespace {

using namespace std::chrono_literals;

constexpr Millis kDealAnimation = 1200ms;
constexpr Millis kBeforeInstantWin = 2s;
constexpr Millis kBeforeRemainingCards = 1200ms;
constexpr Millis kBeforeResult = 300ms;
constexpr int kSeats = 4;
constexpr int kRefusalCode = 1;
// Ends the search when nearly every deal holds an instant win; the last deal then stands as it is.
constexpr int kRedeals = 50;

} // namespace

SheddingGame::SheddingGame(Table& table, int handSize, PlayCheck mayPlay)
    : table_(table), timer_(table.house().scheduler), handSize_(handSize), mayPlay_(mayPlay)
{}

void SheddingGame::start(const std::vector<User*>& users, const std::optional<FixedDeal>& fixed)
{
    players_.clear();
    for (User* user : users)
        players_.push_back({.account = &user->account, .user = user, .seat = user->seat});
    turn_ = pileOwner_ = instantWinner_ = nullptr;
    pile_ = {};
    decided_ = false;
    startedAt_ = table_.house().scheduler.now();
    openingMatch_ = std::ranges::count(users, lastWinnerId_, &User::id) == 0;

    const FixedDeal wishes = fixed.value_or(FixedDeal{});
    dealHands(wishes);
    // A hand that was asked for may win at once; only one filled from the stock counts as chance.
    const auto wonByChance = [&](const Player& player) {
        return player.instantWin && (player.seat > std::ssize(wishes.hands) || wishes.hands[player.seat - 1].empty());
    };
    for (int i = 0; fixed && i < kRedeals && std::ranges::any_of(players_, wonByChance); ++i)
        dealHands(wishes);

    Player& leader = chooseLeader(wishes);
    instantWinner_ = leader.instantWin ? &leader : nullptr;
    for (Player* player : playersAfter(leader))
        if (player->instantWin &&
            (!instantWinner_ || strengthOf(player->instantWin) > strengthOf(instantWinner_->instantWin)))
            instantWinner_ = player;

    JsonObject common = prepare(leader, instantWinner_ != nullptr);
    common.append({{"stm", table_.matchesDealt()},
                   {"st", startText()},
                   {"aw", instantWinner_ != nullptr},
                   {"upi", seatList(nullptr)}});
    // Spectators get the event with an empty hand. Each message extends its own copy of the common
    // part, so no hand reaches another user.
    for (User* user : table_.members()) {
        const Player own = user->inMatch ? *playerAt(user->seat) : Player{};
        user->send(move(Cmd::Deal, JsonObject(common).append({{"mbt", own.instantWin}, {"lc", own.hand.ids()}})));
    }
    instantWinner_ ? winAtOnce() : open(leader);
}

void SheddingGame::dealHands(const FixedDeal& fixed)
{
    // From here on the hands, pile_ and elsewhere_ together make up the pack. The given hands are
    // taken out before the stock is shuffled, so that none of their cards is dealt again.
    elsewhere_ = Cards::pack();
    for (Player& player : players_) {
        player.hand = player.seat <= std::ssize(fixed.hands) ? Cards::parse(fixed.hands[player.seat - 1]) : Cards();
        elsewhere_ = elsewhere_ - player.hand;
    }
    std::vector<int> stock = elsewhere_.ids();
    table_.house().random.shuffle(stock);
    for (Player& player : players_) {
        // A given hand is not filled up: three cards stay three, and being short of handSize_ they
        // are not tested for an instant win.
        for (int wanted = player.hand.empty() ? handSize_ : 0; wanted > 0 && !stock.empty(); --wanted, stock.pop_back())
            player.hand = player.hand | Cards::of(stock.back());
        elsewhere_ = elsewhere_ - player.hand;
        player.instantWin = player.hand.size() == handSize_ ? instantWinOf(player.hand) : 0;
    }
}

SheddingGame::Player& SheddingGame::chooseLeader(const FixedDeal& fixed)
{
    if (Player* chosen = playerAt(fixed.leader)) {
        openingMatch_ = false;
        return *chosen;
    }
    // False sorts before true, so the last winner leads whatever he holds; if he is not here, the
    // lowest card decides.
    return *std::ranges::min_element(players_, {}, [&](const Player& player) {
        return std::pair(player.account->id != lastWinnerId_, player.hand.lowest());
    });
}

void SheddingGame::winAtOnce()
{
    Player& winner = *instantWinner_;
    // Set before the pause, so that a departure during it only clears the user and leaves the
    // places alone.
    decided_ = true;
    winner.place = 1;
    placeByCardsLeft(winner);
    timer_.start(kBeforeInstantWin, [this, &winner] {
        const JsonObject entry{{"pn", winner.seat}, {"awk", winner.instantWin}};
        table_.broadcast(
            move(Cmd::InstantWin, {{"pn", winner.seat}, {"aw", winner.instantWin}, {"li", JsonArray{entry}}}));
        payInstantWin(winner);
        if (winner.user)
            table_.awardJackpot(*winner.user);
        finish();
    });
}

void SheddingGame::act(int seat, const JsonReader& request)
{
    Player& player = *playerAt(seat);
    const auto cmd = static_cast<Cmd>(request["cmd"].asInt());
    if (cmd == Cmd::Play)
        tryPlay(player, request["c"]);
    else if (cmd == Cmd::Pass && &player == turn_)
        pile_.empty() ? refuse(player, "Bạn mở vòng mới nên không được bỏ lượt.") : pass(player);
}

void SheddingGame::tryPlay(Player& player, const JsonReader& ids)
{
    std::vector<int> list;
    ids.get(list);
    const auto cards = Cards::fromIds(list);
    // The order counts: refuseNextMove is used up only by a person whose turn it is, and the cards
    // are read only once fromIds() has accepted them.
    if (&player != turn_)
        refuse(player, "Chưa đến lượt bạn.");
    else if (!player.account->isBot && std::exchange(table_.house().refuseNextMove, false))
        refuse(player, "Nước đi bị từ chối.");
    else if (!cards || !player.hand.contains(*cards) || !isLegal(player, *cards))
        refuse(player, "Bài đánh không hợp lệ.");
    else
        play(player, *cards);
}

bool SheddingGame::isLegal(const Player&, Cards cards) const
{
    return mayPlay_(cards, pile_);
}

void SheddingGame::refuse(Player& player, std::string_view reason)
{
    ++refusedMoves_;
    player.user->send(move(Cmd::Play, {{"pn", player.seat}, {"ec", kRefusalCode}, {"em", reason}}));
    if (turn_ && turn_ != &player) // on any refusal the client takes the turn to be its own
        player.user->send(turnEvent(false));
}

void SheddingGame::play(Player& player, Cards cards)
{
    // Only a chop answers with a different number of cards, or with a bomb of four or more that repeats a rank.
    const bool isChop =
        !pile_.empty() && (cards.size() != pile_.size() || (cards.size() >= 4 && cards.ranksWith(2) > 0));
    // Works on the old pile, so it must come before pile_ changes. In Sam Loc, four sevens on a
    // single two open a chop of 10 bets; four nines on those make it 10 + 15 = 25, owed by whoever
    // laid the sevens. An owner who already has a place is not charged.
    if (isChop && pileOwner_->isActive()) {
        chop_ = {&player, pileOwner_, chop_.bets + chopPrice(pile_)}; // who is chopped last pays for the whole chain
        player.twosChopped += pile_.count(kTwo);
        player.foursChopped += pile_.ranksWith(4);
    }
    elsewhere_ = elsewhere_ | pile_;
    pile_ = cards;
    pileOwner_ = &player;
    player.hand = player.hand - cards;
    player.hasPlayed = true;
    player.passed = false;
    for (Player& other : players_)
        other.declined = false;

    // Sent before afterPlay(), which may end the match and pay the chop, so that the clients see
    // the cards first.
    table_.broadcast(playEvent(player, cards));
    if (afterPlay(player, cards))
        advance(player);
}

void SheddingGame::pass(Player& player)
{
    player.passed = player.declined = true;
    table_.broadcast(move(Cmd::Pass, {{"pn", player.seat}, {"ier", nextToAnswer(player) == nullptr}}));
    advance(player);
}

void SheddingGame::timeOut()
{
    if (turn_->user)
        table_.turnRanOut(*turn_->user);
    // A leader cannot pass, so his lowest card is played for him, without asking isLegal().
    pile_.empty() ? play(*turn_, turn_->hand.first(1)) : pass(*turn_);
}

SheddingGame::Player* SheddingGame::nextToAnswer(const Player& after)
{
    if (pile_.empty())
        return nullptr;
    // Null means that the round is over. Somebody who has passed is asked again only if the pile
    // has changed since and the game lets him reenter.
    for (Player* player : playersAfter(after))
        if (player != pileOwner_ && player->isActive() &&
            (!player->passed || (!player->declined && mayReenter(*player))))
            return player;
    return nullptr;
}

void SheddingGame::advance(const Player& from)
{
    if (Player* next = nextToAnswer(from)) {
        giveTurn(*next);
        table_.broadcast(turnEvent(false));
        return afterTurnChange();
    }
    payChop();
    // The pile is empty only if the player on lead has left; the search for a leader then starts
    // from his seat.
    Player* leader = pile_.empty() ? playerAt(from.seat) : pileOwner_;
    // The owner of the pile may have gone out with it, or left; the next active player then
    // inherits the lead.
    const bool inherits = !leader->isActive();
    if (inherits) {
        const auto others = playersAfter(*leader);
        leader = *std::ranges::find_if(others, &Player::isActive);
    }
    // Cleared before turnEvent(), which tells from the empty pile that a new round begins.
    elsewhere_ = elsewhere_ | std::exchange(pile_, {});
    for (Player& player : players_)
        player.passed = false;
    giveTurn(*leader);
    table_.broadcast(turnEvent(inherits));
    afterTurnChange();
}

void SheddingGame::giveFirstTurn(Player& leader, bool announce)
{
    giveTurn(leader, announce ? 0s : kDealAnimation);
    if (announce)
        table_.broadcast(turnEvent(false));
}

void SheddingGame::giveTurn(Player& player, Millis botDelay)
{
    turn_ = &player;
    timer_.start(std::chrono::seconds(table_.settings().turnSeconds), [this] { timeOut(); });
    table_.awaitMove(player.seat, botDelay);
}

void SheddingGame::payChop()
{
    // Emptied as it is read, so that finish() does not pay again for a chop that advance() has
    // settled.
    const Chop chop = std::exchange(chop_, {});
    if (!chop.by)
        return;
    const long long gold = pay(*chop.victim, *chop.by, chop.bets);
    table_.announceGold(*chop.victim->account);
    table_.announceGold(*chop.by->account);
    // The client shows both amounts as they come, sign included.
    table_.broadcast(
        move(Cmd::Chop, {{"cuter", chop.by->seat}, {"cutee", chop.victim->seat}, {"cwi", gold}, {"clo", -gold}}));
}

void SheddingGame::forfeit(int seat)
{
    Player& player = *playerAt(seat);
    player.user = nullptr;
    if (decided_ || !player.isActive())
        return;
    placeLast(player);
    const bool hadTurn = &player == turn_;
    // The event carries 0 when the leaver had the turn, because advance() announces the next one,
    // or when fewer than two are still playing.
    const Player* next = hadTurn || countActive() < 2 ? nullptr : turn_;
    table_.broadcast(move(Cmd::Left, {{"pn", seat}, {"np", next ? next->seat : 0}, {"ier", next && pile_.empty()}}));
    // turn_ is null before the first turn, and again once afterForfeit() has finished the match.
    if (!afterForfeit(player) || !turn_)
        return;
    hadTurn ? advance(player) : giveTurn(*turn_); // the clients have restarted the turn's clock
}

void SheddingGame::placeLast(Player& player)
{
    int place = static_cast<int>(players_.size());
    // With place 4 taken in a match of four, this gives 3. The player must not have a place yet,
    // or his own would count as taken.
    while (std::ranges::count(players_, place, &Player::place) > 0)
        --place;
    player.place = place;
}

void SheddingGame::placeByCardsLeft(const Player& from)
{
    std::vector<Player*> order = playersAfter(from);
    std::ranges::stable_sort(order, {}, [](const Player* player) { return player->hand.size(); });
    // Goes from the most cards to the fewest. With 3, 7 and 3 cards in playing order after a
    // winner, the player with seven gets place 4, the later one with three place 3 and the earlier
    // one place 2, since the sort keeps equals in order. `from` needs its place beforehand.
    for (auto player = order.rbegin(); player != order.rend(); ++player)
        if ((*player)->isActive())
            placeLast(**player);
}

long long SheddingGame::pay(Player& from, Player& to, int bets)
{
    const long long gold = table_.house().accounts.transfer(*from.account, *to.account, bets * table_.settings().bet);
    from.net -= gold;
    to.net += gold;
    return gold;
}

void SheddingGame::finish()
{
    decided_ = true;
    turn_ = nullptr;
    // An open chop is settled now, so that each player's net is complete before the result. With
    // turn_ null, plays that still arrive are refused.
    payChop();
    timer_.start(kBeforeRemainingCards, [this] {
        JsonArray hands; // by seat, for the client takes the index as the player number
        for (int seat = 1; seat <= kSeats; ++seat) {
            std::vector<int> cards = playerAt(seat) ? playerAt(seat)->hand.ids() : std::vector<int>();
            std::ranges::reverse(cards); // as the client orders a result row, whose indexes pick the cards that glow
            hands.add(cards);
        }
        table_.broadcast(move(Cmd::Remaining, {{"lc", hands}}));
        timer_.start(kBeforeResult, [this] { sendResult(); });
    });
}

void SheddingGame::sendResult()
{
    // The winner comes last: after an instant win the client reads no places, and its sort then reverses the rows.
    std::vector<Player*> after = playersAfter(players_.front());
    std::vector<const Player*> order(after.begin(), after.end());
    std::ranges::sort(order, std::greater(), &Player::place);
    lastResult_ = sendMatchResult(table_, order, [this](const Player& player) { return record(player); });
    // Places are distinct, so the last entry is place 1. The next start() uses the id for
    // openingMatch_ and the choice of leader.
    lastWinnerId_ = order.back()->account->id;
    table_.endMatch(*order.back()->account);
}

void SheddingGame::greet(User& newcomer)
{
    newcomer.send(Frame::event("gd", JsonObject{{"mt", seatList(nullptr)}}));
}

void SheddingGame::sendSnapshot(User& user)
{
    user.send(Frame::event("recodt", snapshot(user)));
    snapshotSent(user);
}

std::vector<Cards> SheddingGame::legalPlays(const Player& player) const
{
    std::vector<Cards> plays = playsOf(player.hand, pile_, mayPlay_);
    std::erase_if(plays, [&](Cards cards) { return !isLegal(player, cards); });
    return plays;
}

bool SheddingGame::isUrgent(const Player& player) const
{
    return std::ranges::any_of(
        players_, [&](const Player& other) { return &other != &player && other.isActive() && other.hand.size() == 1; });
}

std::optional<JsonObject> SheddingGame::suggestMove(int seat) const
{
    if (!turn_ || turn_->seat != seat)
        return std::nullopt;
    const Cards cards = bot::choosePlay(legalPlays(*turn_), turn_->hand, pile_.empty(), isUrgent(*turn_), mayPlay_);
    return cards.empty() ? JsonObject{{"cmd", Cmd::Pass}} : JsonObject{{"cmd", Cmd::Play}, {"c", cards.ids()}};
}

GameView SheddingGame::view() const
{
    GameView view{.turn = turn_ ? turn_->seat : 0,
                  .pile = pile_.ids(),
                  .elsewhere = elsewhere_.ids(),
                  .refusedMoves = refusedMoves_};
    for (const Player& player : players_)
        view.hands[player.seat] = player.hand.ids();
    return view;
}

const SheddingGame::Player* SheddingGame::playerAt(int seat) const
{
    const auto found = std::ranges::find(players_, seat, &Player::seat);
    return found == players_.end() ? nullptr : &*found;
}

SheddingGame::Player* SheddingGame::playerAt(int seat)
{
    return const_cast<Player*>(std::as_const(*this).playerAt(seat));
}

std::vector<SheddingGame::Player*> SheddingGame::playersAfter(const Player& player)
{
    std::vector<Player*> order;
    // The index comes from the address, so `player` must be an element of players_ and not a copy.
    // From index 2 of four, the order is 3, 0, 1, 2.
    const auto index = static_cast<std::size_t>(&player - players_.data());
    for (std::size_t step = 1; step <= players_.size(); ++step)
        order.push_back(&players_[(index + step) % players_.size()]);
    return order;
}

int SheddingGame::countActive() const
{
    return static_cast<int>(std::ranges::count_if(players_, &Player::isActive));
}

Frame SheddingGame::move(Cmd cmd, const JsonObject& fields)
{
    return Frame::event("pm", JsonObject{{"cmd", cmd}}.append(fields));
}

Frame SheddingGame::playEvent(const Player& player, Cards cards) const
{
    return move(Cmd::Play, JsonObject{{"pn", player.seat}, {"lc", cards.ids()}}.append(playNotes(player)));
}

Frame SheddingGame::turnEvent(bool inherits) const
{
    // turn_ must be set and the pile already up to date, as both are read here.
    return move(Cmd::Turn,
                {{"pn", turn_->seat}, {"ier", pile_.empty()}, {"iir", true}, {"ihno", inherits ? turn_->seat : 0}});
}

JsonArray SheddingGame::seatList(const User* viewer) const
{
    JsonArray list;
    for (const Player& player : players_) {
        // This also matters for a null viewer: without it, departed players would match him and
        // their hands would be shown.
        if (!player.user)
            continue;
        JsonObject entry{{"pn", player.seat}, {"pos", player.seat}, {"uid", player.account->id}, {"pst", 0}};
        list.add(player.user == viewer ? entry.add("c", player.hand.ids()) : entry);
    }
    return list;
}

std::string SheddingGame::cardText(Cards cards, const char* separator)
{
    const std::vector<int> ids = cards.ids();
    return fmt::to_string(fmt::join(ids.rbegin(), ids.rend(), separator));
}

} // namespace sandbox
