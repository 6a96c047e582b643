#pragma once

#include "sandbox/games/ChanRules.h"
#include "sandbox/games/Game.h"
#include "sandbox/server/Table.h"

namespace sandbox {

/// Chan for two to four with the hundred-card deck. The first player has 20 cards and discards; then each offered card
/// (a discard, or a card turned up from the stock) may be eaten by the player whose turn it is, as a chắn or a cạ, or
/// claimed with three identical cards (chíu, which a give-back follows). Who neither eats nor claims a discard draws;
/// who does not eat the drawn card passes it on (dưới). A hand that pairs up wholly with the offered card wins, and
/// its winner declares what it holds. An empty stock ends the match in a draw. sandbox/README.md lists the prices.
class Chan final : public Game {
public:
    explicit Chan(Table& table);

    void start(const std::vector<User*>& users, const std::optional<FixedDeal>& fixed) override;
    void act(int seat, const JsonReader& request) override;
    std::optional<JsonObject> suggestMove(int seat) const override;
    void forfeit(int seat) override;
    void greet(User& newcomer) override;
    void sendSnapshot(User& user) override;
    GameView view() const override;

    // What a test compares with a table: by seat, the row and the eaten groups (the taken card first).
    std::vector<int> rowOf(int seat) const;
    std::vector<std::vector<int>> eatenOf(int seat) const;
    int stockCount() const { return static_cast<int>(stock_.size()); }
    bool isDeclaring() const { return phase_ == Phase::WinOffered || phase_ == Phase::Declaring; }
    /// The seat of the winner who is to say what the win holds; 0 outside that.
    int declarer() const { return phase_ == Phase::Declaring && winner_ ? winner_->seat : 0; }

    /// What the turn allows, as the client names it.
    enum Kind { Discard = 2, GiveBack = 6, DrawChiu = 88, PassChiu = 89, Draw = 90, Pass = 92, ChiuOnly = 94 };

private:
    enum class Cmd {
        Deal = 0,
        Discard = 2,
        Eat = 3,
        Draw = 4,
        Pass = 5,
        GiveBack = 6,
        Chiu = 8,
        Pot = 13,
        Left = 50,
        Win = 53,
        Stock = 55,
        DeclineChiu = 95,
        Declare = 96,
        Choose = 97,
        AskWin = 98,
        CanWin = 99,
        PotTotal = 100,
    };
    enum class Phase { Choosing, Playing, WinOffered, Declaring, Over };

    struct Player {
        Account* account = nullptr;
        /// Null after leaving.
        User* user = nullptr;
        int seat = 0;
        std::vector<int> hand;
        /// Discards, and the cards turned up or given back in front of the player, that nobody has eaten.
        std::vector<int> row;
        /// The taken card first.
        std::vector<std::vector<int>> eaten;
        /// Let a card go that made a chắn or a cạ with the hand.
        bool passedChan = false, passedCa = false;
        int penalty = 0;
        /// Bets in the "gà" pot.
        int potShares = 0;
        long long net = 0;
    };

    Player* playerAt(int seat);
    const Player* playerAt(int seat) const;
    Player& after(const Player& player);
    bool isVip() const;
    bool hasPot() const { return table_.settings().hasRule(kPotRule); }

    void dealCards(const FixedDeal& fixed);
    void choose();
    void discard(Player& player, int card, Cmd cmd);
    void eat(Player& player, int own);
    void draw(Player& player);
    /// Asks the first from `first` on, short of `last`, who can claim the offered card out of turn; `waiting` plays
    /// on when nobody claims it. False when nobody can.
    bool offerChiu(Player& first, const Player& last, Player& waiting, Kind waitingKind, const JsonObject& fields,
                   Cmd cmd);
    void pass(Player& player);
    void chiu(Player& player);
    void declineChiu(Player& player);
    void refuse(Player& player, Cmd cmd, std::string_view reason);

    /// Sends the move with the turn that follows it, and offers the win if the card makes one.
    void proceed(Player& to, Kind kind, const JsonObject& fields, Cmd cmd);
    void giveTurn(Player& player, Kind kind, Millis botDelay = {});
    Kind kindFor(const Player& player, Kind plain) const;
    void notePassed(Player& player);
    void timeOut();

    bool canWin(const Player& player) const;
    chan::Win winOf(const Player& player) const;
    void offerWin(Player& player);
    void announceWin();
    /// The win with the declarations it deserves, which opens the winner's declaration dialog.
    Frame winEvent() const;
    void declare(const std::vector<int>& declared);
    /// Sends the stock, the result and the new gold, and ends the match.
    void finish(int type, const std::vector<int>& declared, const std::string& wrong, int score);

    static Frame event(Cmd cmd, const JsonObject& fields);
    JsonArray seatEntries() const;
    long long pay(Player& from, Player& to, long long bets);
    /// In bets.
    int potTotal() const;

    static constexpr int kPotRule = 6;
    /// A rightful win is paid by the type 2, a wrong declaration by 3; a draw is 0 and a departure 1.
    static constexpr int kDrawn = 0, kLeft = 1, kWon = 2, kWronglyDeclared = 3;
    /// The pot's messages: fed by a chíu, a share paid in at the deal (which the client reads without a voice line),
    /// and taken by the winner.
    static constexpr int kPotFed = 1, kPotShared = 3, kPotTaken = 4;
    /// In bets, paid into the pot at the deal and for each chíu.
    static constexpr int kPotShare = 1;

    Table& table_;
    std::vector<Player> players_;
    /// Drawn from the back.
    std::vector<int> stock_;
    /// The hands of empty seats.
    std::vector<int> outOfPlay_;
    Player* dealer_ = nullptr;
    Phase phase_ = Phase::Over;
    Player* turn_ = nullptr;
    Kind kind_ = Discard;
    /// Who the turn goes to once a chíu is declined.
    Player* waiting_ = nullptr;
    Kind waitingKind_ = Draw;
    int offered_ = -1;
    Player* offeredBy_ = nullptr;
    bool offeredFromStock_ = false;
    /// Discards and draws so far.
    int offersMade_ = 0;
    Player* winner_ = nullptr;
    Timer timer_;
    int lastWinnerId_ = 0;
    int refusedMoves_ = 0;
};

} // namespace sandbox
