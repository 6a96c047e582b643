/*
 * Stores requests and friendships in one table, a row for each asker and asked, with `accepted`
 * telling the two apart. A friendship keeps the direction of its request, so `of` reads both
 * columns.
 */
#include "sandbox/accounts/Friends.h"

#include <algorithm>

namespace sandbox {

// The DELETE reads the account table, which the Accounts constructor creates.
Friends::Friends(Database& database, Accounts& accounts) : database_(database), accounts_(accounts)
{
    database_.run("CREATE TABLE IF NOT EXISTS friend (asker INTEGER, asked INTEGER, accepted INTEGER,"
                  " PRIMARY KEY (asker, asked))");
    // The bots of the last run are gone, and their ids will be given out again.
    database_.run("DELETE FROM friend WHERE asked NOT IN (SELECT id FROM account)");
}

void Friends::ask(const Account& from, const Account& to)
{
    // When `to` has already asked `from`, the call to `answer` accepts that request, so crossing
    // requests become one friendship and not two open rows.
    if (from.id != to.id && !areFriends(from, to) && !answer(from, to.id, true))
        database_.run("INSERT OR IGNORE INTO friend VALUES (?, ?, ?)", {from.id, to.id, to.isBot ? 1 : 0});
}

bool Friends::answer(const Account& asked, int askerId, bool accept)
{
    // Only an open request can be declined, so a late refusal does not end a friendship. RETURNING
    // gives a row exactly when a request matched.
    const char* sql = accept ? "UPDATE friend SET accepted = 1 WHERE asker = ? AND asked = ? RETURNING 1"
                             : "DELETE FROM friend WHERE asker = ? AND asked = ? AND NOT accepted RETURNING 1";
    return !database_.run(sql, {askerId, asked.id}).empty();
}

bool Friends::areFriends(const Account& a, const Account& b)
{
    // This compares addresses, so `b` must be the object that Accounts holds; a copy with the same
    // id does not count.
    return std::ranges::count(of(a), &b) > 0;
}

std::vector<const Account*> Friends::of(const Account& account)
{
    return accountsIn(database_.run("SELECT asked FROM friend WHERE asker = ?1 AND accepted"
                                    " UNION SELECT asker FROM friend WHERE asked = ?1 AND accepted",
                                    {account.id}));
}

std::vector<const Account*> Friends::waitingFor(const Account& account)
{
    return accountsIn(database_.run("SELECT asker FROM friend WHERE asked = ? AND NOT accepted", {account.id}));
}

std::vector<const Account*> Friends::accountsIn(const std::vector<Database::Row>& rows)
{
    std::vector<const Account*> found;
    for (const auto& row : rows)
        if (const Account* account = accounts_.find(std::stoi(row[0])))
            found.push_back(account);
    return found;
}

} // namespace sandbox
