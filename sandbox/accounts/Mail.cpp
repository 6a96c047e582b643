/*
 * Stores letters and guild invitations as SQLite rows, with times as whole seconds since the Unix
 * epoch. `of` and `open` share one query and one row conversion, so both see a letter alike. An
 * invitation records the owner instead of the guild, and the guild is looked up through `Guilds`
 * when the invitation is read.
 */
#include "sandbox/accounts/Mail.h"

#include <fmt/format.h>

namespace sandbox {
namespace {

std::chrono::sys_seconds secondsOf(const std::string& text)
{
    return std::chrono::sys_seconds(std::chrono::seconds(std::stoll(text)));
}

long long countOf(std::chrono::sys_seconds time)
{
    return time.time_since_epoch().count();
}

// The indices follow the column order of `kLetters`; change the two together.
Letter letterOf(const Database::Row& row)
{
    return {.id = std::stoi(row[0]),
            .senderId = std::stoi(row[1]),
            .senderName = row[2],
            .text = row[3],
            .sent = secondsOf(row[4]),
            .read = row[5] == "1"};
}

// The LEFT JOIN keeps letters whose sender has no account, such as sender 0, with an empty name.
// The text ends inside its WHERE so that callers can add an AND or an ORDER BY.
constexpr const char* kLetters = "SELECT letter.id, sender, COALESCE(account.name, ''), text, sent, isRead FROM letter"
                                 " LEFT JOIN account ON account.id = sender WHERE receiver = ?";

} // namespace

Mail::Mail(Database& database) : database_(database)
{
    database_.run("CREATE TABLE IF NOT EXISTS letter (id INTEGER PRIMARY KEY, sender INTEGER, receiver INTEGER,"
                  " text TEXT, sent INTEGER, isRead INTEGER DEFAULT 0)");
    database_.run("CREATE TABLE IF NOT EXISTS guild_invitation (receiver INTEGER, owner INTEGER, message TEXT,"
                  " sent INTEGER, PRIMARY KEY (receiver, owner))");
}

void Mail::send(const Account* from, const Account& to, std::string_view text, std::chrono::sys_seconds sent)
{
    database_.run("INSERT INTO letter (sender, receiver, text, sent) VALUES (?, ?, ?, ?)",
                  {from ? from->id : 0, to.id, std::string(text), countOf(sent)});
}

std::vector<Letter> Mail::of(const Account& account)
{
    std::vector<Letter> letters;
    // Sorted by id, the order of storing, so a letter given an earlier `sent` still comes first if
    // it was stored last.
    for (const Database::Row& row :
         database_.run(fmt::format("{} ORDER BY letter.id DESC", kLetters).c_str(), {account.id}))
        letters.push_back(letterOf(row));
    return letters;
}

std::optional<Letter> Mail::open(const Account& account, int id)
{
    const auto rows = database_.run(fmt::format("{} AND letter.id = ?", kLetters).c_str(), {account.id, id});
    if (rows.empty())
        return std::nullopt;
    // The id alone will do, as the query above has shown that the letter is this account's.
    database_.run("UPDATE letter SET isRead = 1 WHERE id = ?", {id});
    Letter letter = letterOf(rows[0]);
    // The row was read before the update and still holds the old mark.
    letter.read = true;
    return letter;
}

// Counts the rows really deleted: an id given twice counts once, a foreign or unknown one not at
// all.
int Mail::remove(const Account& account, const std::vector<int>& ids)
{
    int removed = 0;
    database_.inTransaction([&] {
        for (const int id : ids)
            removed += static_cast<int>(
                database_.run("DELETE FROM letter WHERE id = ? AND receiver = ? RETURNING 1", {id, account.id}).size());
    });
    return removed;
}

void Mail::invite(const Guild& guild, const Account& to, std::string_view message, std::chrono::sys_seconds sent)
{
    database_.run("INSERT OR REPLACE INTO guild_invitation (receiver, owner, message, sent) VALUES (?, ?, ?, ?)",
                  {to.id, guild.ownerId, std::string(message), countOf(sent)});
}

std::vector<GuildInvitation> Mail::invitationsFor(const Account& account, Guilds& guilds)
{
    std::vector<GuildInvitation> invitations;
    // An invitation whose owner has no guild now is passed over, but its row stays.
    for (const Database::Row& row : database_.run(
             "SELECT owner, message, sent FROM guild_invitation WHERE receiver = ? ORDER BY sent DESC", {account.id}))
        if (std::optional<Guild> guild = guilds.ownedBy(std::stoi(row[0])))
            invitations.push_back({.guild = std::move(*guild), .message = row[1], .sent = secondsOf(row[2])});
    return invitations;
}

std::optional<GuildInvitation> Mail::takeInvitation(const Account& account, int ownerId, Guilds& guilds)
{
    // Deleted before the guild is looked up, so an invitation to a guild that is gone is used up
    // as well, though nothing is returned. Joining is left to the caller.
    const auto rows = database_.run(
        "DELETE FROM guild_invitation WHERE receiver = ? AND owner = ? RETURNING message, sent", {account.id, ownerId});
    std::optional<Guild> guild = guilds.ownedBy(ownerId);
    if (rows.empty() || !guild)
        return std::nullopt;
    return GuildInvitation{.guild = std::move(*guild), .message = rows[0][0], .sent = secondsOf(rows[0][1])};
}

} // namespace sandbox
