#pragma once

#include "sandbox/games/DiceRules.h"
#include "sandbox/games/Game.h"
#include "sandbox/server/Table.h"

#include <deque>

namespace sandbox {

/// Tai Xiu: rounds of three dice on the server's clock, against the house's bank. Every stake goes to the bank when it
/// is laid; a winning stake comes back with its gain. The throw is fixed before betting opens, and its digest
/// published.
class TaiXiu final : public Game {
public:
    explicit TaiXiu(Table& table);

    void start(const std::vector<User*>& players, const std::optional<FixedDeal>& fixed) override;
    void act(int seat, const JsonReader& request) override;
    std::optional<JsonObject> suggestMove(int seat) const override;
    void forfeit(int) override {}
    /// Between rounds, and to those who only watch, the table still tells the clock, the board and who bets.
    void actAside(User& user, const JsonReader& request) override;
    void greet(User& newcomer) override;
    void sendSnapshot(User& user) override;
    GameView view() const override;

    /// The digest of "a,b,c" joined with the key, as published before betting.
    static std::string digestOf(const dice::Throw& dice, const std::string& key);

    const Account& bank() const { return bank_; }
    bool isBetting() const { return betting_; }
    /// From the throw until the pay-out.
    bool hasThrown() const { return !betting_ && timer_.pending(); }
    /// The round's throw, fixed before betting opens.
    const dice::Throw& dice() const { return dice_; }
    /// The stakes of the running round by bet id: everybody's, or one account's.
    std::map<int, long long> stakes(std::optional<int> accountId = std::nullopt) const;
    /// A past round as one account has it: the throw, and if it bet, its net and its stakes by bet id.
    struct PastRound {
        int matchId;
        dice::Throw dice;
        std::optional<long long> net;
        std::map<int, long long> stakes;
    };
    /// The rounds that the history tells, oldest first.
    std::vector<PastRound> history(int accountId) const;

private:
    enum class Cmd { Bet = 0, Board = 1, Start = 2, Result = 3, Players = 10, History = 99, Time = 1997 };

    struct Bet {
        int betId;
        long long coin;
    };
    struct Bettor {
        Account* account;
        std::vector<Bet> bets;
        long long staked = 0;
    };
    struct Played {
        int matchId;
        dice::Throw dice;
        /// By account, of those who bet: the net, and the bets.
        std::map<int, std::pair<long long, std::vector<Bet>>> bettors;
    };

    void place(User& user, int betId, long long coin);
    /// What the bettor's stakes bring back on the throw, stakes included.
    long long returnOf(const Bettor& bettor) const;
    void reveal();
    void settle();
    Bettor& bettorOf(Account& account);
    long long stakeLimit() const;
    JsonArray board() const;
    void sendHistory(User& user) const;
    void sendBoard(User& user) const;
    void sendPlayers(User& user) const;
    /// Says whether it was a question that anybody at the table may ask.
    bool answer(User& user, Cmd cmd) const;
    Millis bettingLeft() const;
    static Frame move(Cmd cmd, JsonObject fields);

    Table& table_;
    Account& bank_;
    bool betting_ = false;
    int matchId_ = 0;
    dice::Throw dice_{};
    std::string key_;
    std::vector<Bettor> bettors_;
    std::deque<Played> history_;
    Millis closesAt_{};
    Timer timer_;
    int refusedMoves_ = 0;
};

} // namespace sandbox
