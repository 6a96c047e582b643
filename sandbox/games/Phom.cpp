#include "sandbox/games/Phom.h"

#include "sandbox/games/MatchResult.h"

#include "sandbox/support/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace sandbox {
namespace {

using namespace std::chrono_literals;

constexpr int kHandSize = 9;
constexpr int kDiscardsEach = 4;
constexpr int kMostEats = 3;
constexpr int kFaceDown = 52;
constexpr int kSeats = 4;
constexpr int kAskBeforeURule = 10;
constexpr Millis kDealAnimation = 1500ms;
constexpr Millis kBeforeResult = 1200ms;

// Prices, in bets.
constexpr int kEaten = 1;
constexpr int kEatenLast = 4;
constexpr int kU = 5;
constexpr int kRoundU = 10;
constexpr int kMom = 4;
constexpr int kByPlace[] = {0, 0, 1, 2, 3};

// The client's kinds of U.
constexpr int kUTron = 1;
constexpr int kPlainU = 2;

JsonArray idsOf(Cards cards)
{
    JsonArray ids;
    for (const int card : cards.ids())
        ids.add(card);
    return ids;
}

std::vector<int> readIds(const JsonReader& list)
{
    std::vector<int> ids;
    for (const JsonReader& id : list.elements())
        ids.push_back(id.asInt(-1));
    return ids;
}

/// Cards of the list that are in `within`, or nothing when the list is not a set of real cards.
std::optional<Cards> cardsIn(const JsonReader& list, Cards within)
{
    const auto cards = Cards::fromIds(readIds(list));
    if (!cards || !within.contains(*cards))
        return std::nullopt;
    return cards;
}

/// Record texts are split at commas and bars.
std::string plain(std::string text)
{
    std::ranges::replace(text, ',', ' ');
    std::ranges::replace(text, '|', ' ');
    return text;
}

} // namespace

Phom::Phom(Table& table) : table_(table), timer_(table.house().scheduler) {}

void Phom::start(const std::vector<User*>& users, const std::optional<FixedDeal>& fixed)
{
    players_.clear();
    melds_.clear();
    for (User* user : users)
        players_.push_back({.account = &user->account, .user = user, .seat = user->seat});
    turn_ = lastDiscarder_ = nullptr;
    lastCard_ = -1;
    offeredU_ = 0;
    nextMeldId_ = 0;
    decided_ = false;
    startedAt_ = table_.house().scheduler.now();

    const FixedDeal wishes = fixed.value_or(FixedDeal{});
    first_ = playerAt(wishes.leader) ? playerAt(wishes.leader) : &players_.front();
    Cards rest = Cards::pack();
    for (Player& player : players_) {
        if (player.seat <= std::ssize(wishes.hands))
            player.hand = phom::parse(wishes.hands[player.seat - 1]);
        rest = rest - player.hand;
    }
    stock_ = (rest - phom::parse(wishes.stock)).ids();
    table_.house().random.shuffle(stock_);
    for (Player& player : players_) {
        const int size = kHandSize + (&player == first_ ? 1 : 0);
        for (int wanted = player.hand.empty() ? size : 0; wanted > 0; --wanted, stock_.pop_back())
            player.hand = player.hand | Cards::of(stock_.back());
    }
    // The stock is drawn from its back.
    const std::vector<std::string> order = words(wishes.stock, ' ');
    for (auto name = order.rbegin(); name != order.rend(); ++name)
        stock_.push_back(phom::parse(*name).lowest());

    JsonObject common{{"pgf", first_->seat},
                      {"st", startText()},
                      {"stm", table_.matchesDealt()},
                      {"dto", kDealAnimation.count()},
                      {"upi", playerList(nullptr)}};
    for (User* user : table_.members()) {
        const Cards own = user->inMatch ? playerAt(user->seat)->hand : Cards();
        user->send(move(Cmd::Deal, JsonObject(common).add("lc", idsOf(own))));
    }
    giveTurn(*first_, Step::Discard, kDealAnimation);
    if (hasU(*first_))
        afterTaking(*first_);
}

