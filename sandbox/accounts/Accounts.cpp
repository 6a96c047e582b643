/*
 * Holds the players' accounts in one map by id and writes the changes of people's accounts through
 * to SQLite. The constructor fills the map from the tables; from then on balances and ratings are
 * read from memory, while sign-in names, password records and pictures are looked up in the
 * database. Code that alters gold, stars or wins must call `save` afterwards, as `transfer` does.
 * Bots live in the map alone, so a lookup by name never finds one.
 */
#include "sandbox/accounts/Accounts.h"

#include "sandbox/support/Crypto.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace sandbox {
namespace {

constexpr int kFirstPersonId = 1001;
// People's ids count up from 1001 and the bots' from here, which keeps the two apart in the one
// map as long as the highest stored id stays below a million.
constexpr int kFirstBotId = 1'000'000;
constexpr int kFaces = 12;

std::string faceFile(int number)
{
    return fmt::format("{}.png", number % kFaces + 1);
}

/// Even numbers are women, as their faces are.
std::string botNick(int number)
{
    const char* const middle[2][7] = {{"Thu", "Ngọc", "Mỹ", "Lan", "Kim", "Bích", "Thùy"},
                                      {"Văn", "Minh", "Đức", "Hữu", "Gia", "Quốc", "Bảo"}};
    const char* const given[2][11] = {
        {"Hà", "Anh", "Linh", "Mai", "Trang", "Vy", "Nhi", "Thảo", "Yến", "Chi", "Hoa"},
        {"Nam", "Huy", "Long", "Tuấn", "Sơn", "Khoa", "Phúc", "Dũng", "Tài", "An", "Lộc"}};
    // Parity picks the row, and half the number walks both lists at once. Their lengths, 7 and 11,
    // share no factor, so a row yields 77 names before one repeats, at bot 154. Bot 9 has half 4
    // and becomes Gia Sơn.
    return fmt::format("{} {}", middle[number % 2][number / 2 % 7], given[number % 2][number / 2 % 11]);
}

} // namespace

Accounts::Accounts(Database& database) : database_(database)
{
    database_.run("CREATE TABLE IF NOT EXISTS account (id INTEGER PRIMARY KEY, name TEXT UNIQUE COLLATE NOCASE,"
                  " password TEXT, avatar TEXT, gold INTEGER, stars INTEGER, wins INTEGER, picture TEXT)");
    for (const auto& row : database_.run("SELECT id, name, avatar, gold, stars, wins FROM account"))
        accounts_[std::stoi(row[0])] = {.id = std::stoi(row[0]),
                                        .name = row[1],
                                        .nick = row[1],
                                        .avatar = row[2],
                                        .gold = std::stoll(row[3]),
                                        .stars = std::stoll(row[4]),
                                        .wins = std::stoi(row[5])};
    database_.run("CREATE TABLE IF NOT EXISTS rating (account INTEGER, game INTEGER, elo INTEGER,"
                  " PRIMARY KEY (account, game))");
    // The accounts must be loaded by now: a rating is attached to an account in the map, and a row
    // without one is passed over.
    for (const auto& row : database_.run("SELECT account, game, elo FROM rating"))
        if (Account* account = find(std::stoi(row[0])))
            account->ratings[std::stoi(row[1])] = std::stoi(row[2]);
}

Account* Accounts::find(int id)
{
    const auto found = accounts_.find(id);
    return found == accounts_.end() ? nullptr : &found->second;
}

Account* Accounts::find(const std::string& name)
{
    const auto rows = database_.run("SELECT id FROM account WHERE name = ?", {name});
    return rows.empty() ? nullptr : find(std::stoi(rows[0][0]));
}

Account* Accounts::create(const std::string& name, const std::string& password, long long gold)
{
    return insert(name, hashPassword(password), gold);
}

Account* Accounts::createResident(const std::string& name, long long gold)
{
    // No password record matches an empty one.
    return insert(name, "", gold);
}

Account* Accounts::insert(const std::string& name, const std::string& passwordRecord, long long gold)
{
    if (find(name))
        return nullptr;
    // On an empty table max(id) is NULL and ifnull gives 1001; with 1005 as the highest id the
    // next is 1006. The row is stored before the map entry is made, so an INSERT that throws
    // leaves no account in memory.
    const int id = std::stoi(database_.run("SELECT ifnull(max(id) + 1, ?) FROM account", {kFirstPersonId})[0][0]);
    const Account account{.id = id, .name = name, .nick = name, .avatar = faceFile(id), .gold = gold};
    database_.run("INSERT INTO account VALUES (?, ?, ?, ?, ?, 0, 0, '')",
                  {id, name, passwordRecord, account.avatar, gold});
    return &(accounts_[id] = account);
}

