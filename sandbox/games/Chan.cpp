#include "sandbox/games/Chan.h"

#include "sandbox/server/Lobby.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <sstream>

namespace sandbox {
namespace {

using namespace std::chrono_literals;
using namespace chan;

constexpr int kStockSize = 23;
constexpr int kSeats = 4;
/// The client's deal takes 4.5 s.
constexpr Millis kDealAnimation = 5s;
constexpr Millis kBeforeChoosing = 1s;
constexpr Millis kBeforeWin = 1500ms;
/// The client's declaration dialog sends by itself after 60 s.
constexpr Millis kDeclaring = 65s;
/// A rightful win is paid by the type 2, a wrong declaration by 3; a draw is 0 and a departure 1.
constexpr int kDrawn = 0, kLeft = 1, kWon = 2, kWronglyDeclared = 3;
constexpr int kPenaltyBoChanAnChan = 2, kPenaltyBoCaAnCa = 4;
/// The pot's messages: fed by a chíu, a share paid in at the deal (which the client reads without a voice line),
/// and taken by the winner.
constexpr int kPotFed = 1, kPotShared = 3, kPotTaken = 4;

// Prices, in bets.
constexpr int kLeaving = 2;
constexpr int kWrongDeclaration = 1;
constexpr int kPotShare = 1;

std::vector<int> parseIds(const std::string& text)
{
    std::vector<int> ids;
    std::istringstream in(text);
    for (int id = 0; in >> id;)
        if (id >= 0 && id < kDeckSize)
            ids.push_back(id);
    return ids;
}

bool take(std::vector<int>& cards, int card)
{
    const auto found = std::ranges::find(cards, card);
    if (found == cards.end())
        return false;
    cards.erase(found);
    return true;
}

bool holds(const std::vector<int>& cards, int card)
{
    return std::ranges::count(cards, card) > 0;
}

std::string joined(const std::vector<int>& ids, const char* separator)
{
    return fmt::to_string(fmt::join(ids, separator));
}

/// The card that helps the hand least: one that pairs with nothing, else one of the fewest pairs.
int looseCard(const std::vector<int>& hand)
{
    return *std::ranges::min_element(hand, {}, [&](int card) {
        const auto pairs = std::ranges::count_if(hand, [&](int other) { return other != card && isPair(card, other); });
        return std::pair(pairs, -card);
    });
}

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
    turn_ = waiting_ = offeredBy_ = winner_ = nullptr;
    offered_ = -1;
    offersMade_ = 0;
    const FixedDeal wishes = fixed.value_or(FixedDeal{});
    dealer_ = playerAt(wishes.leader);
    if (!dealer_) {
        const auto lastWinner =
            std::ranges::find(players_, lastWinnerId_, [](const Player& player) { return player.account->id; });
        dealer_ = lastWinner == players_.end() ? &players_.front() : &*lastWinner;
    }
    dealCards(wishes);
    Player* dealer = dealer_;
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
    while (std::ssize(stock_) + std::ssize(top) < kStockSize && !rest.empty()) {
        stock_.push_back(rest.back());
        rest.pop_back();
    }
    stock_.insert(stock_.end(), top.rbegin(), top.rend());
    outOfPlay_ = rest; // the hands of the empty seats
}

void Chan::choose()
{
    if (phase_ != Phase::Choosing)
        return;
    phase_ = Phase::Playing;
    table_.broadcast(event(Cmd::Choose, {{"chg", 1}, {"cfp", -1}, {"pgf", dealer_->seat}, {"na", Discard}}));
    giveTurn(*dealer_, Discard, kDealAnimation);
}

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
    if (!player->account->isBot && cmd != Cmd::DeclineChiu && std::exchange(table_.house().refuseNextMove, false))
        return refuse(*player, cmd, "Nước đi bị từ chối.");