void Phom::act(int seat, const JsonReader& request)
{
    Player& player = *playerAt(seat);
    const auto cmd = static_cast<Cmd>(request["cmd"].asInt(-1));
    if (cmd == Cmd::DeclareU && offeredU_ == seat)
        return declareU(player);
    if (&player != turn_ || decided_) {
        ++refusedMoves_;
        return;
    }
    if (!player.account->isBot && std::exchange(table_.house().refuseNextMove, false)) {
        ++refusedMoves_;
        return;
    }
    const auto refused = [this] { ++refusedMoves_; };
    switch (cmd) {
    case Cmd::Draw: return step_ == Step::DrawOrEat && !stock_.empty() ? draw(player) : refused();
    case Cmd::Eat: return step_ == Step::DrawOrEat ? eat(player, request) : refused();
    case Cmd::LayDown:
        if (const auto cards = cardsIn(request["lc"], player.hand); step_ == Step::LayDown && cards)
            return layDown(player, *cards);
        return refused();
    case Cmd::Send: return step_ == Step::Discard && player.maySend ? send(player, request) : refused();
    case Cmd::SkipSend: return step_ == Step::Discard && player.maySend ? skipSend(player) : refused();
    case Cmd::ChangeMeld: return changeMeld(player, request);
    case Cmd::Discard: {
        const int card = request["c"].asInt(-1);
        const bool held = card >= 0 && card < kPackSize && player.hand.contains(Cards::of(card));
        return step_ == Step::Discard && held ? discard(player, card) : refused();
    }
    default: return refused();
    }
}

void Phom::discard(Player& player, int card)
{
    offeredU_ = 0;
    player.maySend = false;
    player.hand = player.hand - Cards::of(card);
    player.discards.push_back(card);
    ++player.discardsMade;
    lastCard_ = card;
    lastDiscarder_ = &player;

    Player* next = nextInMatch(player);
    const bool over =
        std::ranges::all_of(players_, [](const Player& p) { return !p.user || p.discardsMade >= kDiscardsEach; });
    const bool lastLap = player.discardsMade == kDiscardsEach;
    const bool layingDownBegins = next && next->discardsMade == kDiscardsEach - 1 && !lastLap;
    table_.broadcast(move(Cmd::Discard, {{"pn", player.seat},
                                         {"c", card},
                                         {"np", over || !next ? 0 : next->seat},
                                         {"na", Step::DrawOrEat},
                                         {"vhp", layingDownBegins},
                                         {"nch", lastLap}}));
    if (over || !next)
        return finish(nullptr);
    giveTurn(*next, Step::DrawOrEat);
}

void Phom::draw(Player& player)
{
    const int card = stock_.back();
    stock_.pop_back();
    player.hand = player.hand | Cards::of(card);
    const int remaining = static_cast<int>(stock_.size());
    const Step next = player.discardsMade == kDiscardsEach - 1 ? Step::LayDown : Step::Discard;
    for (User* user : table_.members()) {
        const bool own = user == player.user;
        user->send(
            move(Cmd::Draw, {{"pn", player.seat}, {"c", own ? card : kFaceDown}, {"rct", remaining}, {"na", next}}));
    }
    giveTurn(player, next);
    afterTaking(player);
}

void Phom::eat(Player& player, const JsonReader& request)
{
    const int card = request["c"].asInt(-1);
    const auto pair = cardsIn(request["lc"], player.hand);
    if (card != lastCard_ || !lastDiscarder_ || lastDiscarder_ == &player || player.eats >= kMostEats || !pair ||
        pair->size() != 2 || !phom::isMeld(*pair | Cards::of(card))) {
        ++refusedMoves_;
        return;
    }
    Player& victim = *lastDiscarder_;
    const bool lastOfLap = victim.discardsMade == kDiscardsEach;
    std::erase(victim.discards, card);
    lastCard_ = -1;
    lastDiscarder_ = nullptr;
    player.hand = player.hand - *pair;
    ++player.eats;
    const Meld& meld = melds_.emplace_back(
        Meld{.id = nextMeldId_++, .owner = player.seat, .eaten = card, .cards = *pair | Cards::of(card)});
    pay(victim, player, lastOfLap ? kEatenLast : kEaten);
    table_.announceGold(*victim.account);
    table_.announceGold(*player.account);

    const Step next = player.discardsMade == kDiscardsEach - 1 ? Step::LayDown : Step::Discard;
    JsonObject phom{{"id", meld.id}, {"eac", card}, {"pn", victim.seat}, {"il", false}, {"lc", idsOf(*pair)}};
    table_.broadcast(move(Cmd::Eat, {{"pn", player.seat},
                                     {"ph", phom},
                                     {"np", player.seat},
                                     {"na", next},
                                     {"psk", victim.seat},
                                     {"sta", first_->seat},
                                     {"ich", lastOfLap}}));
    giveTurn(player, next);
    afterTaking(player);
}

