/*
 * Answers the three leaderboard calls: richest players, best players of one game, and guilds by
 * level. Each request limits its count with countIn, reads the ranking afresh from the shared
 * House and wraps the rows in the shape of its own answer, so nothing is cached between calls.
 */
#include "sandbox/web/TopCalls.h"

#include "sandbox/support/Strings.h"

#include <algorithm>

namespace sandbox {
namespace {

constexpr auto kSignedIn = WebApi::Access::SignedIn;
constexpr int kLongestList = 50;

/// The count asked for, within what a list holds.
int countIn(const WebCall& call)
{
    // A request for 200 gives 50, and one for -5 gives 0 and so an empty list. The lower bound
    // matters because SQLite takes a negative LIMIT as no limit.
    return std::clamp(leadingNumber(call["count"]), 0, kLongestList);
}

JsonArray richest(House& house, int count)
{
    JsonArray players;
    // The id settles ties, so players with equal gold keep the same order from one request to the
    // next. Rows whose account cannot be found are left out, which can make the list shorter than
    // the count.
    for (const auto& row : house.database.run("SELECT id FROM account ORDER BY gold DESC, id LIMIT ?", {count}))
        if (const Account* account = house.accounts.find(std::stoi(row[0])))
            players.add(JsonObject{{"uid", std::to_string(account->id)},
                                   {"nickname", account->nick},
                                   {"gold", std::to_string(account->gold)}});
    return players;
}

JsonArray bestAt(House& house, int gameId, int count)
{
    JsonArray players;
    for (const auto& row : house.database.run("SELECT account, exp FROM game_record WHERE game = ?"
                                              " ORDER BY exp DESC, wins DESC, account LIMIT ?",
                                              {gameId, count})) {
        const Account* account = house.accounts.find(std::stoi(row[0]));
        if (!account)
            continue;
        // Only exp is filled in, because the level is worked out from it by level(), the same
        // method that gameRecord uses.
        const GameRecord record{.exp = std::stoi(row[1])};
        players.add(JsonObject{{"uid", account->id},
                               {"nickname", account->nick},
                               {"gold", std::to_string(account->gold)},
                               {"level", record.level()},
                               {"puid", account->id},
                               {"avatar", account->avatar}});
    }
    // The players sit in a "list" inside a single group that repeats the game id, unlike the flat
    // list that richest returns.
    return JsonArray{JsonObject{{"gameid", gameId}, {"list", players}}};
}

JsonArray guildsByLevel(House& house, int count)
{
    JsonArray guilds;
    for (const Guild& guild : house.guilds.byLevel(count))
        guilds.add(JsonObject{{"assid", std::to_string(guild.id)},
                              {"assname", guild.name},
                              {"level", std::to_string(guild.level)},
                              {"member", std::to_string(house.guilds.memberCount(guild))}});
    return guilds;
}

} // namespace

// The handlers hold a reference to the House, so it must outlive the WebApi's use of them.
void addTopCalls(WebApi& api, House& house)
{
    api.add("getTopDaiGia", kSignedIn, [&](const WebCall& call) { return success(richest(house, countIn(call))); });
    api.add("gettopuserbyspecialgame", kSignedIn,
            [&](const WebCall& call) { return success(bestAt(house, leadingNumber(call["gameid"]), countIn(call))); });
    api.add("getTopAssociation", kSignedIn,
            [&](const WebCall& call) { return success(guildsByLevel(house, countIn(call))); });
}

} // namespace sandbox
