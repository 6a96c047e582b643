#pragma once

#include "sandbox/games/Game.h"
#include "sandbox/server/Table.h"

#include <deque>

/// The judging of four coins under the bowl, by the sandbox's own reading of the house rules. A throw is the number of
/// coins that show red, 0..4.
namespace sandbox::coins {

/// Bet ids, as they travel on the wire.
constexpr int kFourRed = 1;
constexpr int kFourWhite = 2;
constexpr int kThreeRed = 3;
constexpr int kThreeWhite = 4;
constexpr int kEven = 5;
constexpr int kOdd = 6;
constexpr int kLastBet = 6;

bool isBet(int betId);
/// What a winning stake of one gains, besides its return; nothing when the bet loses or is no bet.
std::optional<int> gain(int betId, int reds);

} // namespace sandbox::coins

namespace sandbox {

/// Xoc Dia: rounds of four coins on the server's clock. The bank is the house's unless a player has taken it; every
/// stake goes to the bank when it is laid, and a winning stake comes back with its gain. The coins are fixed before
/// betting opens, and their digest published.
class XocDia final : public Game {
public:
    explicit XocDia(Table& table);

    void start(const std::vector<User*>& players, const std::optional<FixedDeal>& fixed) override;
    void act(int seat, const JsonReader& request) override;
    void actAside(User& user, const JsonReader& request) override;
    std::optional<JsonObject> suggestMove(int seat) const override;
    void forfeit(int) override {}
    void greet(User& newcomer) override;
    void sendSnapshot(User& user) override;
    GameView view() const override;

    /// The digest of the red count joined with the key, as published before betting.
    static std::string digestOf(int reds, const std::string& key);

    /// The house's bank, which stands in whenever no player holds it.
    const Account& houseBank() const { return houseBank_; }
    /// Of the running round; null when the house holds it.
    const Account* owner() const { return owner_; }

    /// What lies on the spot in the running round: everybody's, or one account's.
    long long onSpot(int betId, std::optional<int> accountId = {}) const;
    /// Red counts since the table opened, oldest first.
    const std::deque<int>& results() const { return results_; }
    /// Bets are taken; after that, the bowl stays down for the closing count, and up from the lift to the pay-out.
    bool isBetting() const { return phase_ == Phase::Betting; }
    bool isLifted() const { return phase_ == Phase::Revealed; }
    /// From the start to the pay-out.
    bool isUnderWay() const { return phase_ != Phase::Between; }
    /// The round's key, published with the lift.
    const std::string& key() const { return key_; }

    /// Seconds of shaking at the start of a round.
    static constexpr int kShakeSeconds = 3;
    /// A player needs this many of the room's bets in gold to hold the bank.
    static constexpr long long kBankInBets = 200;

private:
    enum class Cmd {
        Error = -1,
        Bet = 0,
        Board = 1,
        Start = 2,
        Result = 3,
        ReBet = 11,
        Cancel = 12,
        TakeBank = 14,
        LeaveBank = 16,
        Double = 21,
        BankChanged = 23,
        Time = 1997,
    };
    enum class Phase { Between, Betting, Closed, Revealed };

    struct Bet {
        int betId;
        long long coin;
    };
    struct Bettor {
        Account* account;
        std::vector<Bet> bets;
        long long staked = 0;
    };

    void handle(User& user, const JsonReader& request);
    /// Lays a stake, cut to what the player, the room and the bank allow; what was laid, 0 when nothing.
    long long lay(User& user, int betId, long long coin);
    void bet(User& user, Cmd cmd, const std::vector<Bet>& wanted);
    void cancel(User& user);
    /// Tells the bettor, and a player who holds the bank, their gold after a stake moved between them.
    void announceGold(User& bettor);
    void takeBank(User& user);
    void leaveBank(User& user);
    void closeBetting();
    void reveal();
    void settle();
    void chooseBank();
    Account& bank() { return owner_ ? *owner_ : houseBank_; }
    Bettor* bettorOf(const Account& account);
    Bettor& obtainBettor(Account& account);
    /// The most that the bank can still cover on that spot.
    long long cover(int betId);
    void refuse(User& user, std::string_view why);
    JsonArray board() const;
    std::string pastResults() const;
    Millis untilResult() const;
    Millis untilClose() const;
    static std::string packed(const std::vector<Bet>& bets);
    static Frame move(Cmd cmd, JsonObject fields);

    Table& table_;
    Account& houseBank_;
    Account* owner_ = nullptr;
    /// Who holds the bank from the next round on; null for the house.
    Account* nextOwner_ = nullptr;
    Phase phase_ = Phase::Between;
    int matchId_ = 0;
    int reds_ = 0;
    std::string key_;
    std::vector<Bettor> bettors_;
    /// By account, the bets of the last round in which that player bet.
    std::map<int, std::vector<Bet>> lastBets_;
    /// Red counts since the table opened, oldest first.
    std::deque<int> results_;
    Millis resultAt_{};
    Timer timer_;
    int refusedMoves_ = 0;
};

} // namespace sandbox