void Phom::afterTaking(Player& player)
{
    if (hasU(player)) {
        if (!table_.settings().hasRule(kAskBeforeURule))
            return declareU(player);
        offeredU_ = player.seat;
        if (player.user)
            player.user->send(move(Cmd::MayDeclareU, {{"pn", player.seat}, {"pst", true}}));
        return;
    }
    if (step_ != Step::LayDown || !player.user)
        return;
    // The best way to lay down, and where a card could go into either of two melds, the other way too.
    const phom::Arrangement best = phom::arrange(player.hand);
    JsonArray lists;
    std::vector<Cards> shown = best.melds;
    for (std::size_t i = 0; i < best.melds.size() && shown.size() == best.melds.size(); ++i)
        for (const Cards other : phom::allMelds(player.hand)) {
            const bool overlaps = !(other & best.melds[i]).empty() && other != best.melds[i];
            if (!overlaps)
                continue;
            phom::Arrangement around = phom::arrange(player.hand - other);
            around.melds.push_back(other);
            if (phom::points(around.loose) > phom::points(best.loose))
                continue;
            shown = {best.melds[i], other};
            for (std::size_t j = 0; j < best.melds.size(); ++j)
                if (j != i)
                    shown.push_back(best.melds[j]);
            break;
        }
    for (const Cards meld : shown)
        lists.add(idsOf(meld));
    player.user->send(move(Cmd::Proposal, {{"pn", player.seat}, {"lc", lists}}));
}

void Phom::layDown(Player& player, Cards wanted)
{
    offeredU_ = 0;
    const phom::Arrangement arranged = phom::arrange(wanted);
    if (wanted == player.hand && arranged.loose.empty())
        return declareU(player); // nothing would be left to discard
    for (const Cards meld : arranged.melds) {
        melds_.push_back({.id = nextMeldId_++, .owner = player.seat, .cards = meld});
        player.hand = player.hand - meld;
    }
    player.laidDown = true;
    JsonArray laid;
    for (const Meld* meld : meldsOf(player.seat))
        laid.add(meldJson(*meld));
    JsonArray offers;
    const auto sends = sendable(player);
    for (const auto& [meld, cards] : sends)
        offers.add(JsonObject{{"ph", meld->id}, {"lc", idsOf(cards)}});
    player.maySend = !sends.empty();
    table_.broadcast(move(
        Cmd::LayDown, {{"pn", player.seat}, {"ph", laid}, {"pl", offers}, {"np", player.seat}, {"na", Step::Discard}}));
    giveTurn(player, Step::Discard);
}

std::vector<std::pair<const Phom::Meld*, Cards>> Phom::sendable(const Player& player) const
{
    std::vector<std::pair<const Meld*, Cards>> sends;
    Cards left = player.hand;
    for (const Meld& meld : melds_) {
        const Player* owner = playerAt(meld.owner);
        if (meld.owner == player.seat || !owner || !owner->laidDown)
            continue;
        // One card must stay for the discard.
        const Cards joiners = phom::joinersOf(meld.cards, left, 1);
        if (joiners.empty())
            continue;
        sends.emplace_back(&meld, joiners);
        left = left - joiners;
    }
    return sends;
}