Account& Accounts::createBot(long long gold)
{
    const int number = botCount_++;
    const int id = kFirstBotId + number;
    // The multipliers scatter the figures of neighbouring bots, yet a number gives the same bot in
    // each run. Wins fall in 0 to 249 and the rating in 900 to 1599: bot 3 has 111 wins, hence
    // level 12, and 900 + 411 = 1311.
    return accounts_[id] = {.id = id,
                            .name = fmt::format("bot-{}", number),
                            .nick = botNick(number),
                            .avatar = faceFile(number),
                            .gold = gold,
                            .wins = number * 37 % 250,
                            .ratings = {},
                            .isBot = true,
                            .gamePass = {},
                            .botRating = kStartingRating - 300 + number * 137 % 700};
}

bool Accounts::hasPassword(const Account& account, const std::string& password)
{
    // A bot has no row and a resident has an empty record; both give false before passwordMatches
    // is called.
    const auto rows = database_.run("SELECT password FROM account WHERE id = ?", {account.id});
    return !rows.empty() && !rows[0][0].empty() && passwordMatches(password, rows[0][0]);
}

void Accounts::setPassword(const Account& account, const std::string& password)
{
    database_.run("UPDATE account SET password = ? WHERE id = ?", {hashPassword(password), account.id});
}

void Accounts::save(const Account& account)
{
    if (!account.isBot && !account.inTournament)
        database_.run("UPDATE account SET gold = ?, stars = ?, wins = ? WHERE id = ?",
                      {account.gold, account.stars, account.wins, account.id});
}

int ratingChange(int own, int other, double score)
{
    constexpr double kWeight = 32;
    // A lead of 400 points means odds of ten to one. For 1200 against 1400 the expected score is
    // about 0.24, so a win gives 24 points and a loss takes 8.
    const double expected = 1 / (1 + std::pow(10.0, (other - own) / 400.0));
    return static_cast<int>(std::lround(kWeight * (score - expected)));
}

int Accounts::rating(const Account& account, int game)
{
    const auto found = account.ratings.find(game);
    if (found != account.ratings.end())
        return found->second;
    return account.isBot ? account.botRating : kStartingRating;
}

void Accounts::rateGame(Account& first, Account& second, int game, double score)
{
    const int change = ratingChange(rating(first, game), rating(second, game), score);
    // The right side is evaluated before operator[] adds an entry, so a first game still starts
    // from the account's starting rating and not from a fresh 0.
    first.ratings[game] = rating(first, game) + change;
    second.ratings[game] = rating(second, game) - change;
    database_.inTransaction([&] {
        for (const Account* account : {&first, &second})
            if (!account->isBot)
                database_.run("INSERT OR REPLACE INTO rating VALUES (?, ?, ?)",
                              {account->id, game, account->ratings.at(game)});
    });
}

long long Accounts::transfer(Account& from, Account& to, long long amount)
{
    // Asking 500 of a payer who has 300 moves 300; a negative amount moves 0.
    const long long moved = std::max(0LL, std::min(amount, from.gold));
    from.gold -= moved;
    to.gold += moved;
    database_.inTransaction([&] {
        save(from);
        save(to);
    });
    return moved;
}

void Accounts::setPicture(Account& account, const std::string& bytes)
{
    // The client caches by file name, so a new picture needs a new one.
    account.avatar = fmt::format("u{}-{}.png", account.id, md5Hex(bytes).substr(0, 8));
    database_.run("UPDATE account SET avatar = ?, picture = ? WHERE id = ?",
                  {account.avatar, toBase64(bytes), account.id});
}

std::string Accounts::picture(const std::string& fileName)
{
    // Only the current file name finds a row, as setPicture replaces the stored one. Data that
    // does not decode also gives an empty result.
    const auto rows = database_.run("SELECT picture FROM account WHERE avatar = ?", {fileName});
    return rows.empty() ? "" : fromBase64(rows[0][0]).value_or("");
}

std::vector<const Account*> Accounts::findByNick(std::string_view part, std::size_t most) const
{
    const auto folded = [](std::string_view text) {
        std::string lower(text);
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        return lower;
    };
    const std::string wanted = folded(part);
    std::vector<const Account*> starting;
    std::vector<const Account*> holding;
    // The map runs by id, which puts both lists in that order. Every nickname starts with an empty
    // `part`, so that gives the lowest ids, up to `most`.
    for (const auto& [id, account] : accounts_) {
        const std::string nick = folded(account.nick);
        if (nick.starts_with(wanted))
            starting.push_back(&account);
        else if (nick.find(wanted) != std::string::npos)
            holding.push_back(&account);
    }
    starting.insert(starting.end(), holding.begin(), holding.end());
    if (starting.size() > most)
        starting.resize(most);
    return starting;
}

} // namespace sandbox
