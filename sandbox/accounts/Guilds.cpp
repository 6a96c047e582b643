#include "sandbox/accounts/Guilds.h"

namespace sandbox {

Guilds::Guilds(Database& database) : database_(database)
{
    database_.run("CREATE TABLE IF NOT EXISTS guild (id INTEGER PRIMARY KEY, name TEXT, owner INTEGER UNIQUE,"
                  " gold INTEGER)");
    database_.run("CREATE TABLE IF NOT EXISTS guild_member (account INTEGER PRIMARY KEY, guild INTEGER)");
}

Guild Guilds::found(const Account& owner, const std::string& name, long long gold)
{
    database_.run("INSERT INTO guild (name, owner, gold) VALUES (?, ?, ?)"
                  " ON CONFLICT (owner) DO UPDATE SET name = excluded.name, gold = excluded.gold",
                  {name, owner.id, gold});
    return *ownedBy(owner);
}

std::optional<Guild> Guilds::ownedBy(const Account& account)
{
    return ownedBy(account.id);
}

std::optional<Guild> Guilds::ownedBy(int ownerId)
{
    const auto rows = database_.run("SELECT id, name, gold FROM guild WHERE owner = ?", {ownerId});
    if (rows.empty())
        return std::nullopt;
    return Guild{.id = std::stoi(rows[0][0]), .name = rows[0][1], .ownerId = ownerId, .gold = std::stoll(rows[0][2])};
}

std::optional<Guild> Guilds::of(const Account& account)
{
    if (auto owned = ownedBy(account))
        return owned;
    const auto rows = database_.run(
        "SELECT owner FROM guild JOIN guild_member ON guild_member.guild = guild.id WHERE account = ?", {account.id});
    return rows.empty() ? std::nullopt : ownedBy(std::stoi(rows[0][0]));
}

void Guilds::join(const Guild& guild, const Account& member)
{
    database_.run("INSERT OR REPLACE INTO guild_member (account, guild) VALUES (?, ?)", {member.id, guild.id});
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
    });
    return paid;
}

} // namespace sandbox