void Phom::send(Player& player, const JsonReader& request)
{
    JsonArray sent;
    int sends = 0;
    for (const JsonReader& entry : request["pl"].elements()) {
        const int id = entry["ph"].asInt(-1);
        const auto meld = std::ranges::find(melds_, id, &Meld::id);
        const auto cards = cardsIn(entry["lc"], player.hand);
        const Player* owner = meld == melds_.end() ? nullptr : playerAt(meld->owner);
        if (!owner || meld->owner == player.seat || !owner->laidDown || !cards || cards->empty() ||
            cards->size() >= player.hand.size() || !phom::isMeld(meld->cards | *cards))
            continue;
        meld->cards = meld->cards | *cards;
        player.hand = player.hand - *cards;
        sent.add(JsonObject{{"ph", id}, {"lc", idsOf(*cards)}});
        ++sends;
    }
    if (sends == 0) {
        ++refusedMoves_;
        return;
    }
    player.maySend = false;
    table_.broadcast(move(Cmd::Send, {{"pn", player.seat}, {"pl", sent}, {"np", player.seat}, {"na", Step::Discard}}));
    giveTurn(player, Step::Discard);
}

void Phom::skipSend(Player& player)
{
    player.maySend = false;
    table_.broadcast(move(Cmd::SkipSend, {{"pn", player.seat}, {"np", player.seat}, {"na", Step::Discard}}));
    giveTurn(player, Step::Discard);
}

void Phom::changeMeld(Player& player, const JsonReader& request)
{
    const int id = request["id"].asInt(-1);
    const auto meld = std::ranges::find(melds_, id, &Meld::id);
    const auto wanted = Cards::fromIds(readIds(request["lc"]));
    if (player.laidDown || step_ == Step::DrawOrEat || meld == melds_.end() || meld->owner != player.seat ||
        meld->eaten < 0 || !wanted) {
        ++refusedMoves_;
        return;
    }
    const Cards eaten = Cards::of(meld->eaten);
    const Cards available = player.hand | (meld->cards - eaten);
    if (!wanted->contains(eaten) || !available.contains(*wanted - eaten) || !phom::isMeld(*wanted)) {
        ++refusedMoves_;
        return;
    }
    const Meld before = *meld;
    player.hand = available - *wanted;
    meld->cards = *wanted;
    JsonArray all;
    for (const Meld* own : meldsOf(player.seat))
        all.add(meldJson(*own));
    table_.broadcast(move(Cmd::ChangeMeld, {{"pn", player.seat},
                                            {"ph", meldJson(*meld)},
                                            {"phc", meldJson(before)},
                                            {"vhp", step_ == Step::LayDown},
                                            {"lpa", all}}));
}

void Phom::declareU(Player& player)
{
    offeredU_ = 0;
    phom::Arrangement arranged = phom::arrange(player.hand);
    player.kindOfU = arranged.loose.empty() ? kUTron : kPlainU;
    JsonArray shown;
    for (const Meld* meld : meldsOf(player.seat))
        shown.add(idsOf(meld->cards));
    for (const Cards meld : arranged.melds)
        shown.add(idsOf(meld));
    if (!arranged.loose.empty())
        shown.add(idsOf(arranged.loose));
    table_.broadcast(move(Cmd::DeclaredU, {{"ty", player.kindOfU}, {"pn", player.seat}, {"nu", 1}, {"pl", shown}}));
    finish(&player);
}

bool Phom::hasU(const Player& player) const
{
    int inMelds = 0;
    for (const Meld* meld : meldsOf(player.seat))
        inMelds += meld->cards.size();
    const phom::Arrangement arranged = phom::arrange(player.hand);
    return !player.laidDown && inMelds + player.hand.size() == kHandSize + 1 && arranged.loose.size() <= 1;
}

void Phom::timeOut()
{
    Player& player = *turn_;
    if (step_ == Step::DrawOrEat)
        return draw(player);
    if (step_ == Step::LayDown)
        return layDown(player, player.hand);
    if (player.maySend)
        return skipSend(player);
    discard(player, discardChoice(player));
}

void Phom::giveTurn(Player& player, Step step, Millis botDelay)
{
    turn_ = &player;
    step_ = step;
    timer_.start(std::chrono::seconds(table_.settings().turnSeconds) + botDelay, [this] { timeOut(); });
    table_.awaitMove(player.seat, botDelay);
}

