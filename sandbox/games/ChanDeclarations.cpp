/*
 * Carries a match from a winning hand to its settled result. offerWin() tells the table that a win
 * is possible, announceWin() opens the declaring, and declare() judges the winner's list against
 * what the cards deserve; the timer moves each of these steps on when the winner stays silent. The
 * steps share phase_ and winner_, which act() also reads to decide whose commands count. Gold
 * moves through pay() before finish() runs, because finish() reports the net and the balance of
 * the players. forfeit() skips the declaring and goes straight to finish().
 */
#include "sandbox/games/Chan.h"

#include "sandbox/server/Lobby.h"

#include <fmt/format.h>

#include <algorithm>

// The end of a match: the win offered and announced, the winner's declarations judged, a departure, the pay-outs and
// the result.

namespace sandbox {
namespace {

using namespace std::chrono_literals;
using namespace chan;

// The pause between the CanWin and Win events at a table that is not VIP, where the win is
// announced without a button.
constexpr Millis kBeforeWin = 1500ms;
/// The client's declaration dialog sends by itself after 60 s.
constexpr Millis kDeclaring = 65s;

// Prices, in bets.
constexpr int kLeaving = 2;
// Like the price of leaving, this is owed to each other player separately: against three others a
// wrong declaration costs three bets and leaving costs six.
constexpr int kWrongDeclaration = 1;

std::string joined(const std::vector<int>& ids, const char* separator)
{
    return fmt::to_string(fmt::join(ids, separator));
}

// The id can come straight from a client's list, so it is checked before it indexes the table. 6
// reads kNames[5], "Chì"; 0 or 99 falls through to "Cước 0" or "Cước 99".
std::string declarationName(int id)
{
    // By id, from 1; a count stands before the name, as the client writes it.
    static constexpr std::string_view kNames[] = {
        "Xuông",                            // 1
        "Thông",                            // 2
        "Thiên ù",                          // 3
        "Địa ù",                            // 4
        "Chíu ù",                           // 5
        "Chì",                              // 6
        "Bòn",                              // 7
        "Ù bòn",                            // 8
        "Tôm",                              // 9
        "2 Tôm",                            // 10
        "3 Tôm",                            // 11
        "4 Tôm",                            // 12
        "Lèo",                              // 13
        "2 Lèo",                            // 14
        "3 Lèo",                            // 15
        "4 Lèo",                            // 16
        "Bạch định",                        // 17
        "Bạch thủ chi",                     // 18
        "Tám đỏ",                           // 19
        "Thập thành",                       // 20
        "Thiên khai",                       // 21
        "Kính tứ chi",                      // 22
        "Chíu",                             // 23
        "Hoa rơi cửa Phật",                 // 24
        "Nhà lầu xe hơi, hoa rơi cửa Phật", // 25
        "Cá lội sân đình",                  // 26
        "Bạch thủ",                         // 27
        "Cước gà",                          // 28
        "2 Chíu",                           // 29
        "3 Chíu",                           // 30
        "4 Chíu",                           // 31
        "2 Bòn",                            // 32
        "3 Bòn",                            // 33
        "4 Bòn",                            // 34
        "2 Thiên khai",                     // 35
        "3 Thiên khai",                     // 36
        "4 Thiên khai",                     // 37
        "5 Thiên khai",                     // 38
        "Chíu địa ù",                       // 39
        "Ngư ông bắt cá",                   // 40
        "Phá thiên",                        // 41
    };
    return id >= 1 && id <= std::ssize(kNames) ? std::string(kNames[id - 1]) : fmt::format("Cước {}", id);
}

} // namespace

// A penalty bars the player from winning for as long as it is set, and -1 in offered_ means that
// no card is on offer. The offered card is tried on a copy of the hand; eaten groups are left out
// because they are complete already.
bool Chan::canWin(const Player& player) const
{
    if (player.penalty != 0 || offered_ < 0)
        return false;
    std::vector<int> cards = player.hand;
    cards.push_back(offered_);
    return isWinning(cards);
}

// partnerOf() must see the hand without the offered card, or the card would be found as its own
// partner. offersMade_ rises with each discard and each draw, so 1 means that the winning card was
// the first one offered.
chan::Win Chan::winOf(const Player& player) const
{
    Win win{.card = offered_,
            .partner = partnerOf(player.hand, offered_),
            .drawnByWinner = offeredFromStock_ && offeredBy_ == &player,
            .firstCard = offersMade_ == 1};
    std::vector<int> hand = player.hand;
    hand.push_back(offered_);
    // A face counted at least twice, the offered card included, has a twin to lie with. One card
    // without a twin, such as half of a cạ, makes this false.
    win.allChan =
        std::ranges::all_of(hand, [&](int card) { return std::ranges::count(hand, faceOf(card), faceOf) >= 2; });
    win.cards = hand;
    // Comparing the ends of a group is enough: it is either a pair from eat() or four identical
    // cards from chiu().
    for (const std::vector<int>& group : player.eaten) {
        win.allChan = win.allChan && isChan(group.front(), group.back());
        win.cards.insert(win.cards.end(), group.begin(), group.end());
    }
    return win;
}

// Leaving Phase::Playing makes act() refuse ordinary moves, so the offered card stays where it is
// until the win is settled.
void Chan::offerWin(Player& player)
{
    phase_ = Phase::WinOffered;
    winner_ = &player;
    table_.broadcast(event(Cmd::CanWin, {{"uid", player.account->id},
                                         {"c", offered_},
                                         {"iuct", offeredFromStock_ && offeredBy_ == &player},
                                         {"to", table_.settings().turnSeconds}}));
    if (isVip()) {
        // There the winner presses the button; the time of a turn is given for it.
        timer_.start(std::chrono::seconds(table_.settings().turnSeconds), [this] { announceWin(); });
        table_.awaitMove(player.seat);
    } else {
        timer_.start(kBeforeWin, [this] { announceWin(); });
    }
}

// Reached from the timer or from the winner's AskWin. Once the phase is Declaring, a second AskWin
// is refused.
void Chan::announceWin()
{
    phase_ = Phase::Declaring;
    table_.broadcast(winEvent());
    // Silence counts as declaring the plain win, id 1, which declarationsOf() always grants, so a
    // timeout cannot cost the winner a penalty.
    timer_.start(kDeclaring, [this] { declare({1}); });
    table_.awaitMove(winner_->seat);
}

// Rebuilt from the current state on each call, so sendSnapshot() can repeat it for a winner who
// returns while declaring.
Frame Chan::winEvent() const
{
    const Win win = winOf(*winner_);
    return event(Cmd::Win, {{"pn", winner_->seat},
                            {"ty", 1},
                            {"lc", win.cards},
                            {"cbu", JsonArray{win.partner, win.card}},
                            {"csl", declarationsOf(win)}});
}

// Sorts the declared ids into right and wrong, then settles the gold. With {1, 6, 27} deserved,
// declaring {1, 6, 6} gives right = {1, 6} and 1 + 2 = 3 points, so each other player pays 3 bets;
// the unclaimed 27 is merely lost. Declaring {1, 9} instead puts 9 in wrong, and the winner pays
// each of the others one bet.
void Chan::declare(const std::vector<int>& declared)
{
    const std::vector<int> deserved = declarationsOf(winOf(*winner_));
    std::vector<int> right, wrong;
    for (const int id : declared) {
        // A repeated id counts once, so it can neither add points nor appear twice in the text.
        if (holds(right, id) || holds(wrong, id))
            continue;
        (holds(deserved, id) ? right : wrong).push_back(id);
    }
    // An empty list is taken as the plain win.
    if (right.empty() && wrong.empty())
        right.push_back(1);
    std::string wrongText;
    for (const int id : wrong)
        wrongText += (wrongText.empty() ? "" : ", ") + declarationName(id);

    int score = 0;
    for (const int id : right)
        score += pointsOf(id);
    Player& winner = *winner_;
    for (Player& other : players_) {
        if (&other == &winner)
            continue;
        if (wrong.empty())
            pay(other, winner, score);
        else
            pay(winner, other, kWrongDeclaration);
    }
    // Only a faultless declaration takes the pot. Each other player pays for the shares marked
    // against them, and the winner's own shares cost nothing.
    if (wrong.empty() && hasPot()) {
        for (Player& other : players_)
            if (&other != &winner)
                pay(other, winner, other.potShares);
        table_.broadcast(
            event(Cmd::Pot, {{"msgg", fmt::format("{} bắt gà.", winner.account->nick)}, {"c", 0}, {"tvg", kPotTaken}}));
    }
    finish(wrong.empty() ? kWon : kWronglyDeclared, right, wrongText, score);
}

// The seat must hold a player. The user is cleared even when the match is already over; during a
// match this must precede finish(), whose record flags whether the player is still there.
void Chan::forfeit(int seat)
{
    Player& player = *playerAt(seat);
    player.user = nullptr;
    if (phase_ == Phase::Over)
        return;
    for (Player& other : players_)
        if (&other != &player)
            pay(player, other, kLeaving);
    table_.broadcast(event(Cmd::Left, {{"pn", seat}, {"end", true}}));
    winner_ = nullptr;
    finish(kLeft, {}, {}, 0);
}

// The common end of the match, whatever its type. Payments must be made beforehand, since the rows
// copy net and gold as they stand now. Cancelling the timer keeps a pending timeout from acting on
// a finished match.
void Chan::finish(int type, const std::vector<int>& declared, const std::string& wrong, int score)
{
    phase_ = Phase::Over;
    timer_.cancel();
    turn_ = nullptr;
    // A wrong declaration still names its winner here, and that player becomes lastWinnerId_;
    // other endings leave lastWinnerId_ as it was.
    const Player* winner = type == kWon || type == kWronglyDeclared ? winner_ : nullptr;
    table_.broadcast(event(Cmd::Stock, {{"pn", winner ? winner->seat : 0}, {"lc", stock_}}));

    JsonArray rows;
    std::vector<std::string> records;
    for (const Player& player : players_) {
        const Account& account = *player.account;
        rows.add(JsonArray{account.id, player.net, account.gold, account.level(), 0, account.nick});
        const bool won = &player == winner;
        // The winner's own shares are subtracted because declare() collects only those of the
        // others. With a total of 4 shares, 1 of them the winner's, this is 3.
        const int potWon = won && type == kWon ? potTotal() - player.potShares : 0;
        const int potLost = winner && type == kWon && !won ? player.potShares : 0;
        records.push_back(fmt::format("{},{},{},{},{},{},0,0,{},{},{}", account.id, player.seat,
                                      joined(player.hand, "_"), won ? score : 0, potWon, potLost,
                                      player.penalty ? 1 : 0, player.user ? 1 : 0, won ? 1 : 0));
    }
    // The text after "@" is the type, "*" and the wrong names; the part with the declared ids,
    // score, id and nick follows only when there is a winner.
    std::string summary = fmt::format("{}*{}", type, wrong);
    if (winner)
        summary +=
            fmt::format(";{};0;{};{};{}", joined(declared, "_"), score, winner->account->id, winner->account->nick);
    table_.broadcast(Frame::event("em", JsonObject{{"du", table_.ownerId()},
                                                   {"suc", true},
                                                   {"rd", rows},
                                                   {"rmi", fmt::format("{}@{}", fmt::join(records, "|"), summary)}}));
    // Who may start the next match.
    table_.broadcast(Frame::event("du", JsonObject{{"uid", table_.ownerId()}}));
    for (const Player& player : players_)
        table_.announceGold(*player.account);
    if (winner) {
        lastWinnerId_ = winner->account->id;
        table_.endMatch(*winner->account);
    } else {
        table_.endMatch();
    }
}

// The price is in bets and becomes gold through the table's bet. The net figures follow the amount
// that transfer() returns, not the amount asked, and change by opposite sums, so their total over
// the table stays the same.
long long Chan::pay(Player& from, Player& to, long long bets)
{
    const long long gold = table_.house().accounts.transfer(*from.account, *to.account, bets * table_.settings().bet);
    from.net -= gold;
    to.net += gold;
    return gold;
}

} // namespace sandbox
