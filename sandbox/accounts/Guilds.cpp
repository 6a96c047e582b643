#include "sandbox/accounts/Guilds.h"

#include "sandbox/support/Crypto.h"
#include "sandbox/support/SearchValues.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>
#include <iomanip>
#include <set>
#include <sstream>

namespace sandbox {
namespace {

constexpr int kBaseMemberLimit = 20;
constexpr int kMembersPerLevel = 5;
constexpr long long kPointsPerLevel = 5'000;

std::string localTime(const char* format, std::chrono::hours ago = {})
{
    const std::time_t then = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() - ago);
    std::tm local{};
    localtime_r(&then, &local);
    return fmt::format(fmt::runtime(format), local);
}

std::string today()
{
    return localTime("{:%d/%m/%Y}");
}

constexpr int kEmblems = 4;

/// One of the emblems served beside the players' portraits.
std::string emblem(int number)
{
    return fmt::format("guild_{}.png", number % kEmblems + 1);
}

int levelOf(long long points)
{
    return 1 + static_cast<int>(points / kPointsPerLevel);
}

/// The guilds that a new database starts with, each with its owner first.
struct SeedMember {
    const char* name;
    long long gold;
    long long contribution;
    bool deputy;
    /// Days since the member last signed in.
    int daysAway;
};
struct SeedGuild {
    const char* name;
    const char* address;
    long long points;
    long long fund;
    bool joinsAtOnce;
    int foundedDaysAgo;
    std::vector<SeedMember> members;
};

const std::vector<SeedGuild>& seedGuilds()
{
    static const std::vector<SeedGuild> guilds{
        {"Rồng Lửa",
         "Hà Nội",
         27'400,
         48'500'000,
         false,
         410,
         {{"tuanhung79", 96'000'000, 12'000'000, false, 0},
          {"ngoclan_sg", 41'500'000, 6'200'000, true, 1},
          {"bachho88", 23'800'000, 4'100'000, true, 3},
          {"quangvinh01", 8'900'000, 900'000, false, 12},
          {"thanhtruc92", 5'300'000, 350'000, false, 40}}},
        {"Hoa Sen Vàng",
         "TP. Hồ Chí Minh",
         16'250,
         21'000'000,
         true,
         230,
         {{"maihoa_dn", 64'000'000, 8'500'000, false, 0},
          {"ducanh_hp", 17'200'000, 2'300'000, true, 2},
          {"phuonglinh7", 9'100'000, 1'100'000, false, 6}}},
        {"Sói Bắc",
         "Hải Phòng",
         6'800,
         7'250'000,
         false,
         95,
         {{"hoangkim55", 38'000'000, 3'000'000, false, 1}, {"vietthang_qn", 4'600'000, 500'000, false, 20}}},
        {"Bạn Bè Phố Núi", "Đà Lạt", 1'200, 1'500'000, true, 18, {{"lamvien_dl", 12'300'000, 400'000, false, 4}}},
    };
    return guilds;
}

} // namespace

Guilds::Guilds(Database& database, Accounts& accounts) : database_(database), accounts_(accounts)
{
    database_.run("CREATE TABLE IF NOT EXISTS guild (id INTEGER PRIMARY KEY, name TEXT, owner INTEGER UNIQUE,"
                  " gold INTEGER)");
    // Added to a guild table that only knew the fund.
    const char* const columns[] = {
        "address TEXT DEFAULT ''",  "picture TEXT DEFAULT ''",         "level INTEGER DEFAULT 1",
        "points INTEGER DEFAULT 0", "member_limit INTEGER DEFAULT 25", "deputy_limit INTEGER DEFAULT 2",
        "founded TEXT DEFAULT ''",  "joins_at_once INTEGER DEFAULT 0", "picture_data TEXT DEFAULT ''",
    };
    std::set<std::string> present;
    for (const auto& row : database_.run("SELECT name FROM pragma_table_info('guild')"))
        present.insert(row[0]);
    for (const std::string column : columns)
        if (!present.contains(column.substr(0, column.find(' '))))
            database_.run(("ALTER TABLE guild ADD COLUMN " + column).c_str());
    database_.run("CREATE UNIQUE INDEX IF NOT EXISTS guild_name ON guild (name COLLATE NOCASE)");
    database_.run("CREATE TABLE IF NOT EXISTS guild_member (account INTEGER PRIMARY KEY, guild INTEGER,"
                  " deputy INTEGER DEFAULT 0, last_sign_in TEXT DEFAULT '', contribution INTEGER DEFAULT 0)");
    database_.run("CREATE TABLE IF NOT EXISTS guild_request (guild INTEGER, account INTEGER, asked TEXT,"
                  " PRIMARY KEY (guild, account))");
    // An owner of a fund-only guild is its member.
    database_.run("INSERT OR IGNORE INTO guild_member (account, guild) SELECT owner, id FROM guild");
    if (database_.run("SELECT count(*) FROM guild")[0][0] == "0")
        seedResidents();
    database_.run("CREATE TABLE IF NOT EXISTS guild_ledger (id INTEGER PRIMARY KEY, guild INTEGER, kind INTEGER,"
                  " account INTEGER, gold INTEGER, points INTEGER, made TEXT)");
    if (database_.run("SELECT count(*) FROM guild_ledger")[0][0] == "0")
        seedLedger();
}

void Guilds::seedResidents()
{
    database_.inTransaction([&] {
        int number = 0;
        for (const SeedGuild& seed : seedGuilds()) {
            std::vector<const Account*> members;
            for (const SeedMember& member : seed.members)
                if (const Account* account = accounts_.createResident(member.name, member.gold)) {
                    members.push_back(account);
                    newResidents_.push_back(account->id);
                }
            if (members.size() != seed.members.size())
                continue; // a person has taken one of the names
            const Account& owner = *members.front();
            database_.run("INSERT INTO guild (name, owner, gold, address, picture, level, points, member_limit,"
                          " founded, joins_at_once) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                          {seed.name, owner.id, seed.fund, seed.address, emblem(number++), levelOf(seed.points),
                           seed.points, kBaseMemberLimit + kMembersPerLevel * levelOf(seed.points),
                           localTime("{:%d/%m/%Y}", std::chrono::hours(24 * seed.foundedDaysAgo)),
                           seed.joinsAtOnce ? 1 : 0});
            const int guildId = std::stoi(database_.run("SELECT id FROM guild WHERE owner = ?", {owner.id})[0][0]);
            for (std::size_t i = 0; i < members.size(); ++i) {
                const SeedMember& member = seed.members[i];
                addMember(guildId, members[i]->id, member.deputy, member.contribution);
                database_.run(
                    "UPDATE guild_member SET last_sign_in = ? WHERE account = ?",
                    {localTime("{:%d/%m/%Y %H:%M}", std::chrono::hours(24 * member.daysAway + 3)), members[i]->id});
            }
        }
    });
}

Guild Guilds::found(const Account& owner, const std::string& name, long long gold)
{
    database_.inTransaction([&] {
        database_.run("INSERT INTO guild (name, owner, gold, picture, member_limit, founded) VALUES (?, ?, ?, ?, ?, ?)"
                      " ON CONFLICT (owner) DO UPDATE SET name = excluded.name, gold = excluded.gold",
                      {name, owner.id, gold, emblem(owner.id), kBaseMemberLimit + kMembersPerLevel, today()});
        const int guildId = std::stoi(database_.run("SELECT id FROM guild WHERE owner = ?", {owner.id})[0][0]);
        database_.run("DELETE FROM guild_member WHERE account = ? AND guild != ?", {owner.id, guildId});
        database_.run("DELETE FROM guild_request WHERE account = ?", {owner.id});
        addMember(guildId, owner.id, false, 0);
    });
    return *ownedBy(owner);
}

void Guilds::addMember(int guildId, int accountId, bool deputy, long long contribution)
{
    database_.run("INSERT OR IGNORE INTO guild_member (account, guild, deputy, contribution) VALUES (?, ?, ?, ?)",
                  {accountId, guildId, deputy ? 1 : 0, contribution});
}

std::vector<Guild> Guilds::select(const char* where, std::initializer_list<Database::Value> values)
{
    std::vector<Guild> guilds;
    const std::string sql = std::string("SELECT id, name, owner, gold, address, picture, level, points, member_limit,"
                                        " deputy_limit, founded, joins_at_once FROM guild ") +
                            where;
    for (const auto& row : database_.run(sql.c_str(), values))
        guilds.push_back({.id = std::stoi(row[0]),
                          .name = row[1],
                          .ownerId = std::stoi(row[2]),
                          .gold = std::stoll(row[3]),
                          .address = row[4],
                          .picture = row[5],
                          .level = std::stoi(row[6]),
                          .points = std::stoll(row[7]),
                          .memberLimit = std::stoi(row[8]),
                          .deputyLimit = std::stoi(row[9]),
                          .founded = row[10],
                          .joinsAtOnce = row[11] == "1"});
    return guilds;
}

std::optional<Guild> Guilds::ownedBy(const Account& account)
{
    auto guilds = select("WHERE owner = ?", {account.id});
    return guilds.empty() ? std::nullopt : std::optional(guilds.front());
}

std::optional<Guild> Guilds::ownedBy(int ownerId)
{
    auto guilds = select("WHERE owner = ?", {ownerId});
    return guilds.empty() ? std::nullopt : std::optional(guilds.front());
}

std::optional<Guild> Guilds::find(int id)
{
    auto guilds = select("WHERE id = ?", {id});
    return guilds.empty() ? std::nullopt : std::optional(guilds.front());
}

std::optional<Guild> Guilds::named(const std::string& name)
{
    auto guilds = select("WHERE name = ? COLLATE NOCASE", {name});
    return guilds.empty() ? std::nullopt : std::optional(guilds.front());
}

void Guilds::setJoinsAtOnce(const Guild& guild, bool atOnce)
{
    database_.run("UPDATE guild SET joins_at_once = ? WHERE id = ?", {atOnce ? 1 : 0, guild.id});
}

bool Guilds::leave(const Account& account)
{
    const std::optional<Guild> guild = of(account);
    if (!guild || guild->ownerId == account.id)
        return false;
    database_.run("DELETE FROM guild_member WHERE account = ?", {account.id});
    return true;
}

void Guilds::setPicture(Guild& guild, const std::string& bytes)
{
    guild.picture = fmt::format("g{}-{}.png", guild.id, md5Hex(bytes).substr(0, 8));
    database_.run("UPDATE guild SET picture = ?, picture_data = ? WHERE id = ?",
                  {guild.picture, toBase64(bytes), guild.id});
}

std::string Guilds::picture(const std::string& fileName)
{
    const auto rows = database_.run("SELECT picture_data FROM guild WHERE picture = ?", {fileName});
    return rows.empty() ? "" : fromBase64(rows[0][0]).value_or("");
}

std::optional<Guild> Guilds::of(const Account& account)
{
    auto guilds = select("WHERE id = (SELECT guild FROM guild_member WHERE account = ?)", {account.id});
    return guilds.empty() ? std::nullopt : std::optional(guilds.front());
}

std::vector<Guild> Guilds::byLevel(int count)
{
    return select("ORDER BY level DESC, points DESC, id LIMIT ?", {count});
}

std::vector<GuildMember> Guilds::members(const Guild& guild)
{
    std::vector<GuildMember> members;
    for (const auto& row : database_.run("SELECT account, deputy, last_sign_in, contribution FROM guild_member"
                                         " WHERE guild = ? ORDER BY account = ? DESC, deputy DESC,"
                                         " contribution DESC, account",
                                         {guild.id, guild.ownerId}))
        members.push_back({.accountId = std::stoi(row[0]),
                           .deputy = row[1] == "1",
                           .lastSignIn = row[2],
                           .contribution = std::stoll(row[3])});
    return members;
}

int Guilds::memberCount(const Guild& guild)
{
    return std::stoi(database_.run("SELECT count(*) FROM guild_member WHERE guild = ?", {guild.id})[0][0]);
}

JoinAnswer Guilds::askToJoin(const Account& account, const Guild& guild)
{
    if (!find(guild.id))
        return JoinAnswer::NoSuchGuild;
    if (of(account))
        return JoinAnswer::InAGuild;
    if (memberCount(guild) >= guild.memberLimit)
        return JoinAnswer::Full;
    if (guild.joinsAtOnce)
        return join(account, guild);
    const bool asked = !database_
                            .run("INSERT OR IGNORE INTO guild_request VALUES (?, ?, ?) RETURNING 1",
                                 {guild.id, account.id, localTime("{:%d/%m/%Y %H:%M}")})
                            .empty();
    return asked ? JoinAnswer::Waiting : JoinAnswer::AlreadyAsked;
}

JoinAnswer Guilds::join(const Account& account, const Guild& guild)
{
    if (!find(guild.id))
        return JoinAnswer::NoSuchGuild;
    if (of(account))
        return JoinAnswer::InAGuild;
    if (memberCount(guild) >= guild.memberLimit)
        return JoinAnswer::Full;
    database_.inTransaction([&] {
        database_.run("DELETE FROM guild_request WHERE account = ?", {account.id});
        addMember(guild.id, account.id, false, 0);
        database_.run("UPDATE guild_member SET last_sign_in = ? WHERE account = ?",
                      {localTime("{:%d/%m/%Y %H:%M}"), account.id});
    });
    return JoinAnswer::Joined;
}

std::vector<int> Guilds::requests(const Guild& guild)
{
    std::vector<int> accounts;
    for (const auto& row :
         database_.run("SELECT account FROM guild_request WHERE guild = ? ORDER BY asked, rowid", {guild.id}))
        accounts.push_back(std::stoi(row[0]));
    return accounts;
}

void Guilds::noteSignIn(const Account& account)
{
    database_.run("UPDATE guild_member SET last_sign_in = ? WHERE account = ?",
                  {localTime("{:%d/%m/%Y %H:%M}"), account.id});
}

bool Guilds::payOut(const Guild& guild, Accounts& accounts, Account& to, long long amount)
{
    bool paid = false;
    database_.inTransaction([&] {
        paid = !database_
                    .run("UPDATE guild SET gold = gold - ? WHERE id = ? AND gold >= ? RETURNING 1",
                         {amount, guild.id, amount})
                    .empty();
        if (!paid)
            return;
        to.gold += amount;
        accounts.save(to);
        note(guild, LedgerKind::FundTransfer, to.id, amount);
    });
    return paid;
}

void Guilds::note(const Guild& guild, LedgerKind kind, int accountId, long long gold, long long points, int daysAgo)
{
    database_.run("INSERT INTO guild_ledger (guild, kind, account, gold, points, made)"
                  " VALUES (?, ?, ?, ?, ?, datetime('now', 'localtime', ?))",
                  {guild.id, static_cast<long long>(kind), accountId, gold, points, fmt::format("-{} days", daysAgo)});
}

std::vector<LedgerLine> Guilds::ledger(const Guild& guild, LedgerKind kind, const std::string& fromDay,
                                       const std::string& toDay)
{
    std::vector<LedgerLine> lines;
    for (const auto& row : database_.run("SELECT account, gold, points, made FROM guild_ledger WHERE guild = ?"
                                         " AND kind = ? AND date(made) BETWEEN ? AND ? ORDER BY made DESC, id DESC",
                                         {guild.id, static_cast<long long>(kind), fromDay, toDay}))
        lines.push_back(
            {.accountId = std::stoi(row[0]), .gold = std::stoll(row[1]), .points = std::stoll(row[2]), .when = row[3]});
    return lines;
}

std::string Guilds::firstLedgerDay(const Guild& guild)
{
    return database_.run("SELECT coalesce(min(date(made)), date('now', 'localtime')) FROM guild_ledger"
                         " WHERE guild = ?",
                         {guild.id})[0][0];
}

/// Nothing in the client gives gold to a guild, so its members' contributions, the owner's gifts, the last level's
/// bonus and the daily takings are written into the ledger of every guild whose members have given something.
void Guilds::seedLedger()
{
    database_.inTransaction([&] {
        for (const Guild& guild : select("ORDER BY id", {})) {
            const std::vector<GuildMember> all = members(guild);
            long long given = 0;
            for (const GuildMember& member : all)
                given += member.contribution;
            if (given == 0)
                continue;
            constexpr int kParts = 4;
            for (std::size_t i = 0; i < all.size(); ++i) {
                const GuildMember& member = all[i];
                const auto spread = static_cast<int>(i) * 3;
                // A contribution in four parts over two months, the last the largest.
                for (int part = 0; part < kParts; ++part) {
                    const long long gold = member.contribution * (part + 1) / 10;
                    note(guild, LedgerKind::Contribution, member.accountId, gold, gold / 1'000,
                         (kParts - part) * 14 - 12 + spread % 5);
                }
                if (member.accountId != guild.ownerId) {
                    if (member.deputy)
                        note(guild, LedgerKind::FundTransfer, member.accountId, member.contribution / 20, 0,
                             6 + spread);
                    note(guild, LedgerKind::OwnerTransfer, member.accountId, 200'000 * (1 + spread % 4), 0, 9 + spread);
                }
                note(guild, LedgerKind::LevelGift, member.accountId, member.contribution / 50,
                     member.contribution / 1'000, 20);
            }
            // The takings of each of the last sixty days, following the week.
            for (int day = 0; day < 60; ++day)
                note(guild, LedgerKind::Revenue, guild.ownerId, guild.points * (40 + (day * 37) % 23) + 150'000, 0,
                     day);
        }
    });
}

// Join requests, absent members and deputies.

GuildRank Guilds::rankIn(const Account& account, const Guild& guild)
{
    return rankIn(account.id, guild);
}

GuildRank Guilds::rankIn(int accountId, const Guild& guild)
{
    if (guild.ownerId == accountId)
        return GuildRank::Owner;
    const auto rows =
        database_.run("SELECT deputy FROM guild_member WHERE account = ? AND guild = ?", {accountId, guild.id});
    if (rows.empty())
        return GuildRank::None;
    return rows[0][0] == "1" ? GuildRank::Deputy : GuildRank::Member;
}

std::string Guilds::askedAt(const Guild& guild, int accountId)
{
    const auto rows =
        database_.run("SELECT asked FROM guild_request WHERE guild = ? AND account = ?", {guild.id, accountId});
    return rows.empty() ? "" : rows[0][0];
}

bool Guilds::refuse(const Guild& guild, int accountId)
{
    return !database_
                .run("DELETE FROM guild_request WHERE guild = ? AND account = ? RETURNING 1", {guild.id, accountId})
                .empty();
}

bool Guilds::expel(const Guild& guild, int accountId)
{
    if (accountId == guild.ownerId)
        return false;
    return !database_.run("DELETE FROM guild_member WHERE guild = ? AND account = ? RETURNING 1", {guild.id, accountId})
                .empty();
}

bool Guilds::setDeputy(const Guild& guild, int accountId, bool deputy)
{
    if (accountId == guild.ownerId)
        return false;
    return !database_
                .run("UPDATE guild_member SET deputy = ? WHERE guild = ? AND account = ? RETURNING 1",
                     {deputy ? 1 : 0, guild.id, accountId})
                .empty();
}

int Guilds::deputyCount(const Guild& guild)
{
    return std::stoi(
        database_.run("SELECT count(*) FROM guild_member WHERE guild = ? AND deputy = 1", {guild.id})[0][0]);
}

std::vector<int> Guilds::withoutGuild(int count)
{
    std::vector<int> ids;
    for (const auto& row : database_.run("SELECT id FROM account WHERE password IS NOT NULL AND password != '' AND"
                                         " id NOT IN (SELECT account FROM guild_member) ORDER BY id DESC LIMIT ?",
                                         {count}))
        ids.push_back(std::stoi(row[0]));
    return ids;
}

int Guilds::daysAway(const GuildMember& member)
{
    std::tm then{};
    std::istringstream text(member.lastSignIn);
    text >> std::get_time(&then, "%d/%m/%Y %H:%M");
    if (member.lastSignIn.empty() || text.fail())
        return -1;
    then.tm_isdst = -1;
    const auto signedIn = std::chrono::system_clock::from_time_t(std::mktime(&then));
    const auto away = std::chrono::duration_cast<std::chrono::hours>(std::chrono::system_clock::now() - signedIn);
    return std::max(0, static_cast<int>(away.count() / 24));
}

void Guilds::setDaysAway(const Account& account, int days)
{
    database_.run("UPDATE guild_member SET last_sign_in = ? WHERE account = ?",
                  {localTime("{:%d/%m/%Y %H:%M}", std::chrono::hours(24 * days + 1)), account.id});
}

bool Guilds::isNameTaken(std::string_view name)
{
    const std::string wanted = lowered(name);
    return std::ranges::any_of(database_.run("SELECT name FROM guild"),
                               [&](const auto& row) { return lowered(row[0]) == wanted; });
}

std::optional<Guild> Guilds::create(const Account& owner, const std::string& name, const std::string& address,
                                    const std::string& picture)
{
    if (of(owner) || isNameTaken(name))
        return std::nullopt;
    Guild guild = found(owner, name, 0);
    database_.run("UPDATE guild SET address = ? WHERE id = ?", {address, guild.id});
    guild.address = address;
    setPicture(guild, picture);
    return guild;
}

std::vector<Guild> Guilds::search(std::string_view text, int page, int pageSize)
{
    std::vector<Guild> found;
    for (Guild& guild : select("ORDER BY level DESC, points DESC, id", {}))
        if (answersSearch(guild.name, text))
            found.push_back(std::move(guild));
    const auto first = static_cast<std::size_t>(std::max(page - 1, 0) * pageSize);
    if (first >= found.size())
        return {};
    const auto last = std::min(found.size(), first + static_cast<std::size_t>(pageSize));
    return {std::make_move_iterator(found.begin() + static_cast<std::ptrdiff_t>(first)),
            std::make_move_iterator(found.begin() + static_cast<std::ptrdiff_t>(last))};
}

} // namespace sandbox
