#pragma once

#include "sandbox/accounts/Accounts.h"

#include <optional>

namespace sandbox {

struct Guild {
    int id = 0;
    std::string name;
    int ownerId = 0;
    /// The guild's own fund, apart from its members' gold.
    long long gold = 0;
};

/// Guilds and their funds, as far as the wallet needs them: who owns one, and what it holds.
class Guilds {
public:
    explicit Guilds(Database& database);

    /// Founds a guild owned by `owner`, or gives the one that it owns already a new name and fund.
    Guild found(const Account& owner, const std::string& name, long long gold);
    std::optional<Guild> ownedBy(const Account& account);
    std::optional<Guild> ownedBy(int ownerId);
    /// The guild that the account owns, or else the one that it has joined.
    std::optional<Guild> of(const Account& account);
    /// Leaves any guild joined before.
    void join(const Guild& guild, const Account& member);
    /// Moves `amount` from the fund to a member's account, in one transaction; false when the fund is short.
    bool payOut(const Guild& guild, Accounts& accounts, Account& to, long long amount);

private:
    Database& database_;
};

} // namespace sandbox
