#pragma once

#include "sandbox/accounts/Database.h"

#include <map>
#include <string>

namespace sandbox {

struct Account {
    int id = 0;
    /// The sign-in name; unique.
    std::string name;
    std::string nick;
    /// A file name below the avatar path.
    std::string avatar;
    long long gold = 0;
    long long stars = 0;
    int wins = 0;
    /// Bots exist only for one run and cannot sign in.
    bool isBot = false;
    /// Issued by the web sign-in, and checked by the game server in place of the password.
    std::string gamePass;

    int level() const { return 1 + wins / 10; }
};

/// Every account, held in memory and written through. References stay valid for the whole run.
class Accounts {
public:
    explicit Accounts(Database& database);

    Account* find(int id);
    /// People only, whatever the case of the letters.
    Account* find(const std::string& name);
    /// Null when the name is taken.
    Account* create(const std::string& name, const std::string& password, long long gold);
    Account& createBot(long long gold);

    bool hasPassword(const Account& account, const std::string& password);
    void setPassword(const Account& account, const std::string& password);

    void save(const Account& account);
    /// Moves `amount`, or all that the payer has; returns what was moved.
    long long transfer(Account& from, Account& to, long long amount);

    void setPicture(Account& account, const std::string& bytes);
    /// The uploaded picture of that file name; empty when there is none.
    std::string picture(const std::string& fileName);

private:
    Database& database_;
    std::map<int, Account> accounts_;
    int botCount_ = 0;
};

} // namespace sandbox
