/*
 * Builds and drives a web service and two game servers that share one network and one house of
 * accounts, guilds, mail and friends. Traffic and timers move in poll, which runUntilSignalled
 * repeats. The controls look people up through existing, online or gameOf, which throw when
 * nothing is found, and then change the house or act through a lobby or a bot. Requests flow the
 * other way, from the servers' hooks into two lists that webCalls and gameRequests filter.
 */
#include "sandbox/Sandbox.h"

#include "sandbox/server/Commands.h"
#include "sandbox/support/Crypto.h"
#include "sandbox/web/MailCalls.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <sstream>

namespace sandbox {
namespace {

namespace fs = std::filesystem;

// A steady clock does not jump when the system's time is set, which would fire timers early or
// late; its readings have no meaning as dates.
Millis realTime()
{
    return std::chrono::duration_cast<Millis>(std::chrono::steady_clock::now().time_since_epoch());
}

fs::path assetsFolder(const Options& options)
{
    // The link gives the program's own path whatever the working directory is:
    // /opt/sandbox/bin/sandbox leads to /opt/sandbox/assets.
    return options.assets.empty() ? fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets"
                                  : options.assets;
}

std::string databasePath(const fs::path& folder)
{
    if (folder.empty())
        return ":memory:";
    // create_directories is true only when it made the folder, so one that already exists keeps
    // its permissions.
    if (fs::create_directories(folder))
        fs::permissions(folder, fs::perms::owner_all);
    return folder / "sandbox.db";
}

template <class T>
T& require(T* found, const std::string& what)
{
    if (!found)
        throw std::invalid_argument("the sandbox has no " + what);
    return *found;
}

template <class T, class Wanted>
std::vector<T> only(const std::vector<T>& all, Wanted wanted)
{
    std::vector<T> some;
    std::ranges::copy_if(all, std::back_inserter(some), wanted);
    return some;
}

} // namespace

// Members are built in the order of the header, so the network, which is not listed here, already
// exists when the three servers receive it, and it outlives them at the end.
Sandbox::Sandbox(const Options& options)
    : deployment_(assetsFolder(options)),
      house_(databasePath(options.dataFolder), options.clock ? options.clock : realTime, options.seed),
      web_(network_, house_, deployment_, options.seed),
      game_(network_, house_, deployment_),
      tournament_(network_, house_, deployment_, Circuit::Tournament)
{
    house_.populated = options.populated;
    house_.botPace = options.botPace;
    house_.turnSeconds = options.turnSeconds;
    if (options.recordRequests) {
        // The hooks capture this, so the object has to stay at its address while they are set.
        web_.onCall = [this](const WebCall& call) { webCalls_.push_back(call); };
        game_.onRequest = [this](const GameRequest& request) { gameRequests_.push_back(request); };
        // One recorder for both game servers keeps their requests in a single list, in the order
        // received.
        tournament_.onRequest = game_.onRequest;
    }
    web_.open(options.webPort);
    game_.open(options.gamePort);
    tournament_.open(options.tournamentPort);
    if (options.populated) // so that the hall counts their bots as online
        for (const GameKind& kind : gameKinds())
            if (kind.create)
                game_.lobby(kind, groups().front());
}

void Sandbox::poll()
{
    network_.poll();
    house_.scheduler.runDue();
    // The timers may have queued frames; a second pass lets the network deal with them now, not at
    // the next poll.
    network_.poll();
}

void Sandbox::runUntilSignalled(const std::function<void()>& onReady)
{
    bool signalled = false;
    // Registered before onReady, so that a signal sent the moment the caller hears of readiness
    // ends the loop and not the process.
    network_.onStopSignal([&signalled] { signalled = true; });
    onReady();
    while (!signalled) {
        // The next timer bounds the sleep, so that poll can run it on time.
        network_.wait(house_.scheduler.untilNext());
        poll();
    }
}

const Account& Sandbox::addAccount(const std::string& name, const std::string& password, long long gold)
{
    // A null from create means that the name is taken; the gold asked for is then ignored.
    if (const Account* created = house_.accounts.create(name, password, gold))
        return *created;
    house_.accounts.setPassword(existing(name), password);
    return existing(name);
}

const Account& Sandbox::addNewcomer(const std::string& name, const std::string& password)
{
    if (const Account* created = house_.accounts.create(name, password, AccountCalls::kStartingGold)) {
        sendWelcome(house_, *created);
        return *created;
    }
    return addAccount(name, password);
}

bool Sandbox::areFriends(const std::string& first, const std::string& second)
{
    return house_.friends.areFriends(existing(first), existing(second));
}

void Sandbox::setGold(const std::string& name, long long gold)
{
    Account& account = existing(name);
    account.gold = gold;
    house_.accounts.save(account);
    // Someone on a game server may still show the old sum, so they are told; others have no User
    // to tell.
    if (User* user = house_.user(account.id))
        user->announceGold();
}

void Sandbox::setStars(const std::string& name, long long stars)
{
    Account& account = existing(name);
    account.stars = stars;
    house_.accounts.save(account);
}

void Sandbox::foundGuild(const std::string& owner, const std::string& guildName, long long gold)
{
    house_.guilds.found(existing(owner), guildName, gold);
}

std::vector<std::string> Sandbox::joinRequests(const std::string& guildName)
{
    std::vector<std::string> names;
    // An unknown guild gives an empty list here, where setJoinsAtOnce and joinGuild throw.
    if (const std::optional<Guild> guild = house_.guilds.named(guildName))
        for (const int id : house_.guilds.requests(*guild))
            names.push_back(house_.accounts.find(id)->name);
    return names;
}

void Sandbox::setJoinsAtOnce(const std::string& guildName, bool atOnce)
{
    const std::optional<Guild> guild = house_.guilds.named(guildName);
    if (!guild)
        throw std::invalid_argument("no guild " + guildName);
    house_.guilds.setJoinsAtOnce(*guild, atOnce);
}

void Sandbox::joinGuild(const std::string& name, const std::string& guildName)
{
    const std::optional<Guild> guild = house_.guilds.named(guildName);
    if (!guild)
        throw std::invalid_argument("no guild " + guildName);
    // As an accepted invitation does, whatever the guild's policy.
    house_.guilds.join(existing(name), *guild);
}

void Sandbox::contributeToGuild(const std::string& name, long long gold, long long points, int daysAgo)
{
    const Account& member = existing(name);
    const std::optional<Guild> guild = house_.guilds.of(member);
    if (!guild)
        throw std::invalid_argument(name + " is in no guild");
    house_.guilds.note(*guild, LedgerKind::Contribution, member.id, gold, points, daysAgo);
}

void Sandbox::setSecondPassword(const std::string& name, const std::string& password)
{
    // Replaces an earlier password under the same key, and stores a hash in place of the text.
    house_.database.run("INSERT OR REPLACE INTO second_password VALUES (?, ?)",
                        {existing(name).id, hashPassword(password)});
}

std::string Sandbox::guildPicture(const std::string& guildName)
{
    const std::optional<Guild> guild = house_.guilds.named(guildName);
    return guild ? guild->picture : "";
}

long long Sandbox::guildGold(const std::string& owner)
{
    const std::optional<Guild> guild = house_.guilds.ownedBy(existing(owner));
    return guild ? guild->gold : 0;
}

void Sandbox::sendMail(const std::string& from, const std::string& to, const std::string& text)
{
    // The calendar's time, not the clock in Options: moving a test's clock leaves the dates of
    // letters alone.
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    house_.mail.send(from.empty() ? nullptr : &existing(from), existing(to), text, now);
}

void Sandbox::inviteToGuild(const std::string& owner, const std::string& to, const std::string& message)
{
    const std::optional<Guild> guild = house_.guilds.ownedBy(existing(owner));
    if (!guild)
        throw std::invalid_argument(owner + " owns no guild");
    house_.mail.invite(*guild, existing(to), message,
                       std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
}

std::string Sandbox::guildOf(const std::string& name)
{
    const std::optional<Guild> guild = house_.guilds.of(existing(name));
    return guild ? guild->name : "";
}

void Sandbox::askFriend(const std::string& from, const std::string& to, bool accepted)
{
    const Account& asker = existing(from);
    house_.friends.ask(asker, existing(to));
    if (accepted)
        house_.friends.answer(existing(to), asker.id, true);
}

std::vector<WebCall> Sandbox::webCalls(const std::string& api) const
{
    return only(webCalls_, [&](const WebCall& call) { return api.empty() || call.api == api; });
}

std::vector<GameRequest> Sandbox::gameRequests(const std::string& command) const
{
    return only(gameRequests_,
                [&](const GameRequest& request) { return command.empty() || request.command == command; });
}

std::vector<GameRequest> Sandbox::gameRequests(System id) const
{
    return only(gameRequests_, [&](const GameRequest& request) { return request.system == static_cast<int>(id); });
}

Table& Sandbox::addTable(const TablePlan& plan)
{
    const GameKind& kind = require(findGameKind(plan.game), "game " + std::to_string(plan.game));
    const Group& group = plan.group.empty() ? groups().front() : require(findGroup(plan.group), "group " + plan.group);
    // The group decides which server gets the table. Solo tables have two places whatever the
    // game's seats, and empty rules mean the first of the game's list.
    return (tournament_.holds(group) ? tournament_ : game_)
        .lobby(kind, group)
        .addTable({.bet = plan.bet,
                   .turnSeconds = plan.turnSeconds,
                   .rules = plan.rules.empty() ? kind.rules.front() : plan.rules,
                   .capacity = plan.solo ? 2 : kind.seats,
                   .solo = plan.solo},
                  plan.bots);
}

void Sandbox::inviteFromLobby(const std::string& name)
{
    User& user = online(name);
    // Passing null for someone who sits at a table makes require throw, so this works only while
    // they browse.
    Lobby& lobby = require(user.table ? nullptr : user.lobby, name + " in a lobby");
    const GameKind& kind = lobby.kind();
    const TableSettings settings{.rules = kind.rules.front(), .capacity = kind.seats};
    lobby.invite(lobby.idleBot(settings.bet), user, settings, User::kNoSeat);
}

void Sandbox::askFriendFromBot(const std::string& name)
{
    User& user = online(name);
    User* bot = nullptr;
    if (user.table) {
        const std::vector<User*>& members = user.table->members();
        const auto found = std::ranges::find_if(members, &User::isBot);
        // A table without a bot gives null, which throws below; the lobby is not searched in its
        // place.
        bot = found == members.end() ? nullptr : *found;
    } else if (user.lobby) {
        bot = &user.lobby->idleStranger(user);
    }
    runCommand(require(bot, "a bot beside " + name), "af", JsonDocument(JsonObject{{"rec", user.id()}}.toString()));
}

void Sandbox::forgetRequests()
{
    webCalls_.clear();
    gameRequests_.clear();
}

void Sandbox::fillLobby(int game, int tables)
{
    // Bets are whole thousands from 1000 to 50000. The draws come from the house's generator,
    // which also serves the deals, so filling a lobby changes the deals that follow for a given
    // seed.
    for (int i = 0; i < tables; ++i)
        addTable({.game = game, .bots = house_.random.between(1, 3), .bet = 1'000LL * house_.random.between(1, 50)});
}

Table* Sandbox::tableOf(const std::string& name)
{
    const User* user = userOf(name);
    return user ? user->table : nullptr;
}

namespace {

/// A wrong or repeated card fails when the deal is fixed, not at the deal.
void checkCards(const FixedDeal& deal)
{
    // Chan names its hundred cards by their ids.
    const std::string cards = fmt::to_string(fmt::join(deal.hands, " ")) + " " + deal.stock;
    // Digits and spaces alone mean Chan; a single letter, as in "10d", sends the whole text to
    // Cards::parse, called for its exception alone.
    if (cards.find_first_not_of("0123456789 ") != std::string::npos) {
        Cards::parse(cards);
    } else {
        std::set<int> seen;
        std::istringstream in(cards);
        // Ids run from 0 to 99 and each may occur once: "5 17 5" throws at the second 5. A deal
        // without cards passes.
        for (int id = 0; in >> id;)
            if (id >= 100 || !seen.insert(id).second)
                throw std::invalid_argument("not a set of Chan cards: " + cards);
    }
}

} // namespace

void Sandbox::fixNextDeal(FixedDeal deal)
{
    checkCards(deal);
    // One slot: a second call replaces a deal that is still waiting, while fixDealOf adds to a
    // queue.
    house_.nextDeal = std::move(deal);
}

void Sandbox::fixDealOf(int game, FixedDeal deal)
{
    if (!findGameKind(game))
        throw std::invalid_argument(fmt::format("there is no game {}", game));
    checkCards(deal);
    house_.dealsOf[game].push_back(std::move(deal));
}

GameView Sandbox::view(const std::string& name)
{
    return gameOf(name).view();
}

std::string Sandbox::handOf(const std::string& name)
{
    return cardNames(view(name).hands[online(name).seat]);
}

bool Sandbox::hasTurn(const std::string& name)
{
    // The table is asked for first because view throws for a person at none; an unknown name
    // throws all the same.
    return tableOf(name) && view(name).turn == online(name).seat;
}

std::string Sandbox::suggestedPlay(const std::string& name)
{
    std::vector<int> cards;
    // No suggestion becomes an empty object, in which "c" is missing, so cards stays empty and the
    // answer is the empty text of a pass.
    JsonDocument(gameOf(name).suggestMove(online(name).seat).value_or(JsonObject{}).toString()).read("c", cards);
    return cardNames(cards);
}

void Sandbox::sendEvent(const std::string& name, std::string_view command, const JsonValue& parameters)
{
    sendFrame(name, Frame::event(command, parameters));
}

Account& Sandbox::existing(const std::string& name)
{
    return require(house_.accounts.find(name), "account " + name);
}

User& Sandbox::online(const std::string& name)
{
    return require(userOf(name), "signed-in player " + name);
}

GameServer& Sandbox::serverOf(const std::string& name)
{
    const User* user = house_.user(existing(name).id);
    // Without a User there is nothing to tell the servers apart by, so the hall's is taken.
    return user && user->account.inTournament ? tournament_ : game_;
}

Game& Sandbox::gameOf(const std::string& name)
{
    return *require(tableOf(name), "table for " + name).game();
}

} // namespace sandbox
