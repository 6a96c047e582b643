#pragma once

#include "sandbox/server/Table.h"

#include <deque>

namespace sandbox {

/// One group of one game: its tables, and everybody at them or browsing them.
class Lobby {
public:
    Lobby(House& house, const GameKind& kind, const Group& group);

    House& house() const { return house_; }
    const GameKind& kind() const { return kind_; }
    const Group& group() const { return group_; }
    bool isTournament() const { return group_.type == kTournamentType; }
    Table* table(int id) const;
    /// Null where the game and the group have none.
    Account* jackpot() const { return jackpot_; }

    /// Sends the lobby room and the listing. Also the way back from a table.
    void enter(User& user);
    void leave(User& user);
    /// To those who are at no table.
    void broadcast(const Frame& frame) const;
    void listUsers(User& user) const;

    void join(User& user, int tableId, int seat);
    void quickJoin(User& user);
    /// The new table, or null after telling the user why not.
    Table* create(User& user, const TableSettings& settings);
    /// Takes the user from the table, which closes when nobody needs it any more.
    void leaveTable(User& user);

    void invite(User& from, User& to, const TableSettings& settings, int seat);
    void answerInvitation(User& user, bool accept);

    /// A table of the house, which stays when people leave it. Its bots leave seat 1 for last.
    Table& addTable(const TableSettings& settings, int bots);
    /// A bot at no table, rich enough for this bet.
    User& idleBot(long long bet);
    /// A bot at no table that is not yet the user's friend.
    User& idleStranger(const User& user);

    bool canAfford(const User& user, long long bet) const { return user.account.gold >= bet * kind_.stakeInBets; }
    /// Why the user may not set this bet; empty when the user may.
    std::string objectionTo(const User& user, long long bet) const;

private:
    void populate();
    User& newBot(long long bet);
    Table& open(const TableSettings& settings);
    void announce(const Table& table) const;
    bool refuseUnplayable(User& user) const;

    House& house_;
    const GameKind& kind_;
    const Group& group_;
    Account* jackpot_ = nullptr;
    std::deque<User> bots_;
    std::vector<User*> people_;
    std::map<int, std::unique_ptr<Table>> tables_;
};

} // namespace sandbox
