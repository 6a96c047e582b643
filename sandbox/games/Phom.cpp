/*
 * Plays a match as a series of turns: turn_ says who must move, step_ says what is due, and a
 * request or the turn's timer carries it out. A move checks its request, changes the loose cards
 * in hand or the melds kept apart in melds_, tells the table, and then either gives out the next
 * turn or finishes the match. Taking a card is followed by a check for U, which can end the match
 * at once or put a question to the player. Refused requests change no cards and are counted. When
 * the clock runs out, a default move is made in place of the player's.
 */
#include "sandbox/games/Phom.h"

#include "sandbox/support/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace sandbox {
namespace {

using namespace std::chrono_literals;

constexpr int kHandSize = 9;
// Laying down falls due one short of this: a player with three discards made takes a card and then
// has Step::LayDown before the fourth.
constexpr int kDiscardsEach = 4;
constexpr int kAskBeforeURule = 10;
constexpr Millis kDealAnimation = 1500ms;

// Prices, in bets.
constexpr int kEaten = 1;
// The price when the eaten card was its discarder's fourth discard; any earlier one costs kEaten.
constexpr int kEatenLast = 4;

/// The client's kind of U with one card left over.
constexpr int kPlainU = 2;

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

} // namespace

JsonArray Phom::idsOf(Cards cards)
{
    JsonArray ids;
    for (const int card : cards.ids())
        ids.add(card);
    return ids;
}

Phom::Phom(Table& table) : table_(table), timer_(table.house().scheduler) {}

void Phom::start(const std::vector<User*>& users, const std::optional<FixedDeal>& fixed)
{
    players_.clear();
    melds_.clear();
    for (User* user : users)
        players_.push_back({.account = &user->account, .user = user, .seat = user->seat});
    // These and first_ point into players_, so after the loop above the vector must not grow,
    // shrink or be reordered until the next start.
    turn_ = lastDiscarder_ = nullptr;
    lastCard_ = -1;
    offeredU_ = 0;
    nextMeldId_ = 0;
    decided_ = false;
    startedAt_ = table_.house().scheduler.now();

    // A leader's seat that matches no player leaves the lead to the first in the list.
    const FixedDeal wishes = fixed.value_or(FixedDeal{});
    first_ = playerAt(wishes.leader) ? playerAt(wishes.leader) : &players_.front();
    Cards rest = Cards::pack();
    // Fixed hands leave the pack before anything is dealt at random, so that no card can turn up
    // twice. The hands are listed by seat, from seat 1.
    for (Player& player : players_) {
        if (player.seat <= std::ssize(wishes.hands))
            player.hand = phom::parse(wishes.hands[player.seat - 1]);
        rest = rest - player.hand;
    }
    // The cards wished for the stock are held back from the shuffle and go on top after the deal,
    // or they might land in a hand.
    stock_ = (rest - phom::parse(wishes.stock)).ids();
    table_.house().random.shuffle(stock_);
    for (Player& player : players_) {
        const int size = kHandSize + (&player == first_ ? 1 : 0);
        // A fixed hand is left as given, whatever its size; only an empty one is filled, with nine
        // cards or the leader's ten. With 52 cards and four players 37 are dealt and 15 stay, one
        // for each of the 16 discards except the opening one.
        for (int wanted = player.hand.empty() ? size : 0; wanted > 0; --wanted, stock_.pop_back())
            player.hand = player.hand | Cards::of(stock_.back());
    }
    // The stock is drawn from its back.
    const std::vector<std::string> order = words(wishes.stock, ' ');
    // Pushing in reverse leaves the first named card at the back: for a wish of two cards the
    // second goes in first, and the first is drawn first.
    for (auto name = order.rbegin(); name != order.rend(); ++name)
        stock_.push_back(phom::parse(*name).lowest());

    JsonObject common{{"pgf", first_->seat},
                      {"st", startText()},
                      {"stm", table_.matchesDealt()},
                      {"dto", kDealAnimation.count()},
                      {"upi", playerList(nullptr)}};
    // The deal is sent to each member separately because only the own hand may be seen; someone at
    // the table who is not in the match gets an empty list.
    for (User* user : table_.members()) {
        const Cards own = user->inMatch ? playerAt(user->seat)->hand : Cards();
        user->send(move(Cmd::Deal, JsonObject(common).add("lc", idsOf(own))));
    }
    // The turn comes before the check for U, since afterTaking reads step_. Only the leader is
    // checked, as U takes ten cards.
    giveTurn(*first_, Step::Discard, kDealAnimation);
    if (hasU(*first_))
        afterTaking(*first_);
}

