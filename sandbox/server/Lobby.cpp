/*
 * Moves users between browsing and playing in one group, and stocks it with bots. A user arrives
 * through enter(); joining, quick joining, creating and accepting an invitation then lead to
 * Table::enter() or Table::sit(), and leaveTable() is the way back. People at no table hear by
 * broadcast when tables come and go. The lobby owns its bots and tables, while tables point
 * straight at users, so a bot must keep its place in memory.
 */
#include "sandbox/server/Lobby.h"

#include "base/Text.h"
#include "sandbox/server/Variables.h"

#include <algorithm>

namespace sandbox {
namespace {

constexpr long long kFirstJackpot = 2'000'000;
constexpr int kIdleBots = 5;
constexpr int kLobbyCapacity = 1000;

} // namespace

// The jackpot comes before the tables, because each bot that populate() seats makes its table
// announce the pot. The pot is a bot's account, which makes fees and winnings ordinary transfers.
Lobby::Lobby(House& house, const GameKind& kind, const Group& group) : house_(house), kind_(kind), group_(group)
{
    if (kind.hasJackpot && group.name == "VIP")
        jackpot_ = &house.accounts.createBot(kFirstJackpot);
    if (house.populated)
        populate();
}

void Lobby::populate()
{
    const struct {
        int betMultiple, bots;
        bool solo;
    } plans[] = {{1, 3, false}, {1, 2, false}, {2, 3, false}, {2, 1, true}, {5, 2, false}, {10, 3, false}};

    // Each pass opens one table, so tables_.size() walks through the kind's rules: with two of
    // them the six tables get 0, 1, 0, 1, 0, 1. The list of rules must not be empty.
    for (const auto& plan : plans) {
        const int capacity = plan.solo && kind_.create && !kind_.roundsOnClock ? 2 : kind_.seats;
        const TableSettings settings{.bet = 1LL * group_.minBet * plan.betMultiple,
                                     .turnSeconds = kind_.turnSeconds,
                                     .rules = kind_.rules[tables_.size() % kind_.rules.size()],
                                     .capacity = capacity,
                                     .solo = capacity < kind_.seats};
        // At least one seat stays free for a person: three planned bots at a table for three
        // become two.
        addTable(settings, std::min(plan.bots, capacity - 1)).attractBots();
    }
    for (int i = 0; i < kIdleBots; ++i)
        newBot(group_.minBet);
}

Table* Lobby::table(int id) const
{
    const auto found = tables_.find(id);
    return found == tables_.end() ? nullptr : found->second.get();
}

void Lobby::enter(User& user)
{
    // Leaving first, even when it is this same lobby, keeps the user from standing in people_
    // twice.
    if (user.lobby)
        user.lobby->leave(user);
    user.lobby = this;
    people_.push_back(&user);

    const std::string name(group_.name);
    JsonArray variables = JsonArray().add(variable::integer("rid", group_.id));
    if (isTournament())
        variables.add(variable::integer("rti", kTournamentType));
    const JsonArray room{group_.id, name, name, false, false, false, people_.size(), kLobbyCapacity, variables};
    user.send(Frame::system(System::JoinRoom, {{"r", room}, {"ul", JsonArray().add(user.toJson())}}));

    JsonArray listing;
    for (const auto& [id, table] : tables_)
        listing.add(table->toJson());
    user.send(Frame::system(System::Listing, {{"rl", listing}}));
    if (isTournament())
        user.send(house_.tournament.clock());
}

void Lobby::leave(User& user)
{
    leaveTable(user);
    std::erase(people_, &user);
    user.lobby = nullptr;
    user.invitation.reset();
}

void Lobby::broadcast(const Frame& frame) const
{
    for (User* user : people_)
        if (!user->table)
            user->send(frame);
}

void Lobby::listUsers(User& user) const
{
    JsonArray list;
    const auto addIfIdle = [&](const User& other) {
        const Account& account = other.account;
        if (!other.table)
            list.add(JsonArray{account.id, account.nick, account.avatar, account.gold, account.level()});
    };
    for (const User* person : people_)
        addIfIdle(*person);
    for (const User& bot : bots_)
        addIfIdle(bot);
    user.send(Frame::event("gauil", JsonObject{{"uifl", list}}));
}

bool Lobby::refuseUnplayable(User& user) const
{
    if (!kind_.create)
        user.refuseJoin(
            "Máy chủ thử nghiệm chưa mở trò chơi này. Mời bạn chơi Tiến Lên, Sâm Lốc, Phỏm, Xì Tố, Poker hoặc Liêng.");
    return !kind_.create;
}

void Lobby::join(User& user, int tableId, int seat)
{
    Table* wanted = table(tableId);
    if (refuseUnplayable(user))
        return;
    // A user at a table may ask only for that same table, which means taking a seat there; from
    // any other he must leave first.
    if (!wanted || (user.table && user.table != wanted))
        return user.refuseJoin("Bàn chơi không còn nữa.");
    user.table ? wanted->sit(user, seat) : wanted->enter(user, seat);
}

void Lobby::quickJoin(User& user)
{
    if (user.table || refuseUnplayable(user))
        return;
    // With other people if there are any; then the lowest bet, then the fullest table.
    const auto appeal = [](const Table& t) { return std::tuple(t.hasPeople(), -t.settings().bet, t.seated().size()); };
    // Tuples compare from left to right: a table with people at a bet of 500 beats one of bots at
    // 100. On a tie the first found stays, which is the lowest id.
    Table* best = nullptr;
    for (const auto& [id, table] : tables_)
        if (table->hasRoom() && canAfford(user, table->settings().bet) && (!best || appeal(*table) > appeal(*best)))
            best = table.get();
    // When no table suits, create() also tells a user who cannot afford the lowest bet why not.
    if (best)
        best->enter(user, User::kNoSeat);
    else
        create(user, {.bet = group_.minBet, .rules = kind_.rules.front(), .capacity = kind_.seats});
}

std::string Lobby::objectionTo(const User& user, long long bet) const
{
    if (bet < group_.minBet)
        return "Mức cược tối thiểu của phòng này là " + text::groupDigits(group_.minBet, '.') + " vàng.";
    if (!canAfford(user, bet))
        return "Bạn cần ít nhất " + text::groupDigits(bet * kind_.stakeInBets, '.') + " vàng cho mức cược này.";
    return {};
}

Table* Lobby::create(User& user, const TableSettings& settings)
{
    if (user.table || refuseUnplayable(user))
        return nullptr;
    if (const std::string objection = objectionTo(user, settings.bet); !objection.empty()) {
        user.refuseJoin(objection);
        return nullptr;
    }
    Table& table = open(settings);
    if (house_.populated)
        table.attractBots();
    // The lobby must hear of the table before enter() publishes its variables.
    announce(table);
    table.enter(user, User::kNoSeat);
    return &table;
}

void Lobby::leaveTable(User& user)
{
    Table* table = user.table;
    if (!table)
        return;
    // Sent before the table lets go of the user, which clears inMatch.
    if (isTournament() && user.inMatch && !user.isBot())
        user.send(house_.tournament.leftDuringMatch(user.account));
    table->leave(user);
    if (table->hasPeople() || table->staysOpen())
        return;
    // Copied, because the table is gone once the callback has erased it. close() waits while a
    // match runs, and a person who enters meanwhile calls it off.
    const int id = table->id();
    table->close([this, id] {
        tables_.erase(id);
        broadcast(Frame::system(System::RoomLost, {{"r", id}}));
    });
}

void Lobby::invite(User& from, User& to, const TableSettings& settings, int seat)
{
    if (to.lobby != this || to.table || &to == &from)
        return from.tell("Người chơi không còn ở phòng chờ.");
    const TableSettings& offered = from.table ? from.table->settings() : settings;
    // Table id 0 marks an invitation from the lobby, whose table is made only on acceptance; real
    // ids start at 1001.
    to.invitation = {from.id(), from.table ? from.table->id() : 0, seat, offered};
    to.send(Frame::event("iv", offered.toJson().append({{"uid", from.id()},
                                                        {"targetuid", to.id()},
                                                        {"nn", from.account.nick},
                                                        {"ln", from.account.level()},
                                                        {"pos", seat}})));
    if (to.isBot())
        to.thinking.start(house_.thinkingTime(),
                          [this, &to, bet = offered.bet] { answerInvitation(to, canAfford(to, bet)); });
}

void Lobby::answerInvitation(User& user, bool accept)
{
    // Taken out at once, so that a second answer finds nothing.
    const auto invitation = std::exchange(user.invitation, std::nullopt);
    if (!invitation || user.table)
        return;
    User* host = house_.user(invitation->fromId);
    if (host)
        host->send(Frame::event("cfi", JsonObject{{"cft", accept}, {"nn", user.account.nick}}));
    if (!accept)
        return;

    // An invitation to an existing table holds even if the host has left it. For id 0 the host
    // must still be in this lobby; if he has gone to a table since, the guest follows him there.
    Table* place = table(invitation->tableId);
    if (invitation->tableId == 0 && host && host->lobby == this)
        place = host->table ? host->table : create(*host, invitation->settings);
    // A person may come to a full table to watch; a bot comes only for a seat.
    if (!place)
        user.refuseJoin("Lời mời không còn hiệu lực.");
    else if (!user.isBot() || place->hasRoom())
        place->enter(user, invitation->seat);
}

Table& Lobby::addTable(const TableSettings& settings, int bots)
{
    Table& table = open(settings);
    table.keepOpen();
    announce(table);
    // At four seats the bots take 2, 3, 4 and then 1.
    for (int i = 0; i < std::min(bots, settings.capacity); ++i)
        table.enter(newBot(settings.bet), (i + 1) % kind_.seats + 1);
    return table;
}

User& Lobby::idleBot(long long bet)
{
    const auto found =
        std::ranges::find_if(bots_, [&](const User& bot) { return !bot.table && canAfford(bot, 2 * bet); });
    return found == bots_.end() ? newBot(bet) : *found;
}

User& Lobby::idleStranger(const User& user)
{
    const auto found = std::ranges::find_if(
        bots_, [&](const User& bot) { return !bot.table && !house_.friends.areFriends(bot.account, user.account); });
    return found == bots_.end() ? newBot(TableSettings{}.bet) : *found;
}

User& Lobby::newBot(long long bet)
{
    // A deque keeps references to its elements valid when one is added at the end, and tables hold
    // such pointers. At a bet of 100 the bot gets 20,000 to 150,000 gold.
    User& bot = bots_.emplace_back(house_, house_.accounts.createBot(bet * house_.random.between(200, 1500)));
    bot.lobby = this;
    bot.playsForJackpot = true;
    return bot;
}

Table& Lobby::open(const TableSettings& settings)
{
    // The counter belongs to the house, so no two lobbies share a table id.
    const int id = ++house_.lastTableId;
    return *(tables_[id] = std::make_unique<Table>(*this, id, settings));
}

void Lobby::announce(const Table& table) const
{
    broadcast(Frame::system(System::RoomCreated, {{"r", table.toJson()}}));
}

} // namespace sandbox
