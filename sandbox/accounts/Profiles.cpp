/*
 * Keeps what surrounds an account: personal data, a record per game, the history of its gold and
 * its social sign-ins, all in SQLite, and the last sign-in times, which live in memory and go with
 * the object. `recordMatch` and `noteGold` both feed the history that `goldHistory` reads. They
 * store `account.gold` as the balance, so the gold has to be changed before either is called. Bots
 * leave no trace in records or history.
 */
#include "sandbox/accounts/Profiles.h"

#include "sandbox/support/LocalTime.h"

#include <fmt/format.h>

namespace sandbox {
namespace {

// Shared by `recordMatch` and `seedRecords`, so that seeded experience agrees with its wins,
// losses and draws just as played experience does.
constexpr int kExpForWin = 10;
constexpr int kExpForDraw = 3;
constexpr int kExpForLoss = 1;

/// Dates are shown in the player's own time, as the history page and the records tell them.
std::string timeOfDay()
{
    return localTime("{:%d/%m/%Y %H:%M}");
}

} // namespace

std::string PersonalData::birth() const
{
    // Pads day and month to two digits: 5, 3 and 1990 give "05-03-1990".
    return fmt::format("{:02}-{:02}-{}", day, month, year);
}

Profiles::Profiles(Database& database, Accounts& accounts) : database_(database), accounts_(accounts)
{
    database_.run("CREATE TABLE IF NOT EXISTS personal_data (account INTEGER PRIMARY KEY, full_name TEXT,"
                  " day INTEGER, month INTEGER, year INTEGER, phone TEXT)");
    database_.run("CREATE TABLE IF NOT EXISTS game_record (account INTEGER, game INTEGER, wins INTEGER,"
                  " losses INTEGER, draws INTEGER, exp INTEGER, last_played TEXT, PRIMARY KEY (account, game))");
    database_.run("CREATE TABLE IF NOT EXISTS gold_history (id INTEGER PRIMARY KEY, account INTEGER, at TEXT,"
                  " game INTEGER, what TEXT, change INTEGER, balance INTEGER)");
    // The key is the provider with its id, so one social identity leads to one account, while an
    // account may have several identities.
    database_.run("CREATE TABLE IF NOT EXISTS social_account (provider TEXT, social_id TEXT, account INTEGER,"
                  " PRIMARY KEY (provider, social_id))");
}

std::optional<PersonalData> Profiles::personalData(const Account& account)
{
    const auto rows =
        database_.run("SELECT full_name, day, month, year, phone FROM personal_data WHERE account = ?", {account.id});
    if (rows.empty())
        return std::nullopt;
    const auto& row = rows[0];
    return PersonalData{row[0], std::stoi(row[1]), std::stoi(row[2]), std::stoi(row[3]), row[4]};
}

// Written once: a second call returns false and leaves the first data in place.
bool Profiles::setPersonalData(const Account& account, const PersonalData& data)
{
    if (personalData(account))
        return false;
    // No columns are named, so the values must keep the order of the CREATE TABLE; the same goes
    // for the other inserts without a column list.
    database_.run("INSERT INTO personal_data VALUES (?, ?, ?, ?, ?, ?)",
                  {account.id, data.fullName, data.day, data.month, data.year, data.phone});
    return true;
}

// The sign of `change` decides the result: above 0 a win, below 0 a loss, 0 a draw.
void Profiles::recordMatch(const Account& account, int gameId, long long change)
{
    if (account.isBot)
        return;
    // `this->` is needed because the new variable hides the method of the same name. A first match
    // starts from an empty record.
    GameRecord record = this->record(account, gameId);
    (change > 0 ? record.wins : change < 0 ? record.losses : record.draws) += 1;
    record.exp += change > 0 ? kExpForWin : change < 0 ? kExpForLoss : kExpForDraw;
    // Record and history line are written together, so a failure can't leave one without the
    // other.
    database_.inTransaction([&] {
        database_.run("INSERT OR REPLACE INTO game_record VALUES (?, ?, ?, ?, ?, ?, ?)",
                      {account.id, gameId, record.wins, record.losses, record.draws, record.exp, timeOfDay()});
        // A draw moves no gold and gets no line. Match lines carry the game and an empty `what`;
        // those of `noteGold` carry game 0 and a text.
        if (change != 0)
            database_.run("INSERT INTO gold_history (account, at, game, what, change, balance)"
                          " VALUES (?, ?, ?, '', ?, ?)",
                          {account.id, timeOfDay(), gameId, change, account.gold});
    });
}

GameRecord Profiles::record(const Account& account, int gameId)
{
    const auto rows = database_.run("SELECT wins, losses, draws, exp, last_played FROM game_record"
                                    " WHERE account = ? AND game = ?",
                                    {account.id, gameId});
    if (rows.empty())
        return {};
    const auto& row = rows[0];
    return {std::stoi(row[0]), std::stoi(row[1]), std::stoi(row[2]), std::stoi(row[3]), row[4]};
}

void Profiles::seedRecords(const std::vector<int>& residents, const std::vector<int>& gameIds)
{
    // One transaction spares a commit for each inserted row.
    database_.inTransaction([&] {
        for (std::size_t i = 0; i < residents.size(); ++i)
            for (std::size_t g = 0; g < gameIds.size(); ++g) {
                // Not everybody plays everything, and nobody plays as well at each game.
                if ((i + g) % 3 == 2)
                    continue;
                // Worked out from the positions, not at random, so the same lists give the same
                // numbers. Wins fall in 4 to 63, losses in 2 to 51, draws in 0 to 4. Resident 1 at
                // game 0 gets 41 wins, 15 losses and 1 draw, hence 410 + 15 + 3 = 428 experience.
                const int wins = static_cast<int>((i * 37 + g * 11) % 60) + 4;
                const int losses = static_cast<int>((i * 13 + g * 29) % 50) + 2;
                const int draws = static_cast<int>((i + g) % 5);
                // A record that is already there wins over the seeded one.
                database_.run("INSERT OR IGNORE INTO game_record VALUES (?, ?, ?, ?, ?, ?, ?)",
                              {residents[i], gameIds[g], wins, losses, draws,
                               wins * kExpForWin + losses * kExpForLoss + draws * kExpForDraw, timeOfDay()});
            }
    });
}

void Profiles::noteGold(const Account& account, const std::string& what, long long change)
{
    if (!account.isBot)
        database_.run("INSERT INTO gold_history (account, at, game, what, change, balance) VALUES (?, ?, 0, ?, ?, ?)",
                      {account.id, timeOfDay(), what, change, account.gold});
}

std::vector<GoldChange> Profiles::goldHistory(const Account& account, int count)
{
    std::vector<GoldChange> changes;
    // Sorted by id because `at` is text that starts with the day and is exact just to the minute.
    for (const auto& row : database_.run("SELECT at, game, what, change, balance FROM gold_history WHERE account = ?"
                                         " ORDER BY id DESC LIMIT ?",
                                         {account.id, count}))
        changes.push_back({row[0], std::stoi(row[1]), row[2], std::stoll(row[3]), std::stoll(row[4])});
    return changes;
}

// Null when the identity is not linked. The pointer comes from `accounts_`; nothing is created
// here.
Account* Profiles::socialAccount(const std::string& provider, const std::string& socialId)
{
    const auto rows =
        database_.run("SELECT account FROM social_account WHERE provider = ? AND social_id = ?", {provider, socialId});
    return rows.empty() ? nullptr : accounts_.find(std::stoi(rows[0][0]));
}

// A plain INSERT, so linking an identity that has a row already breaks the primary key; look it up
// with `socialAccount` first.
void Profiles::linkSocialAccount(const Account& account, const std::string& provider, const std::string& socialId)
{
    database_.run("INSERT INTO social_account VALUES (?, ?, ?)", {provider, socialId, account.id});
}

void Profiles::noteSignIn(const Account& account)
{
    signIns_[account.id] = timeOfDay();
}

std::string Profiles::signedInAt(const Account& account) const
{
    // `find` adds no entry for an account that has not signed in, as `[]` would, and so works in a
    // const method.
    const auto found = signIns_.find(account.id);
    return found == signIns_.end() ? "" : found->second;
}

} // namespace sandbox