void Phom::act(int seat, const JsonReader& request)
{
    Player& player = *playerAt(seat);
    const auto cmd = static_cast<Cmd>(request["cmd"].asInt(-1));
    // Tested ahead of the turn rules because the offer has its own: it stands for the seat that
    // was asked until that player discards, lays down or leaves.
    if (cmd == Cmd::DeclareU && offeredU_ == seat)
        return declareU(player);
    // An eaten meld may be rebuilt at any time before laying down, in another's turn too.
    const bool mayAct = &player == turn_ || cmd == Cmd::ChangeMeld;
    if (!mayAct || decided_) {
        ++refusedMoves_;
        return;
    }
    // The switch refuses one move and resets itself. A bot's move, or one already refused above,
    // does not use it up.
    if (!player.account->isBot && std::exchange(table_.house().refuseNextMove, false)) {
        ++refusedMoves_;
        return;
    }
    const auto refused = [this] { ++refusedMoves_; };
    switch (cmd) {
    case Cmd::Draw: return step_ == Step::DrawOrEat && !stock_.empty() ? draw(player) : refused();
    case Cmd::Eat: return step_ == Step::DrawOrEat ? eat(player, request) : refused();
    case Cmd::LayDown:
        // The own eaten melds are laid in any case: a list that names their cards too lays the same.
        if (const auto cards = cardsIn(request["lc"], player.hand | meldCardsOf(player.seat));
            step_ == Step::LayDown && cards)
            return layDown(player, *cards & player.hand);
        return refused();
    // Only layDown sets maySend, so cards can be sent just between laying down and the discard of
    // the same turn.
    case Cmd::Send: return step_ == Step::Discard && player.maySend ? send(player, request) : refused();
    case Cmd::SkipSend: return step_ == Step::Discard && player.maySend ? skipSend(player) : refused();
    case Cmd::ChangeMeld: return changeMeld(player, request);
    case Cmd::Discard: {
        const int card = request["c"].asInt(-1);
        // The id is checked against the pack's range before a card is made from it.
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
    // Those who have left count as done, or the match would wait for their discards.
    const bool over =
        std::ranges::all_of(players_, [](const Player& p) { return !p.user || p.discardsMade >= kDiscardsEach; });
    const bool lastLap = player.discardsMade == kDiscardsEach;
    // Tells the clients that the laying down starts with the next player. With two players it is
    // true on the second player's third discard, as the first then has three; on the first
    // player's fourth it is false, though the other also has three, because lastLap is set.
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
    // The stock must not be empty here; both act and timeOut check that first.
    const int card = stock_.back();
    stock_.pop_back();
    player.hand = player.hand | Cards::of(card);
    const int remaining = static_cast<int>(stock_.size());
    const Step next = player.discardsMade == kDiscardsEach - 1 ? Step::LayDown : Step::Discard;
    // Everyone learns that a card was drawn, but only the one who drew it learns which.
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
    // A card of -1 would match lastCard_ before any discard and after an eat; the test of
    // lastDiscarder_ stops it before Cards::of is reached.
    if (card != lastCard_ || !lastDiscarder_ || lastDiscarder_ == &player || player.eats >= kMostEats || !pair ||
        pair->size() != 2 || !phom::isMeld(*pair | Cards::of(card))) {
        ++refusedMoves_;
        return;
    }
    Player& victim = *lastDiscarder_;
    const bool lastOfLap = victim.discardsMade == kDiscardsEach;
    // The card leaves the victim's discards, but discardsMade stays as it is, since it counts
    // turns and decides when the victim lays down.
    std::erase(victim.discards, card);
    lastCard_ = -1;
    lastDiscarder_ = nullptr;
    player.hand = player.hand - *pair;
    ++player.eats;
    // This reference holds only until melds_ grows again.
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
        // Without the rule U ends the match at once. With it the player is asked and keeps the
        // turn, and no proposal is sent along with the question.
        if (!table_.settings().hasRule(kAskBeforeURule))
            return declareU(player);
        offeredU_ = player.seat;
        if (player.user)
            player.user->send(move(Cmd::MayDeclareU, {{"pn", player.seat}, {"pst", true}}));
        return;
    }
    if (step_ == Step::LayDown)
        propose(player);
}

void Phom::propose(Player& player)
{
    if (!player.user)
        return;
    // The best way to lay down, and where a card could go into either of two melds, the other way too.
    const phom::Arrangement best = phom::arrange(player.hand);
    JsonArray lists;
    std::vector<Cards> shown = best.melds;
    // Stops at the first alternative found: with two best melds, shown then has three entries, the
    // sizes differ and the outer loop ends.
    for (std::size_t i = 0; i < best.melds.size() && shown.size() == best.melds.size(); ++i)
        for (const Cards other : phom::allMelds(player.hand)) {
            const bool overlaps = !(other & best.melds[i]).empty() && other != best.melds[i];
            if (!overlaps)
                continue;
            phom::Arrangement around = phom::arrange(player.hand - other);
            around.melds.push_back(other);
            // The other way is offered only if it leaves no more points loose than the best one.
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
    // Only cards that form melds are laid; others named in the request stay in hand. With no meld
    // among them the player still counts as having laid down.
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
    // Shrinks as cards are assigned, so a card that fits two melds is offered only for the earlier
    // one in melds_.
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
    // Entries are applied one after another, each checked against the hand and melds the previous
    // ones left. A card named twice therefore goes only once, and a bad entry is skipped without
    // spoiling the rest.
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
    // maySend is still set here, so the player can try again or skip.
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
    if (player.laidDown || meld == melds_.end() || meld->owner != player.seat || meld->eaten < 0 || !wanted) {
        ++refusedMoves_;
        return;
    }
    const Cards eaten = Cards::of(meld->eaten);
    // The meld's own cards and the hand form one pool, without the eaten card, which must stay in
    // the meld. If 5-6-7 of spades was made by eating the 5, and the hand has two more fives, the
    // three fives may replace it; the 6 and 7 then return to the hand.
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
    const bool layingDown = &player == turn_ && step_ == Step::LayDown;
    table_.broadcast(move(
        Cmd::ChangeMeld,
        {{"pn", player.seat}, {"ph", meldJson(*meld)}, {"phc", meldJson(before)}, {"vhp", layingDown}, {"lpa", all}}));
    // The proposal made before named cards that have just moved.
    if (layingDown)
        propose(player);
}

void Phom::declareU(Player& player)
{
    offeredU_ = 0;
    phom::Arrangement arranged = phom::arrange(player.hand);
    // U with no card left over is the higher kind; the check in hasU allows one loose card at
    // most.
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
    // Ten cards in all means one was taken and none discarded since. An eaten meld of three and
    // seven in hand make ten; if six of the seven form melds, one is loose and it is U.
    return !player.laidDown && inMelds + player.hand.size() == kHandSize + 1 && arranged.loose.size() <= 1;
}

void Phom::timeOut()
{
    // Each default move that does not end the match gives a turn with a new clock, so an idle
    // player is taken through drawing, laying down, skipping the send and discarding one step at a
    // time.
    Player& player = *turn_;
    if (step_ == Step::DrawOrEat) // a stock fixed short may run out before every discard is made
        return stock_.empty() ? finish(nullptr) : draw(player);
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
    // The delay lengthens the clock for people too: a 20 s turn after the deal lasts 21.5 s, so
    // the animation costs no thinking time.
    timer_.start(std::chrono::seconds(table_.settings().turnSeconds) + botDelay, [this] { timeOut(); });
    table_.awaitMove(player.seat, botDelay);
}

void Phom::forfeit(int seat)
{
    Player& player = *playerAt(seat);
    // A null user marks the player as gone; the entry itself stays, which keeps the seat order and
    // the pointers into players_ valid.
    player.user = nullptr;
    if (decided_)
        return;
    player.place = -1; // the last places, in the order of leaving
    if (offeredU_ == seat)
        offeredU_ = 0;
    const bool hadTurn = &player == turn_;
    // If someone else is to move, that player keeps the turn and the step.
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
    // lastCard_ is not cleared, so the next player can still try to eat a discard that the leaver
    // did not eat.
    const Step step = hadTurn ? Step::DrawOrEat : step_;
    table_.broadcast(move(Cmd::Left, {{"pn", seat}, {"np", next->seat}, {"na", step}, {"sta", first_->seat}}));
    giveTurn(*next, step); // the clients have restarted the turn's clock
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

Cards Phom::meldCardsOf(int seat) const
{
    Cards cards;
    for (const Meld* meld : meldsOf(seat))
        cards = cards | meld->cards;
    return cards;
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
    // The index comes from the address, so the argument must be an element of players_ and not a
    // copy. The search wraps round, from index 3 of four to 0, and ends before coming back to the
    // player itself.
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
    // Counts everyone who has not left, including those with all their discards made, whom
    // nextInMatch passes over.
    return static_cast<int>(std::ranges::count_if(players_, [](const Player& p) { return p.user != nullptr; }));
}

} // namespace sandbox
