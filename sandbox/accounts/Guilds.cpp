/*
 * Keeps guilds, memberships and join requests as SQLite rows and hands out `Guild` values, which
 * are copies of a row at the time it was read. Every lookup of a guild goes through `select`,
 * while writes go by id and mostly leave the caller's copy as it was. A request passes from
 * `askToJoin` through `refusal` to `join`, which ends in `addMember`; a new guild passes from
 * `create` through `found` to `setPicture`. An account has at most one membership row, and much of
 * the code leans on that.
 */
#include "sandbox/accounts/Guilds.h"

#include "sandbox/support/Crypto.h"
#include "sandbox/support/LocalTime.h"
#include "sandbox/support/SearchValues.h"

#include <fmt/format.h>

#include <iomanip>
#include <set>
#include <sstream>

// The guilds and their members: the tables, founding, joining and leaving, ranks and deputies, and the searches.
// The fund's ledger, the news and the starting data are in files of their own.

namespace sandbox {
namespace {

constexpr int kBaseMemberLimit = 20;
constexpr int kMembersPerLevel = 5;
constexpr int kEmblems = 4;

} // namespace

int Guilds::memberLimitAt(int level)
{
    // Level 1 gives 20 + 5 * 1 = 25, the same as the default of the `member_limit` column; level 3
    // gives 35.
    return kBaseMemberLimit + kMembersPerLevel * level;
}

std::string Guilds::emblem(int number)
{
    // The remainder picks one of four files, numbered from 1: 7 gives 7 % 4 + 1 = 4,
    // "guild_4.png", and 8 wraps to "guild_1.png".
    return fmt::format("guild_{}.png", number % kEmblems + 1);
}

Guilds::Guilds(Database& database, Accounts& accounts) : database_(database), accounts_(accounts)
{
    // UNIQUE on the owner is what the upsert in `found` relies on, and why `ownedBy` can take the
    // first row as the sole one.
    database_.run("CREATE TABLE IF NOT EXISTS guild (id INTEGER PRIMARY KEY, name TEXT, owner INTEGER UNIQUE,"
                  " gold INTEGER)");
    // Added to a guild table that only knew the fund.
    const char* const columns[] = {
        "address TEXT DEFAULT ''",  "picture TEXT DEFAULT ''",         "level INTEGER DEFAULT 1",
        "points INTEGER DEFAULT 0", "member_limit INTEGER DEFAULT 25", "deputy_limit INTEGER DEFAULT 2",
        "founded TEXT DEFAULT ''",  "joins_at_once INTEGER DEFAULT 0", "picture_data TEXT DEFAULT ''",
    };
    // SQLite has no "IF NOT EXISTS" for a column, and adding one twice is an error, so the present
    // names are gathered first.
    std::set<std::string> present;
    for (const auto& row : database_.run("SELECT name FROM pragma_table_info('guild')"))
        present.insert(row[0]);
    // The name is the text up to the first space: "level INTEGER DEFAULT 1" is looked up as
    // "level". A new entry needs that form, and a default to fill the rows already there.
    for (const std::string column : columns)
        if (!present.contains(column.substr(0, column.find(' '))))
            database_.run(("ALTER TABLE guild ADD COLUMN " + column).c_str());
    // The same NOCASE collation as in `named`, so the index serves that lookup as well as keeping
    // names apart.
    database_.run("CREATE UNIQUE INDEX IF NOT EXISTS guild_name ON guild (name COLLATE NOCASE)");
    // The account alone is the primary key, so nobody can be in two guilds. Requests, keyed by
    // guild and account, may go to several guilds at once.
    database_.run("CREATE TABLE IF NOT EXISTS guild_member (account INTEGER PRIMARY KEY, guild INTEGER,"
                  " deputy INTEGER DEFAULT 0, last_sign_in TEXT DEFAULT '', contribution INTEGER DEFAULT 0)");
    database_.run("CREATE TABLE IF NOT EXISTS guild_request (guild INTEGER, account INTEGER, asked TEXT,"
                  " PRIMARY KEY (guild, account))");
    // An owner of a fund-only guild is its member.
    database_.run("INSERT OR IGNORE INTO guild_member (account, guild) SELECT owner, id FROM guild");
    // Runs after the guild, member and request tables exist, and just for an empty guild table, so
    // a database with guilds is not seeded again.
    if (database_.run("SELECT count(*) FROM guild")[0][0] == "0")
        seedResidents();
    database_.run("CREATE TABLE IF NOT EXISTS guild_ledger (id INTEGER PRIMARY KEY, guild INTEGER, kind INTEGER,"
                  " account INTEGER, gold INTEGER, points INTEGER, made TEXT)");
    if (database_.run("SELECT count(*) FROM guild_ledger")[0][0] == "0")
        seedLedger();
    database_.run("CREATE TABLE IF NOT EXISTS guild_news (id INTEGER PRIMARY KEY, guild INTEGER, author INTEGER,"
                  " title TEXT, body TEXT, posted TEXT, posted_order INTEGER)");
    seedNews();
}

// The name must be free among the other guilds: the upsert settles a clash on the owner, not one
// on the name index. For an owner who has a guild, just the name and the fund change; picture,
// limit and founding date stay.
Guild Guilds::found(const Account& owner, const std::string& name, long long gold)
{
    database_.inTransaction([&] {
        database_.run("INSERT INTO guild (name, owner, gold, picture, member_limit, founded) VALUES (?, ?, ?, ?, ?, ?)"
                      " ON CONFLICT (owner) DO UPDATE SET name = excluded.name, gold = excluded.gold",
                      {name, owner.id, gold, emblem(owner.id), memberLimitAt(1), localTime("{:%d/%m/%Y}")});
        // Looked up by owner, for the upsert may have kept an older row with its own id.
        const int guildId = std::stoi(database_.run("SELECT id FROM guild WHERE owner = ?", {owner.id})[0][0]);
        // Must come before `addMember`, which would otherwise ignore the new membership in favour
        // of the one in another guild.
        database_.run("DELETE FROM guild_member WHERE account = ? AND guild != ?", {owner.id, guildId});
        database_.run("DELETE FROM guild_request WHERE account = ?", {owner.id});
        addMember(guildId, owner.id, false, 0);
    });
    // Read back rather than built here, so that a renamed guild comes with its kept level, points
    // and picture.
    return *ownedBy(owner);
}

// An account that has a membership row keeps it unchanged, deputy flag and contribution included;
// the caller gets no sign of it.
void Guilds::addMember(int guildId, int accountId, bool deputy, long long contribution)
{
    database_.run("INSERT OR IGNORE INTO guild_member (account, guild, deputy, contribution) VALUES (?, ?, ?, ?)",
                  {accountId, guildId, deputy ? 1 : 0, contribution});
}

// `where` is pasted into the statement as it stands, so it must be fixed text from the code;
// anything variable goes through `values`. It can be any tail of the query, such as an ORDER BY.
std::vector<Guild> Guilds::select(const char* where, std::initializer_list<Database::Value> values)
{
    std::vector<Guild> guilds;
    // The order of these columns fixes the indices of `row` below; a new column belongs at the end
    // of both.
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

// Requests already waiting stay as they are; the setting counts for later calls of `askToJoin`.
void Guilds::setJoinsAtOnce(const Guild& guild, bool atOnce)
{
    database_.run("UPDATE guild SET joins_at_once = ? WHERE id = ?", {atOnce ? 1 : 0, guild.id});
}

bool Guilds::leave(const Account& account)
{
    const std::optional<Guild> guild = of(account);
    if (!guild || guild->ownerId == account.id)
        return false;
    // The account is enough to find the row, as it has no other membership.
    database_.run("DELETE FROM guild_member WHERE account = ?", {account.id});
    return true;
}

// The name holds the guild's id and the first 8 hex digits of the picture's MD5, so other bytes
// give another name and the same bytes the same one. The caller's `guild` is updated along with
// the row.
void Guilds::setPicture(Guild& guild, const std::string& bytes)
{
    guild.picture = fmt::format("g{}-{}.png", guild.id, md5Hex(bytes).substr(0, 8));
    // Base64 because the column and the query results are text.
    database_.run("UPDATE guild SET picture = ?, picture_data = ? WHERE id = ?",
                  {guild.picture, toBase64(bytes), guild.id});
}

std::string Guilds::picture(const std::string& fileName)
{
    const auto rows = database_.run("SELECT picture_data FROM guild WHERE picture = ?", {fileName});
    // Data that does not decode gives an empty string too, so the caller has a single kind of miss
    // to handle.
    return rows.empty() ? "" : fromBase64(rows[0][0]).value_or("");
}

std::optional<Guild> Guilds::of(const Account& account)
{
    // Without a membership the subquery is NULL, which equals no id, so the result is empty.
    auto guilds = select("WHERE id = (SELECT guild FROM guild_member WHERE account = ?)", {account.id});
    return guilds.empty() ? std::nullopt : std::optional(guilds.front());
}

std::vector<Guild> Guilds::byLevel(int count)
{
    // Ids grow with each founding, so the lower id, the older guild, wins a tie.
    return select("ORDER BY level DESC, points DESC, id LIMIT ?", {count});
}

std::vector<GuildMember> Guilds::members(const Guild& guild)
{
    std::vector<GuildMember> members;
    // `account = ?` is 1 for the owner and 0 for others, so sorting it downwards puts the owner on
    // top. The account at the end keeps equal members in a steady order.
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

// The order decides which answer wins: a member of some guild hears `InAGuild` even when this one
// is full. The count is fresh but the limit comes from the caller's copy; with a limit of 25, the
// 25th member gets in and the next is refused.
std::optional<JoinAnswer> Guilds::refusal(const Account& account, const Guild& guild)
{
    // The caller's copy may have outlived its row.
    if (!find(guild.id))
        return JoinAnswer::NoSuchGuild;
    if (of(account))
        return JoinAnswer::InAGuild;
    if (memberCount(guild) >= guild.memberLimit)
        return JoinAnswer::Full;
    return std::nullopt;
}

JoinAnswer Guilds::askToJoin(const Account& account, const Guild& guild)
{
    if (const std::optional<JoinAnswer> refused = refusal(account, guild))
        return *refused;
    if (guild.joinsAtOnce)
        return join(account, guild);
    // RETURNING gives a row just when one was inserted. A repeated request is ignored, gives none,
    // and keeps the time of the first.
    const bool asked = !database_
                            .run("INSERT OR IGNORE INTO guild_request VALUES (?, ?, ?) RETURNING 1",
                                 {guild.id, account.id, localTime("{:%d/%m/%Y %H:%M}")})
                            .empty();
    return asked ? JoinAnswer::Waiting : JoinAnswer::AlreadyAsked;
}

JoinAnswer Guilds::join(const Account& account, const Guild& guild)
{
    // Checked again although `askToJoin` has done so, since an accepted invitation comes here
    // directly.
    if (const std::optional<JoinAnswer> refused = refusal(account, guild))
        return *refused;
    database_.inTransaction([&] {
        // Requests to other guilds go too, as the account can no longer join them.
        database_.run("DELETE FROM guild_request WHERE account = ?", {account.id});
        addMember(guild.id, account.id, false, 0);
        // `addMember` leaves the sign-in empty; setting it here makes `daysAway` count from the
        // joining instead of giving -1.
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

// Changes nothing for an account in no guild. The format has to stay the one that `daysAway`
// parses.
void Guilds::noteSignIn(const Account& account)
{
    database_.run("UPDATE guild_member SET last_sign_in = ? WHERE account = ?",
                  {localTime("{:%d/%m/%Y %H:%M}"), account.id});
}

// Join requests, absent members and deputies.

GuildRank Guilds::rankIn(const Account& account, const Guild& guild)
{
    return rankIn(account.id, guild);
}

GuildRank Guilds::rankIn(int accountId, const Guild& guild)
{
    // Ownership is read from the guild, not the member row, so it outranks a deputy flag.
    if (guild.ownerId == accountId)
        return GuildRank::Owner;
    // The guild is part of the condition, so a deputy of another guild is `None` here.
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
    // Matching the guild as well keeps a member of another guild from being removed through this
    // one.
    return !database_.run("DELETE FROM guild_member WHERE guild = ? AND account = ? RETURNING 1", {guild.id, accountId})
                .empty();
}

// True means that the member was found, even if the flag had that value before. The guild's
// `deputyLimit` is not applied here; a caller can compare it with `deputyCount`.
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
    // Accounts without a password are left out. NOT IN would match nothing if the inner list held
    // a NULL, but an integer primary key can't be one.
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
    // An unreadable date counts as no sign-in, like an empty one.
    if (member.lastSignIn.empty() || text.fail())
        return -1;
    // Lets `mktime` work out whether summer time held on that date; the 0 from `then{}` would
    // claim standard time and put summer dates an hour off.
    then.tm_isdst = -1;
    const auto signedIn = std::chrono::system_clock::from_time_t(std::mktime(&then));
    const auto away = std::chrono::duration_cast<std::chrono::hours>(std::chrono::system_clock::now() - signedIn);
    // Part days are dropped: 47 hours give 1, 48 give 2. A sign-in later than the clock's present
    // time gives 0, keeping -1 free for its own meaning.
    return std::max(0, static_cast<int>(away.count() / 24));
}

// Counts from now, whatever sign-in was stored. The extra hour keeps clear of the day's edge: 3
// days become 73 hours, which `daysAway` divides back to 3.
void Guilds::setDaysAway(const Account& account, int days)
{
    database_.run("UPDATE guild_member SET last_sign_in = ? WHERE account = ?",
                  {localTime("{:%d/%m/%Y %H:%M}", std::chrono::hours(24 * days + 1)), account.id});
}

// Reads every name and compares in C++, since SQLite's NOCASE folds just the letters A to Z.
bool Guilds::isNameTaken(std::string_view name)
{
    const std::string wanted = lowered(name);
    return std::ranges::any_of(database_.run("SELECT name FROM guild"),
                               [&](const auto& row) { return lowered(row[0]) == wanted; });
}

std::optional<Guild> Guilds::create(const Account& owner, const std::string& name, const std::string& address,
                                    const std::string& picture)
{
    // Both checks must precede `found`, which would rename a guild the player owns or pull the
    // player out of another one.
    if (of(owner) || isNameTaken(name))
        return std::nullopt;
    Guild guild = found(owner, name, 0);
    database_.run("UPDATE guild SET address = ? WHERE id = ?", {address, guild.id});
    guild.address = address;
    // Replaces the emblem that `found` gave the new row, in the database and in `guild`.
    setPicture(guild, picture);
    return guild;
}

std::vector<Guild> Guilds::search(std::string_view text, int page, int pageSize)
{
    std::vector<Guild> found;
    // The match is made in C++, so paging can't be left to a LIMIT: it has to count the guilds
    // that matched.
    for (Guild& guild : select("ORDER BY level DESC, points DESC, id", {}))
        if (answersSearch(guild.name, text))
            found.push_back(std::move(guild));
    // Page 3 of 10 starts at index 20; with 23 matches it runs from 20 to 23 and holds three. A
    // page below 1 is taken as page 1.
    const auto first = static_cast<std::size_t>(std::max(page - 1, 0) * pageSize);
    if (first >= found.size())
        return {};
    const auto last = std::min(found.size(), first + static_cast<std::size_t>(pageSize));
    return {std::make_move_iterator(found.begin() + static_cast<std::ptrdiff_t>(first)),
            std::make_move_iterator(found.begin() + static_cast<std::ptrdiff_t>(last))};
}

} // namespace sandbox
