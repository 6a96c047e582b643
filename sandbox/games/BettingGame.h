#pragma once

#include "sandbox/games/Game.h"
#include "sandbox/games/PokerHands.h"
#include "sandbox/server/Table.h"

namespace sandbox {

/// What Xi To, Poker and Lieng share: the gold brought to the table, betting rounds in turn, all-ins, the pots and
/// their payment, departures and time-outs. A player bets only table gold, which is part of the account's gold: the
/// accounts settle when the match ends, so that the gold of every match sums to zero.
class BettingGame : public Game {
public:
    void start(const std::vector<User*>& users, const std::optional<FixedDeal>& fixed) final;
    void act(int seat, const JsonReader& request) final;
    void actAside(User& user, const JsonReader& request) final;
    std::optional<JsonObject> suggestMove(int seat) const final;
    void forfeit(int seat) final;
    /// The table gold goes with whoever stands up: a seat taken again brings none until the next deal tops it up.
    void stoodUp(const User& user) final { tableGold_.erase(user.account.id); }
    void greet(User& newcomer) final { sendTable(newcomer, false); }
    void sendSnapshot(User& user) final { sendTable(user, true); }
    GameView view() const override;

    /// What a player has brought to the table, outside a match.
    long long tableGold(int userId) const;

protected:
    /// The game's numbers of the four actions.
    struct Commands {
        int raise, call, check, fold;
        /// Of the action event: what a caller paid, or what the next player must call after a fold.
        std::string_view callingKey;
    };

    /// What the next player may do.
    enum NextAction { MayRaise = 90, MustCall = 91, RoundOver = 53, MatchOver = 54 };

    static constexpr int kDeal = 0, kPots = 23, kReturnGold = 24, kNextCards = 26, kBuyIn = 28, kLeft = 50;
    /// The id that the clients show as the back of a card.
    static constexpr int kFaceDown = 52;

    struct Player {
        Account* account = nullptr;
        /// Null after leaving.
        User* user = nullptr;
        int seat = 0;
        /// In the order dealt.
        std::vector<int> cards;
        /// Table gold not yet bet.
        long long stack = 0;
        /// Bet in this round, and in the whole match.
        long long round = 0, total = 0;
        /// Won from the pots.
        long long won = 0;
        /// The index and share of each pot won.
        std::vector<std::pair<int, long long>> potsWon;
        bool folded = false;
        /// Has acted since the last raise.
        bool acted = false;

        bool isLive() const { return !folded; }
        bool canBet() const { return !folded && stack > 0; }
    };

    struct Pot {
        long long gold = 0;
        /// Those who may win it.
        std::vector<Player*> players;
    };

    BettingGame(Table& table, Commands commands);

    /// Deals the first cards and sends the deal; then `openRound`, or `closeRound` when nobody can bet.
    virtual void dealFirst(const FixedDeal& fixed) = 0;
    /// Deals more cards after a round and opens the next one, or calls `showDown`.
    virtual void afterRound() = 0;
    /// The value of the hand at a show-down; equal values split a pot.
    virtual std::uint64_t handValue(const Player& player) const = 0;
    /// The strength of the hand for a bot, 0 to 1, from what it may see.
    virtual double botStrength(const Player& player) const = 0;
    /// The result text "rmi".
    virtual std::string resultText(const Player& winner) const = 0;
    /// Shows the running match to a newcomer or to somebody who is back; `user` may be a watcher.
    virtual void sendTable(User& user, bool reconnected) = 0;
    /// The opening bet of a match, which the first player must make; 0 for none.
    virtual long long openingBet() const { return 0; }
    /// Whether a raise may answer a raise.
    virtual bool mayReraise() const { return false; }
    /// The least raise, beyond the call.
    virtual long long leastRaise() const { return 1; }
    /// Added to each action event.
    virtual void describeAction(JsonObject&, const Player&) const {}
    /// A request of the game's own, from a player of the match.
    virtual void otherRequest(Player&, int /*cmd*/) {}
    /// After the result has gone out.
    virtual void afterResult() {}
    /// The room rule that lifts the cap on buy-ins.
    virtual int uncappedBuyInRule() const { return 3; }

    long long bet() const { return table_.settings().bet; }
    Player* playerAt(int seat);
    const Player* playerAt(int seat) const;
    /// In seat order from the one after `player`, who comes last.
    std::vector<Player*> playersAfter(const Player& player);
    std::vector<const Player*> live() const;
    int countLive() const;
    int countBettors() const;
    long long toCall(const Player& player) const { return roundBet_ - player.round; }

    /// Cards come from the pack, in its order; the hands of a fixed deal, named as in "2s 10d Ah", are taken out of it
    /// first and dealt in their order.
    void shuffle(const FixedDeal& fixed);
    /// The player's next card, which the caller deals.
    int draw(const Player& player);
    /// Bets are by turn from `first`, after `delay`, in which the clients show the deal.
    void openRound(Player& first, Millis delay);
    /// Pays back what nobody could call, sends the pots, and goes on with `afterRound` or ends the match.
    void closeRound();
    void showDown();
    /// Goes on with the bets of a round, after `delay`.
    void giveTurn(Player& player, Millis delay);
    /// Who acts after `after` in this round; null when the round is over.
    Player* nextToAct(const Player& after);
    /// Opens the round, or waits for the deal and goes on without bets when at most one player can bet.
    void continueAfter(Millis delay, Player* firstBettor);
    /// Without the running round, the pots as they were last gathered.
    std::vector<Pot> pots(bool withRound = true) const;
    static JsonArray potList(const std::vector<Pot>& pots);
    /// The current player's next action.
    int nextAction() const;
    /// Puts gold in outside the betting, such as a stake or a blind.
    static void stake(Player& player, long long gold);
    /// What `viewer` sees of the player's cards, in their order: the player sees them all, anybody else, and a
    /// broadcast (no viewer), only their backs.
    virtual std::vector<int> cardsSeenBy(const Player& player, const User* viewer) const;
    /// A player's entry of a seat list: the seat, the account, whether folded and the table gold not yet bet.
    static JsonObject seatEntry(const Player& player);
    /// Sends one frame to each member, made for that member.
    void sendEach(const std::function<Frame(const User&)>& frameFor) const;
    static Frame move(int cmd, const JsonObject& fields);
    std::string startText() const { return std::to_string(startedAt_.count()); }

    Table& table_;
    std::vector<Player> players_;
    std::vector<int> pack_;
    Player* turn_ = nullptr;
    long long roundBet_ = 0;
    /// By how much the largest raise of this round raised the bet.
    long long largestRaise_ = 0;
    /// The first action of the match is the opening bet.
    bool opening_ = false;
    bool decided_ = false;
    Timer timer_;
    Millis startedAt_{};
    /// The parameters of the last "em".
    std::string lastResult_;

private:
    enum class Action { Raise, Call, Check, Fold };

    bool isLegal(const Player& player, Action action, long long amount) const;
    void perform(Player& player, Action action, long long amount);
    void timeOut();
    void buyIn(User& user, long long amount);
    void topUp(User& user);
    void returnUncalled();
    void settle(const std::vector<Pot>& pots);
    void sendResult(const Player& winner);

    Commands commands_;
    /// By user id: the table gold of those seated, between matches.
    std::map<int, long long> tableGold_;
    std::map<int, std::vector<int>> fixed_;
    int refusedMoves_ = 0;
};

} // namespace sandbox
