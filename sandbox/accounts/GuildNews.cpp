/*
 * Reads and writes guild articles. Listing, single lookup and posting share one row conversion,
 * and `post` returns the article as read back from the table.
 */
#include "sandbox/accounts/Guilds.h"

#include "sandbox/support/LocalTime.h"

// The guilds' news, the newest first.

namespace sandbox {
namespace {

// Reads the columns by position, so each SELECT that feeds it must keep the order id, guild,
// author, title, body, posted.
GuildArticle articleOf(const std::vector<std::string>& row)
{
    return {.id = std::stoi(row[0]),
            .guildId = std::stoi(row[1]),
            .authorId = std::stoi(row[2]),
            .title = row[3],
            .body = row[4],
            .posted = row[5]};
}

} // namespace

std::vector<GuildArticle> Guilds::news(const Guild& guild, int page)
{
    std::vector<GuildArticle> articles;
    if (page < 1)
        return articles;
    // Pages count from 1, so page 3 skips two pages' worth; a page past the end is empty. Sorting
    // uses posted_order because `posted` begins with the day and does not sort by time.
    for (const auto& row : database_.run("SELECT id, guild, author, title, body, posted FROM guild_news"
                                         " WHERE guild = ? ORDER BY posted_order DESC, id DESC LIMIT ? OFFSET ?",
                                         {guild.id, kNewsPerPage, (page - 1) * kNewsPerPage}))
        articles.push_back(articleOf(row));
    return articles;
}

std::optional<GuildArticle> Guilds::article(int id)
{
    const auto rows = database_.run("SELECT id, guild, author, title, body, posted FROM guild_news WHERE id = ?", {id});
    return rows.empty() ? std::nullopt : std::optional(articleOf(rows[0]));
}

GuildArticle Guilds::post(const Guild& guild, const Account& author, const std::string& title, const std::string& body)
{
    // The new order value is the number of articles stored in all guilds before this one, so the
    // first ever gets 0.
    const auto rows = database_.run("INSERT INTO guild_news (guild, author, title, body, posted, posted_order)"
                                    " VALUES (?, ?, ?, ?, ?, (SELECT count(*) FROM guild_news)) RETURNING id",
                                    {guild.id, author.id, title, body, localTime("{:%d/%m/%Y %H:%M}")});
    return *article(std::stoi(rows[0][0]));
}

} // namespace sandbox
