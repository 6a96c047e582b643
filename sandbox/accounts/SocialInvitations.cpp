/*
 * Keeps one row for each pair of inviter and invited id, and lets the primary key tell new
 * invitations from repeated ones.
 */
#include "sandbox/accounts/SocialInvitations.h"

namespace sandbox {

SocialInvitations::SocialInvitations(Database& database) : database_(database)
{
    database_.run("CREATE TABLE IF NOT EXISTS social_invitation (inviter INTEGER, social TEXT,"
                  " PRIMARY KEY (inviter, social))");
}

int SocialInvitations::record(const Account& inviter, const std::vector<std::string>& socialIds)
{
    int added = 0;
    // RETURNING gives a row only when one was inserted, so an id noted before, or repeated within
    // the list, is not counted.
    for (const std::string& id : socialIds)
        if (!database_.run("INSERT OR IGNORE INTO social_invitation VALUES (?, ?) RETURNING 1", {inviter.id, id})
                 .empty())
            ++added;
    return added;
}

int SocialInvitations::countOf(const Account& inviter)
{
    const auto rows = database_.run("SELECT COUNT(*) FROM social_invitation WHERE inviter = ?", {inviter.id});
    return rows.empty() ? 0 : std::stoi(rows[0][0]);
}

} // namespace sandbox
