/*
 * Pays gold out of a guild's fund and keeps the dated lines that record such movements. `payOut`
 * changes the fund, the account and the ledger in one transaction, so the three agree in the
 * database.
 */
#include "sandbox/accounts/Guilds.h"

#include <fmt/format.h>

// The ledger of each guild's fund, dated, which the gold histories and the leader's searches read.

namespace sandbox {

bool Guilds::payOut(const Guild& guild, Accounts& accounts, Account& to, long long amount)
{
    bool paid = false;
    database_.inTransaction([&] {
        // The test and the subtraction are one statement, so the fund cannot drop below zero in
        // between. With 300 in the fund, a payment of 500 matches no row, returns nothing and
        // leaves `paid` false.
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
    // SQLite applies the last argument as a shift: 3 becomes "-3 days", and 0 leaves the present
    // time.
    database_.run("INSERT INTO guild_ledger (guild, kind, account, gold, points, made)"
                  " VALUES (?, ?, ?, ?, ?, datetime('now', 'localtime', ?))",
                  {guild.id, static_cast<long long>(kind), accountId, gold, points, fmt::format("-{} days", daysAgo)});
}

std::vector<LedgerLine> Guilds::ledger(const Guild& guild, LedgerKind kind, const std::string& fromDay,
                                       const std::string& toDay)
{
    std::vector<LedgerLine> lines;
    // Both days are included and must be written YYYY-MM-DD, as they are compared as text with
    // date(made). The id orders lines of the same second.
    for (const auto& row : database_.run("SELECT account, gold, points, made FROM guild_ledger WHERE guild = ?"
                                         " AND kind = ? AND date(made) BETWEEN ? AND ? ORDER BY made DESC, id DESC",
                                         {guild.id, static_cast<long long>(kind), fromDay, toDay}))
        lines.push_back(
            {.accountId = std::stoi(row[0]), .gold = std::stoll(row[1]), .points = std::stoll(row[2]), .when = row[3]});
    return lines;
}

std::string Guilds::firstLedgerDay(const Guild& guild)
{
    // With no lines, min gives NULL and today stands in; an aggregate returns one row even then.
    return database_.run("SELECT coalesce(min(date(made)), date('now', 'localtime')) FROM guild_ledger"
                         " WHERE guild = ?",
                         {guild.id})[0][0];
}

} // namespace sandbox
