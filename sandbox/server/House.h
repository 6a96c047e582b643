#pragma once

#include "sandbox/accounts/Friends.h"
#include "sandbox/accounts/Guilds.h"
#include "sandbox/accounts/Mail.h"
#include "sandbox/accounts/Profiles.h"
#include "sandbox/games/Game.h"
#include "sandbox/server/Tournament.h"
#include "sandbox/support/Random.h"
#include "sandbox/support/Timer.h"

#include <deque>

namespace sandbox {

class User;

constexpr std::string_view kNoSuchPlayer = "Không tìm thấy người chơi.";

/// What both servers, and every lobby and table, share.
struct House {
    House(const std::string& databasePath, Clock clock, unsigned seed)
        : scheduler(std::move(clock)),
          random(seed),
          database(databasePath),
          accounts(database),
          friends(database, accounts),
          profiles(database, accounts),
          guilds(database, accounts),
          mail(database),
          tournament(scheduler, accounts)
    {
        profiles.seedRecords(guilds.newResidents(), {34, 40, 41, 42, 43, 45, 200, 201, 209, 250});
    }

    User* user(int id) const
    {
        const auto found = users.find(id);
        return found == users.end() ? nullptr : found->second;
    }

    /// Around `botPace`, as a person's would vary.
    Millis thinkingTime() { return botPace * random.between(60, 140) / 100; }

    Scheduler scheduler;
    Random random;
    Database database;
    Accounts accounts;
    Friends friends;
    Profiles profiles;
    Guilds guilds;
    Mail mail;
    Tournament tournament;
    /// Everybody on the game server, by account id. Users enter and remove themselves.
    std::map<int, User*> users;
    int gamePort = 0;
    /// Of the game server that holds the tournament.
    int tournamentPort = 0;
    int lastTableId = 1000;

    Millis botPace{1400};
    /// When set, every table's turns last this many seconds, whatever its creator asked.
    std::optional<int> turnSeconds;
    /// Every lobby opens with some tables of bots, and bots come to the tables that people create.
    bool populated = true;
    bool refuseNextMove = false;
    /// For the next table with a person at it to deal: the tables of bots alone that go on dealing meanwhile, one that
    /// a person has just left among them, would take it from the table that he is on his way to.
    std::optional<FixedDeal> nextDeal;
    /// By game id, for its next tables to deal, after `nextDeal`.
    std::map<int, std::deque<FixedDeal>> dealsOf;

    std::optional<FixedDeal> takeDeal(int game, bool personPresent)
    {
        if (nextDeal && personPresent)
            return std::exchange(nextDeal, std::nullopt);
        auto& queue = dealsOf[game];
        if (queue.empty())
            return std::nullopt;
        FixedDeal deal = std::move(queue.front());
        queue.pop_front();
        return deal;
    }
};

} // namespace sandbox