std::optional<JsonObject> Phom::suggestMove(int seat) const
{
    if (offeredU_ == seat)
        return JsonObject{{"cmd", Cmd::DeclareU}};
    if (!turn_ || turn_->seat != seat || decided_)
        return std::nullopt;
    const Player& player = *turn_;
    if (step_ == Step::DrawOrEat) {
        // Eats the discard when two loose cards take it, keeping the rest of the hand at its best.
        if (lastDiscarder_ && lastDiscarder_ != &player && player.eats < kMostEats) {
            std::optional<Cards> pair;
            int bestPoints = 0;
            const std::vector<int> ids = player.hand.ids();
            for (std::size_t a = 0; a < ids.size(); ++a)
                for (std::size_t b = a + 1; b < ids.size(); ++b) {
                    const Cards two = Cards::of(ids[a]) | Cards::of(ids[b]);
                    if (!phom::isMeld(two | Cards::of(lastCard_)))
                        continue;
                    const int left = phom::points(phom::arrange(player.hand - two).loose);
                    if (!pair || left < bestPoints)
                        pair = two, bestPoints = left;
                }
            if (pair)
                return JsonObject{{"cmd", Cmd::Eat},
                                  {"c", lastCard_},
                                  {"prp", lastDiscarder_->seat},
                                  {"st", startText()},
                                  {"lc", idsOf(*pair)}};
        }
        return JsonObject{{"cmd", Cmd::Draw}};
    }
    if (step_ == Step::LayDown) {
        Cards cards;
        for (const Cards meld : phom::arrange(player.hand).melds)
            cards = cards | meld;
        return JsonObject{{"cmd", Cmd::LayDown}, {"lc", idsOf(cards)}};
    }
    if (player.maySend) {
        const auto sends = sendable(player);
        JsonArray list;
        for (const auto& [meld, cards] : sends)
            list.add(JsonObject{{"ph", meld->id}, {"lc", idsOf(cards)}});
        return sends.empty() ? JsonObject{{"cmd", Cmd::SkipSend}} : JsonObject{{"cmd", Cmd::Send}, {"pl", list}};
    }
    return JsonObject{{"cmd", Cmd::Discard}, {"c", discardChoice(player)}};
}

int Phom::discardChoice(const Player& player) const
{
    // The card whose loss leaves the fewest points, the highest of equals.
    int choice = player.hand.highest();
    int fewest = 1 << 20;
    for (const int card : player.hand.ids()) {
        const int left = phom::points(phom::arrange(player.hand - Cards::of(card)).loose);
        if (left <= fewest)
            choice = card, fewest = left;
    }
    return choice;
}

void Phom::forfeit(int seat)
{
    Player& player = *playerAt(seat);
    player.user = nullptr;
    if (decided_)
        return;
    player.place = -1; // the last places, in the order of leaving
    if (offeredU_ == seat)
        offeredU_ = 0;
    const bool hadTurn = &player == turn_;
    Player* next = hadTurn ? nextInMatch(player) : turn_;
    if (countInMatch() < 2 || !next) {
        table_.broadcast(move(Cmd::Left, {{"pn", seat}, {"np", 0}, {"na", 0}, {"sta", first_->seat}}));
        return finish(nullptr);
    }
    const bool over =
        std::ranges::all_of(players_, [](const Player& p) { return !p.user || p.discardsMade >= kDiscardsEach; });
    if (hadTurn && over) {
        table_.broadcast(move(Cmd::Left, {{"pn", seat}, {"np", 0}, {"na", 0}, {"sta", first_->seat}}));
        return finish(nullptr);
    }
    const Step step = hadTurn ? Step::DrawOrEat : step_;
    table_.broadcast(move(Cmd::Left, {{"pn", seat}, {"np", next->seat}, {"na", step}, {"sta", first_->seat}}));
    giveTurn(*next, step); // the clients have restarted the turn's clock
}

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

void Phom::greet(User& newcomer)
{
    JsonObject state{{"rct", static_cast<int>(stock_.size())},
                     {"nch", lastDiscarder_ ? lastDiscarder_->seat : 0},
                     {"upi", playerList(nullptr)}};
    newcomer.send(Frame::event("gd", state));
}

