#pragma once

#include "sandbox/accounts/Accounts.h"

#include <map>
#include <optional>
#include <vector>

namespace sandbox {

/// What a player tells of themselves, once.
struct PersonalData {
    std::string fullName;
    int day = 0, month = 0, year = 0;
    std::string phone;

    /// "dd-mm-yyyy", as the replies give it.
    std::string birth() const;
};

/// A player's matches of one game.
struct GameRecord {
    int wins = 0, losses = 0, draws = 0, exp = 0;
    /// When the last match ended, as "dd/mm/yyyy hh:mm"; empty before the first.
    std::string lastPlayed;

    int level() const { return 1 + exp / 100; }
};

/// One change of a player's gold, as the history page lists it.
struct GoldChange {
    std::string at;
    /// The game of a match, else 0 and `what` tells what it was.
    int gameId = 0;
    std::string what;
    long long change = 0;
    long long balance = 0;
};

/// The personal data, the records of play, the gold history and the social-network accounts, in SQLite.
class Profiles {
public:
    Profiles(Database& database, Accounts& accounts);

    std::optional<PersonalData> personalData(const Account& account);
    /// Notes that the account signs in now, for `signedInAt`.
    void noteSignIn(const Account& account);
    /// When the account's session began, as "dd/mm/yyyy hh:mm"; empty before its first sign-in of this run.
    std::string signedInAt(const Account& account) const;
    /// False when the account has given its data before: it cannot be changed.
    bool setPersonalData(const Account& account, const PersonalData& data);

    /// Scores a match that changed the player's gold by `change`, and notes the change in the history.
    void recordMatch(const Account& account, int gameId, long long change);
    GameRecord record(const Account& account, int gameId);
    /// The matches that the house's residents played before the database was made.
    void seedRecords(const std::vector<int>& residents, const std::vector<int>& gameIds);
    void noteGold(const Account& account, const std::string& what, long long change);
    /// The newest first.
    std::vector<GoldChange> goldHistory(const Account& account, int count);

    /// The account that a provider's id signs in to; null for one that has never chosen a name.
    Account* socialAccount(const std::string& provider, const std::string& socialId);
    void linkSocialAccount(const Account& account, const std::string& provider, const std::string& socialId);

private:
    Database& database_;
    Accounts& accounts_;
    std::map<int, std::string> signIns_;
};

} // namespace sandbox
