/*
 * Judges and carries out the moves of a turn. act() checks the command against phase_, turn_ and
 * kind_, then hands it to a method that moves cards between hand, row, eaten and stock and updates
 * offered_. These methods end in proceed(), which gives the next turn, broadcasts the move and
 * offers a win if the card completes the hand. A chíu out of turn interrupts this: the player due
 * next is kept in waiting_ until the chíu is taken or declined. timeOut() and suggestMove() choose
 * by the same kind_.
 */
#include "sandbox/games/Chan.h"

#include "sandbox/server/Lobby.h"

#include <fmt/format.h>

#include <algorithm>

// The turn's moves as the server judges them: discarding, eating, drawing, passing on, chíu and giving back, what a
// turn that times out does, and what a bot plays.

namespace sandbox {
namespace {

using namespace chan;

// Set by eat() when a player eats a chắn after passing one up, or a cạ after passing one up. A
// penalty other than zero makes canWin() false.
constexpr int kPenaltyBoChanAnChan = 2, kPenaltyBoCaAnCa = 4;

/// The card that helps the hand least: one that pairs with nothing, else one of the fewest pairs.
int looseCard(const std::vector<int>& hand)
{
    // Ties go to the highest id, because the negated card is the second key. In {4, 5, 44, 99} the
    // cards 4 and 5 pair, 44 and 99 pair with nothing, and 99 is chosen. The hand must not be
    // empty.
    return *std::ranges::min_element(hand, {}, [&](int card) {
        const auto pairs = std::ranges::count_if(hand, [&](int other) { return other != card && isPair(card, other); });
        return std::pair(pairs, -card);
    });
}

} // namespace

// The commands of the win are handled before the test of phase and turn, since the phase is no
// longer Playing when they are due. A seat without a player is ignored.
void Chan::act(int seat, const JsonReader& request)
{
    Player* player = playerAt(seat);
    if (!player)
        return;
    const auto cmd = static_cast<Cmd>(request["cmd"].asInt());
    if (cmd == Cmd::Choose)
        return choose();
    if (cmd == Cmd::AskWin) {
        if (phase_ == Phase::WinOffered && winner_ == player)
            return announceWin();
        return refuse(*player, Cmd::Win, "Bạn chưa ù."); // the client shows the refusals of the win's own command
    }
    // A declaration that comes from another player or outside the declaring phase is dropped
    // without a refusal.
    if (cmd == Cmd::Declare) {
        if (phase_ == Phase::Declaring && winner_ == player) {
            std::vector<int> declared;
            request["csl"].get(declared);
            declare(declared);
        }
        return;
    }
    if (cmd == Cmd::Stock)
        return;
    if (phase_ != Phase::Playing || player != turn_)
        return refuse(*player, cmd, "Chưa đến lượt bạn.");
    // The flag is read last, so only a human's move that got past the phase and turn test uses it
    // up; a bot's move or a declined chíu leaves it set for the next one.
    if (!player->account->isBot && cmd != Cmd::DeclineChiu && std::exchange(table_.house().refuseNextMove, false))
        return refuse(*player, cmd, "Nước đi bị từ chối.");

    // -1 is no card id, so a request without a card fails the holds() tests below.
    const int card = request["c"].asInt(-1);
    const bool offeredCard = kind_ == DrawChiu || kind_ == PassChiu || kind_ == Draw || kind_ == Pass;
    switch (cmd) {
    case Cmd::Discard:
    case Cmd::GiveBack:
        // Discard follows eating and GiveBack follows a chíu; one is not accepted in place of the
        // other.
        if ((cmd == Cmd::Discard ? Discard : GiveBack) != kind_)
            return refuse(*player, cmd, "Bây giờ không được đánh.");
        if (!holds(player->hand, card))
            return refuse(*player, cmd, "Bạn không có quân này.");
        return discard(*player, card, cmd);
    case Cmd::Eat:
        if (!offeredCard)
            return refuse(*player, cmd, "Không có quân để ăn.");
        if (!holds(player->hand, card) || !isPair(card, offered_))
            return refuse(*player, cmd, "Không ăn được quân này.");
        // Eating must be followed by a discard, so a card has to remain after the pair is laid
        // down.
        if (player->hand.size() < 2)
            return refuse(*player, cmd, "Không được ăn quân cuối.");
        return eat(*player, card);
    case Cmd::Draw:
        if (kind_ != Draw && kind_ != DrawChiu)
            return refuse(*player, cmd, "Bây giờ không được bốc.");
        return draw(*player);
    case Cmd::Pass:
        if (kind_ != Pass && kind_ != PassChiu)
            return refuse(*player, cmd, "Bây giờ không được dưới.");
        return pass(*player);
    case Cmd::Chiu:
        if (kind_ != DrawChiu && kind_ != PassChiu && kind_ != ChiuOnly)
            return refuse(*player, cmd, "Bây giờ không được chíu.");
        return chiu(*player);
    case Cmd::DeclineChiu:
        if (kind_ != ChiuOnly)
            return;
        return declineChiu(*player);
    default: return;
    }
}

// The refusal is counted even when no user is there to receive it; view() reports the count.
void Chan::refuse(Player& player, Cmd cmd, std::string_view reason)
{
    ++refusedMoves_;
    if (!player.user)
        return;
    JsonObject fields{{"em", reason}, {"pn", player.seat}};
    // The client keeps its last card from these, so they name the true one.
    if (cmd == Cmd::Discard || cmd == Cmd::Draw || cmd == Cmd::GiveBack)
        fields = {{"em", reason}, {"c", offered_}, {"pn", offeredBy_ ? offeredBy_->seat : 0}};
    player.user->send(event(cmd, fields));
}

// The card must be in the hand. The offered card's fields are set before anything is passed on,
// because offerChiu(), kindFor() and canWin() all read offered_.
void Chan::discard(Player& player, int card, Cmd cmd)
{
    take(player.hand, card);
    player.row.push_back(card);
    offered_ = card;
    offeredBy_ = &player;
    offeredFromStock_ = false;
    ++offersMade_;
    JsonObject fields{{"pn", player.seat}, {"c", card}};
    if (cmd == Cmd::GiveBack)
        fields.add("crv", player.seat);

    // With players A, B, C and D in turn order and A discarding, C and D are asked for a chíu
    // first. B needs no separate question: kindFor() gives B DrawChiu when B holds the three
    // twins.
    Player& next = after(player);
    // The next player may claim it in turn.
    if (!offerChiu(after(next), player, next, kindFor(next, Draw), fields, cmd))
        proceed(next, kindFor(next, Draw), fields, cmd);
}

// Looks from first up to, but not including, last. A face has four copies, so at most one player
// can hold the other three and the first match settles it. Returns false with nothing changed when
// nobody can claim the card.
bool Chan::offerChiu(Player& first, const Player& last, Player& waiting, Kind waitingKind, const JsonObject& fields,
                     Cmd cmd)
{
    for (Player* other = &first; other != &last; other = &after(*other)) {
        // A chíu takes three cards from the hand and one must be left to give back, hence at least
        // four.
        if (other->user && other->hand.size() >= 4 && !chiuCards(other->hand, offered_).empty()) {
            waiting_ = &waiting;
            waitingKind_ = waitingKind;
            proceed(*other, ChiuOnly, fields, cmd);
            return true;
        }
    }
    return false;
}

// The offered card leaves the row of the player who offered it, so it lies in one place only.
void Chan::eat(Player& player, int own)
{
    const bool isChanPair = isChan(own, offered_);
    take(offeredBy_->row, offered_);
    take(player.hand, own);
    player.eaten.push_back({offered_, own});
    JsonObject fields{
        {"pn", player.seat}, {"prp", offeredBy_->seat}, {"lc", JsonArray{offered_, own}}, {"ic", isChanPair}};
    // Only the first offence is recorded; a later one does not replace the penalty.
    if (player.penalty == 0 && (isChanPair ? player.passedChan : player.passedCa)) {
        player.penalty = isChanPair ? kPenaltyBoChanAnChan : kPenaltyBoCaAnCa;
        fields.add("b", player.penalty);
    }
    // Cleared after the fields have read it. From here there is no card to win with, to eat or to
    // note as passed.
    offered_ = -1;
    proceed(player, Discard, fields, Cmd::Eat);
}

// An empty stock ends the match with no winner.
void Chan::draw(Player& player)
{
    if (stock_.empty())
        return finish(kDrawn, {}, {}, 0);
    // Drawing gives up the card on offer, so this has to run before offered_ is overwritten.
    notePassed(player);
    const int card = stock_.back();
    stock_.pop_back();
    player.row.push_back(card);
    offered_ = card;
    offeredBy_ = &player;
    offeredFromStock_ = true;
    ++offersMade_;
    // A card turned up from the stock may be claimed by anyone who holds its three twins.
    const JsonObject fields{{"pn", player.seat}, {"c", card}, {"rct", stock_.size()}};
    // The others are asked for a chíu before the drawer may eat or pass the card; the drawer waits
    // meanwhile.
    if (!offerChiu(after(player), player, player, kindFor(player, Pass), fields, Cmd::Draw))
        proceed(player, kindFor(player, Pass), fields, Cmd::Draw);
}

// The card stays in the drawer's row and offeredBy_ is unchanged; only the right to it moves on.
// offersMade_ does not rise, as no new card was offered.
void Chan::pass(Player& player)
{
    notePassed(player);
    Player& next = after(player);
    proceed(next, kindFor(next, Draw), {{"pn", player.seat}, {"c", offered_}}, Cmd::Pass);
}

void Chan::chiu(Player& player)
{
    const std::vector<int> own = chiuCards(player.hand, offered_);
    // act() has checked only the kind of turn, so the cards themselves are checked here, before
    // anything is moved.
    if (own.empty() || player.hand.size() < 4)
        return refuse(player, Cmd::Chiu, "Không chíu được quân này.");
    for (const int card : own)
        take(player.hand, card);
    take(offeredBy_->row, offered_);
    std::vector<int> group{offered_};
    group.insert(group.end(), own.begin(), own.end());
    player.eaten.push_back(group);
    const JsonObject fields{
        {"pn", player.seat}, {"c", offered_}, {"nbc", offeredBy_->seat}, {"ndtc", player.seat}, {"lc", own}};
    offered_ = -1;
    // The turn jumps to the claimer, and waiting_ is not consulted: play goes on from whoever
    // gives the card back.
    proceed(player, GiveBack, fields, Cmd::Chiu);
    if (hasPot()) {
        player.potShares += kPotShare;
        table_.broadcast(event(Cmd::Pot, {{"msgg", fmt::format("{} chíu, vào gà một cửa.", player.account->nick)},
                                          {"c", potTotal() * table_.settings().bet},
                                          {"tvg", kPotFed}}));
    }
}

// Resumes the turn that offerChiu() put off. offered_ is untouched, so the waiting player's chance
// to win on it is tested now, in proceed().
void Chan::declineChiu(Player& player)
{
    proceed(*waiting_, waitingKind_, {{"pn", player.seat}}, Cmd::DeclineChiu);
}

// Remembers what kind of pair the player let go, for the penalty in eat(). partnerOf() prefers a
// chắn, so a hand that could form both kinds notes only the chắn.
void Chan::notePassed(Player& player)
{
    if (offered_ < 0)
        return;
    const int partner = partnerOf(player.hand, offered_);
    if (partner >= 0)
        (isChan(partner, offered_) ? player.passedChan : player.passedCa) = true;
}

Chan::Kind Chan::kindFor(const Player& player, Kind plain) const
{
    if (player.hand.size() < 4 || chiuCards(player.hand, offered_).empty())
        return plain;
    return plain == Draw ? DrawChiu : PassChiu;
}

// The win is offered last, so that clients hear of the move before CanWin. It is not offered when
// the player must give up a card or is only being asked about a chíu.
void Chan::proceed(Player& to, Kind kind, const JsonObject& fields, Cmd cmd)
{
    giveTurn(to, kind);
    table_.broadcast(
        event(cmd, JsonObject(fields).append({{"np", to.seat}, {"na", kind}, {"to", table_.settings().turnSeconds}})));
    if (kind != Discard && kind != GiveBack && kind != ChiuOnly && canWin(to))
        offerWin(to);
}

// The delay is added to the time limit as well, so waiting for a bot does not shorten its turn.
void Chan::giveTurn(Player& player, Kind kind, Millis botDelay)
{
    turn_ = &player;
    kind_ = kind;
    timer_.start(std::chrono::seconds(table_.settings().turnSeconds) + botDelay, [this] { timeOut(); });
    table_.awaitMove(player.seat, botDelay);
}

// Plays the most passive move that the turn allows: a possible chíu or eating is given up, and a
// forced discard takes the loosest card.
void Chan::timeOut()
{
    Player& player = *turn_;
    switch (kind_) {
    case Discard:
    case GiveBack: return discard(player, looseCard(player.hand), kind_ == Discard ? Cmd::Discard : Cmd::GiveBack);
    case Draw:
    case DrawChiu: return draw(player);
    case Pass:
    case PassChiu: return pass(player);
    case ChiuOnly: return declineChiu(player);
    }
}

// Returns a request in the form that act() reads, or nothing when the seat has no move to make. A
// chíu is taken whenever it is possible, and eating comes before drawing or passing.
std::optional<JsonObject> Chan::suggestMove(int seat) const
{
    const Player* player = playerAt(seat);
    if (!player)
        return std::nullopt;
    if (phase_ == Phase::WinOffered && winner_ == player)
        return JsonObject{{"cmd", Cmd::AskWin}};
    if (phase_ == Phase::Declaring && winner_ == player)
        return JsonObject{{"cmd", Cmd::Declare}, {"pn", seat}, {"csl", declarationsOf(winOf(*player))}};
    if (phase_ != Phase::Playing || turn_ != player)
        return std::nullopt;
    switch (kind_) {
    case Discard: return JsonObject{{"cmd", Cmd::Discard}, {"c", looseCard(player->hand)}};
    case GiveBack: return JsonObject{{"cmd", Cmd::GiveBack}, {"c", looseCard(player->hand)}};
    case DrawChiu:
    case PassChiu:
    case ChiuOnly:
        return JsonObject{{"cmd", Cmd::Chiu}, {"pn", seat}, {"c", offered_}, {"lc", chiuCards(player->hand, offered_)}};
    case Draw:
    case Pass: break;
    }
    // The size test matches the one in act(), which refuses to eat with the last card.
    if (const int partner = partnerOf(player->hand, offered_); partner >= 0 && player->hand.size() >= 2)
        return JsonObject{{"cmd", Cmd::Eat}, {"pn", seat}, {"prp", offeredBy_->seat}, {"c", partner}, {"ca", offered_}};
    if (kind_ == Draw)
        return JsonObject{{"cmd", Cmd::Draw}, {"pn", seat}};
    return JsonObject{{"cmd", Cmd::Pass}, {"pn", seat}, {"c", offered_}};
}

} // namespace sandbox