void Phom::sendSnapshot(User& user)
{
    JsonObject state{{"isp", user.isSeated()}, {"dl", !table_.isPlaying()}};
    if (!table_.isPlaying()) {
        user.send(Frame::event("recodt", state.add("DataResult", lastResult_)));
        return;
    }
    JsonObject match{{"lcard", lastCard_},
                     {"prp", lastDiscarder_ ? lastDiscarder_->seat : 0},
                     {"cp", turn_ ? turn_->seat : 0},
                     {"na", turn_ ? static_cast<int>(step_) : 0},
                     {"rct", static_cast<int>(stock_.size())},
                     {"nch", lastDiscarder_ ? lastDiscarder_->seat : 0},
                     {"hu", offeredU_ != 0 && offeredU_ == user.seat},
                     {"tor", timer_.remaining().count()},
                     {"upi", playerList(&user)}};
    user.send(Frame::event("recodt", state.add("mt", match)));
}

GameView Phom::view() const
{
    GameView view{.turn = turn_ ? turn_->seat : 0, .refusedMoves = refusedMoves_};
    Cards elsewhere = Cards::pack();
    for (const Player& player : players_) {
        std::vector<int>& hand = view.hands[player.seat];
        hand = player.hand.ids();
        for (const Meld* meld : meldsOf(player.seat))
            for (const int card : meld->cards.ids())
                hand.push_back(card);
        for (const int card : hand)
            elsewhere = elsewhere - Cards::of(card);
        for (const int card : player.discards)
            view.pile.push_back(card), elsewhere = elsewhere - Cards::of(card);
    }
    // Cards sent to another player's meld count with that meld; the rest is the stock.
    view.elsewhere = elsewhere.ids();
    return view;
}

Phom::Player* Phom::playerAt(int seat)
{
    return const_cast<Player*>(std::as_const(*this).playerAt(seat));
}

const Phom::Player* Phom::playerAt(int seat) const
{
    const auto found = std::ranges::find(players_, seat, &Player::seat);
    return found == players_.end() ? nullptr : &*found;
}

std::vector<const Phom::Meld*> Phom::meldsOf(int seat) const
{
    std::vector<const Meld*> melds;
    for (const Meld& meld : melds_)
        if (meld.owner == seat)
            melds.push_back(&meld);
    return melds;
}

Phom::Player* Phom::nextInMatch(const Player& player)
{
    const auto index = static_cast<std::size_t>(&player - players_.data());
    for (std::size_t step = 1; step < players_.size(); ++step) {
        Player& other = players_[(index + step) % players_.size()];
        if (other.user && other.discardsMade < kDiscardsEach)
            return &other;
    }
    return nullptr;
}

int Phom::countInMatch() const
{
    return static_cast<int>(std::ranges::count_if(players_, [](const Player& p) { return p.user != nullptr; }));
}

Frame Phom::move(Cmd cmd, const JsonObject& fields) const
{
    return Frame::event("pm", JsonObject{{"cmd", cmd}}.append(fields));
}

JsonObject Phom::meldJson(const Meld& meld) const
{
    // The client reads an "eac" that is no card as "nothing eaten".
    return {{"id", meld.id},
            {"eac", meld.eaten < 0 ? kFaceDown : meld.eaten},
            {"pn", meld.owner},
            {"il", false},
            {"lc", idsOf(meld.cards)}};
}

JsonArray Phom::meldList(int seat) const
{
    JsonArray list;
    for (const Meld* meld : meldsOf(seat))
        list.add(meldJson(*meld));
    return list;
}

JsonArray Phom::playerList(const User* viewer) const
{
    JsonArray list;
    for (const Player& player : players_) {
        JsonObject entry{{"pn", player.seat},          {"pos", player.seat},
                         {"uid", player.account->id},  {"ul", player.user == nullptr},
                         {"idowned", player.laidDown}, {"csd", player.discards},
                         {"pl", meldList(player.seat)}};
        if (viewer) {
            const bool own = player.user == viewer;
            entry.add("cr", own ? player.hand.ids() : std::vector<int>(player.hand.size(), kFaceDown));
        }
        list.add(entry);
    }
    return list;
}

} // namespace sandbox
