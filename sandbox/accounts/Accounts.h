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
    /// The chess rating of each game the account has played, by game id; see `Accounts::rating`.
    std::map<int, int> ratings;
    /// Bots exist only for one run and cannot sign in.
    bool isBot = false;
    /// Stands in for the person of the same id at the tournament: its gold is the tournament's chips, and it is never
    /// stored.
    bool inTournament = false;
    /// Issued by the web sign-in, and checked by the game server in place of the password.
    std::string gamePass;
    /// Where a bot's ratings start, spread so that the house's players are not all alike.
    int botRating = 0;

    int level() const { return 1 + wins / 10; }
};

/// Where a new player's chess rating starts.
constexpr int kStartingRating = 1200;

/// What a game's result moves the rating of a player rated `own` against one rated `other`, `score` being 1 for a
/// win, 0.5 for a draw and 0 for a loss: 32 times the score above the expected one, rounded. The opponent's change is
/// the same with the sign turned, so the two sum to zero.
int ratingChange(int own, int other, double score);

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
    /// A player of the house who is kept like a person but has no password, so that nobody signs in as them.
    Account* createResident(const std::string& name, long long gold);

    bool hasPassword(const Account& account, const std::string& password);
    void setPassword(const Account& account, const std::string& password);

    void save(const Account& account);
    /// The account's rating at that game.
    static int rating(const Account& account, int game);
    /// Rates a game between two accounts: `score` is the first one's, as for `ratingChange`. Stored for people.
    void rateGame(Account& first, Account& second, int game, double score);
    /// Moves `amount`, or all that the payer has; returns what was moved.
    long long transfer(Account& from, Account& to, long long amount);

    /// Players whose nickname holds `part`, ignoring the case of plain letters, at most `most` of them: those whose
    /// nickname starts with it first, then by id.
    std::vector<const Account*> findByNick(std::string_view part, std::size_t most) const;

    void setPicture(Account& account, const std::string& bytes);
    /// The uploaded picture of that file name; empty when there is none.
    std::string picture(const std::string& fileName);

private:
    Account* insert(const std::string& name, const std::string& passwordRecord, long long gold);

    Database& database_;
    std::map<int, Account> accounts_;
    int botCount_ = 0;
};

} // namespace sandbox