    const int card = request["c"].asInt(-1);
    const bool offeredCard = kind_ == DrawChiu || kind_ == PassChiu || kind_ == Draw || kind_ == Pass;
    switch (cmd) {
    case Cmd::Discard:
    case Cmd::GiveBack:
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

    Player& next = after(player);
    // The next player may claim it in turn.
    if (!offerChiu(after(next), player, next, kindFor(next, Draw), fields, cmd))
        proceed(next, kindFor(next, Draw), fields, cmd);
}

bool Chan::offerChiu(Player& first, const Player& last, Player& waiting, Kind waitingKind, const JsonObject& fields,
                     Cmd cmd)
{
    for (Player* other = &first; other != &last; other = &after(*other)) {
        if (other->user && other->hand.size() >= 4 && !chiuCards(other->hand, offered_).empty()) {
            waiting_ = &waiting;
            waitingKind_ = waitingKind;
            proceed(*other, ChiuOnly, fields, cmd);
            return true;
        }
    }
    return false;
}

void Chan::eat(Player& player, int own)
{
    const bool isChanPair = isChan(own, offered_);
    take(offeredBy_->row, offered_);
    take(player.hand, own);
    player.eaten.push_back({offered_, own});
    JsonObject fields{
        {"pn", player.seat}, {"prp", offeredBy_->seat}, {"lc", JsonArray{offered_, own}}, {"ic", isChanPair}};
    if (player.penalty == 0 && (isChanPair ? player.passedChan : player.passedCa)) {
        player.penalty = isChanPair ? kPenaltyBoChanAnChan : kPenaltyBoCaAnCa;
        fields.add("b", player.penalty);
    }
    offered_ = -1;
    proceed(player, Discard, fields, Cmd::Eat);
}

void Chan::draw(Player& player)
{
    if (stock_.empty())
        return finish(kDrawn, {}, {}, 0);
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
    if (!offerChiu(after(player), player, player, kindFor(player, Pass), fields, Cmd::Draw))
        proceed(player, kindFor(player, Pass), fields, Cmd::Draw);
}

void Chan::pass(Player& player)
{
    notePassed(player);
    Player& next = after(player);
    proceed(next, kindFor(next, Draw), {{"pn", player.seat}, {"c", offered_}}, Cmd::Pass);
}

void Chan::chiu(Player& player)
{
    const std::vector<int> own = chiuCards(player.hand, offered_);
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
    proceed(player, GiveBack, fields, Cmd::Chiu);
    if (hasPot()) {
        player.potShares += kPotShare;
        table_.broadcast(event(Cmd::Pot, {{"msgg", fmt::format("{} chíu, vào gà một cửa.", player.account->nick)},
                                          {"c", potTotal() * table_.settings().bet},
                                          {"tvg", kPotFed}}));
    }
}

void Chan::declineChiu(Player& player)
{
    proceed(*waiting_, waitingKind_, {{"pn", player.seat}}, Cmd::DeclineChiu);
}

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

void Chan::proceed(Player& to, Kind kind, const JsonObject& fields, Cmd cmd)
{
    giveTurn(to, kind);
    table_.broadcast(
        event(cmd, JsonObject(fields).append({{"np", to.seat}, {"na", kind}, {"to", table_.settings().turnSeconds}})));
    if (kind != Discard && kind != GiveBack && kind != ChiuOnly && canWin(to))
        offerWin(to);
}

void Chan::giveTurn(Player& player, Kind kind, Millis botDelay)
{
    turn_ = &player;
    kind_ = kind;
    timer_.start(std::chrono::seconds(table_.settings().turnSeconds) + botDelay, [this] { timeOut(); });
    table_.awaitMove(player.seat, botDelay);
}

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

bool Chan::canWin(const Player& player) const
{
    if (player.penalty != 0 || offered_ < 0)
        return false;
    std::vector<int> cards = player.hand;
    cards.push_back(offered_);
    return isWinning(cards);
}

chan::Win Chan::winOf(const Player& player) const
{
    Win win{.card = offered_,
            .partner = partnerOf(player.hand, offered_),
            .drawnByWinner = offeredFromStock_ && offeredBy_ == &player,
            .firstCard = offersMade_ == 1};
    std::vector<int> hand = player.hand;
    hand.push_back(offered_);
    win.allChan =
        std::ranges::all_of(hand, [&](int card) { return std::ranges::count(hand, faceOf(card), faceOf) >= 2; });
    win.cards = hand;
    for (const std::vector<int>& group : player.eaten) {
        win.allChan = win.allChan && isChan(group.front(), group.back());
        win.cards.insert(win.cards.end(), group.begin(), group.end());
    }
    return win;
}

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

void Chan::announceWin()
{
    phase_ = Phase::Declaring;
    const Win win = winOf(*winner_);
    table_.broadcast(event(Cmd::Win, {{"pn", winner_->seat},
                                      {"ty", 1},
                                      {"lc", win.cards},
                                      {"cbu", JsonArray{win.partner, win.card}},
                                      {"csl", declarationsOf(win)}}));
    timer_.start(kDeclaring, [this] { declare({1}); });
    table_.awaitMove(winner_->seat);
}

void Chan::declare(const std::vector<int>& declared)
{
    const std::vector<int> deserved = declarationsOf(winOf(*winner_));
    std::vector<int> right, wrong;
    for (const int id : declared) {
        if (holds(right, id) || holds(wrong, id))
            continue;
        (holds(deserved, id) ? right : wrong).push_back(id);
    }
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
    if (wrong.empty() && hasPot()) {
        for (Player& other : players_)
            if (&other != &winner)
                pay(other, winner, other.potShares);
        table_.broadcast(
            event(Cmd::Pot, {{"msgg", fmt::format("{} bắt gà.", winner.account->nick)}, {"c", 0}, {"tvg", kPotTaken}}));
    }
    finish(wrong.empty() ? kWon : kWronglyDeclared, right, wrongText, score);
}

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

void Chan::finish(int type, const std::vector<int>& declared, const std::string& wrong, int score)
{
    phase_ = Phase::Over;
    timer_.cancel();
    turn_ = nullptr;
    const Player* winner = type == kWon || type == kWronglyDeclared ? winner_ : nullptr;
    table_.broadcast(event(Cmd::Stock, {{"pn", winner ? winner->seat : 0}, {"lc", stock_}}));

    JsonArray rows;
    std::vector<std::string> records;
    for (const Player& player : players_) {
        const Account& account = *player.account;
        rows.add(JsonArray{account.id, player.net, account.gold, account.level(), 0, account.nick});
        const bool won = &player == winner;
        const int potWon = won && type == kWon ? potTotal() - player.potShares : 0;
        const int potLost = winner && type == kWon && !won ? player.potShares : 0;
        records.push_back(fmt::format("{},{},{},{},{},{},0,0,{},{},{}", account.id, player.seat,
                                      joined(player.hand, "_"), won ? score : 0, potWon, potLost,
                                      player.penalty ? 1 : 0, player.user ? 1 : 0, won ? 1 : 0));
    }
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

long long Chan::pay(Player& from, Player& to, long long bets)
{
    const long long gold = table_.house().accounts.transfer(*from.account, *to.account, bets * table_.settings().bet);
    from.net -= gold;
    to.net += gold;
    return gold;
}

Frame Chan::event(Cmd cmd, const JsonObject& fields)
{
    return Frame::event("pm", JsonObject{{"cmd", cmd}}.append(fields));
}

JsonArray Chan::seatEntries() const
{
    JsonArray entries;
    for (const Player& player : players_) {
        if (!player.user)
            continue;
        JsonArray groups;
        for (const std::vector<int>& group : player.eaten)
            groups.add(group);
        entries.add(JsonObject{{"uid", player.account->id},
                               {"pn", player.seat},
                               {"pos", player.seat},
                               {"pst", 0},
                               {"b", player.penalty},
                               {"sc", player.hand.size()},
                               {"ccl", groups},
                               {"bct", player.row}});
    }
    return entries;
}

void Chan::greet(User& newcomer)
{
    newcomer.send(Frame::event(
        "gd", JsonObject{{"gc", potTotal() * table_.settings().bet}, {"rct", stock_.size()}, {"mt", seatEntries()}}));
}

void Chan::sendSnapshot(User& user)
{
    if (phase_ == Phase::Over)
        return user.send(Frame::event("recodt", JsonObject{{"uid", user.id()}, {"isp", false}}));
    const Player* own = user.inMatch ? playerAt(user.seat) : nullptr;
    const JsonObject match{{"gc", potTotal() * table_.settings().bet},
                           {"na", kind_},
                           {"cp", turn_ ? turn_->seat : 0},
                           {"lcard", offered_},
                           {"prp", offeredBy_ ? offeredBy_->seat : 0},
                           {"rct", stock_.size()},
                           {"tor", timer_.remaining().count() / 1000},
                           {"husu", phase_ == Phase::WinOffered || phase_ == Phase::Declaring},
                           {"c", own ? own->hand : std::vector<int>()},
                           {"upi", seatEntries()}};
    user.send(Frame::event("recodt", JsonObject{{"uid", user.id()}, {"isp", own != nullptr}, {"mt", match}}));
    if (phase_ == Phase::Declaring && own == winner_) {
        const Win win = winOf(*winner_);
        user.send(event(Cmd::Win, {{"pn", winner_->seat},
                                   {"ty", 1},
                                   {"lc", win.cards},
                                   {"cbu", JsonArray{win.partner, win.card}},
                                   {"csl", declarationsOf(win)}}));
    }
}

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
    if (const int partner = partnerOf(player->hand, offered_); partner >= 0 && player->hand.size() >= 2)
        return JsonObject{{"cmd", Cmd::Eat}, {"pn", seat}, {"prp", offeredBy_->seat}, {"c", partner}, {"ca", offered_}};
    if (kind_ == Draw)
        return JsonObject{{"cmd", Cmd::Draw}, {"pn", seat}};
    return JsonObject{{"cmd", Cmd::Pass}, {"pn", seat}, {"c", offered_}};
}

std::vector<int> Chan::rowOf(int seat) const
{
    const Player* player = playerAt(seat);
    return player ? player->row : std::vector<int>();
}

std::vector<std::vector<int>> Chan::eatenOf(int seat) const
{
    const Player* player = playerAt(seat);
    return player ? player->eaten : std::vector<std::vector<int>>();
}

GameView Chan::view() const
{
    GameView view{.turn = phase_ == Phase::Playing && turn_ ? turn_->seat : 0, .refusedMoves = refusedMoves_};
    view.elsewhere = stock_;
    view.elsewhere.insert(view.elsewhere.end(), outOfPlay_.begin(), outOfPlay_.end());
    for (const Player& player : players_) {
        view.hands[player.seat] = player.hand;
        for (const int card : player.row)
            (card == offered_ ? view.pile : view.elsewhere).push_back(card);
        for (const std::vector<int>& group : player.eaten)
            view.elsewhere.insert(view.elsewhere.end(), group.begin(), group.end());
    }
    return view;
}

} // namespace sandbox
