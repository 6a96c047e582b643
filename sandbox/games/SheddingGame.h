#pragma once

#include "sandbox/games/Game.h"
#include "sandbox/games/SheddingRules.h"
#include "sandbox/server/Table.h"

namespace sandbox {

/// What Tien Len and Sam Loc share: the deal, turns and rounds, chops, time-outs and the sequence of the result.
class SheddingGame : public Game {
public:
    void start(const std::vector<User*>& users, const std::optional<FixedDeal>& fixed) final;
    void act(int seat, const JsonReader& request) override;
    std::optional<JsonObject> suggestMove(int seat) const override;
    void forfeit(int seat) final;
    void greet(User& newcomer) final;
    void sendSnapshot(User& user) final;
    GameView view() const final;

protected:
    enum class Cmd {
        Deal = 0,
        InstantWin = 1,
        Play = 2,
        Pass = 3,
        Left = 4,
        Finished = 5,
        Places = 6,
        Remaining = 7,
        Chop = 8,
        Turn = 10,
        Sam = 11,
        OfferSeize = 100,
        Seize = 101,
    };

    struct Player {
        Account* account = nullptr;
        /// Null after leaving.
        User* user = nullptr;
        int seat = 0;
        Cards hand;
        /// From 1; 0 while still playing.
        int place = 0;
        /// Gold won in this match, chops included.
        long long net = 0;
        /// The kind of instant win that the hand was dealt, or 0.
        int instantWin = 0;
        bool hasPlayed = false;
        /// Out of this round.
        bool passed = false;
        /// Has passed on the present pile.
        bool declined = false;
        int twosChopped = 0, foursChopped = 0;

        bool isActive() const { return place == 0; }
    };

    SheddingGame(Table& table, int handSize, PlayCheck mayPlay);

    /// The kind of instant win, or 0.
    virtual int instantWinOf(Cards hand) const = 0;
    /// Of two instant wins the greater stands; of equal ones, the first from the leader.
    virtual int strengthOf(int instantWin) const = 0;
    /// Clears the game's own state, and gives what the deal event adds to the cards.
    virtual JsonObject prepare(const Player& leader, bool instantWin) = 0;
    /// The cards are out, and nobody has won with them.
    virtual void open(Player& leader) = 0;
    /// The chance to end the match after a play or a departure. True when the turn is to move on.
    virtual bool afterPlay(Player& player, Cards cards) = 0;
    virtual bool afterForfeit(Player& player) = 0;
    virtual void payInstantWin(Player& winner) = 0;
    /// In bets, what it costs to be chopped on these cards.
    virtual int chopPrice(Cards cards) const = 0;
    /// The player's record of the result text.
    virtual std::string record(const Player& player) const = 0;
    virtual JsonObject snapshot(const User& user) const = 0;
    /// What else a player coming back is told, after the snapshot.
    virtual void snapshotSent(User&) const {}

    virtual bool isLegal(const Player& player, Cards cards) const;
    /// Whether a player who has passed may still answer the pile.
    virtual bool mayReenter(const Player&) const { return false; }
    /// Whether bots should spare nothing.
    virtual bool isUrgent(const Player& player) const;
    virtual void afterTurnChange() {}
    /// What the play event says beside the cards.
    virtual JsonObject playNotes(const Player&) const { return {}; }

    Player* playerAt(int seat);
    const Player* playerAt(int seat) const;
    /// In playing order from the one after `player`, who comes last.
    std::vector<Player*> playersAfter(const Player& player);
    int countActive() const;
    std::vector<Cards> legalPlays(const Player& player) const;

    /// The player leads the first round. The turn event is for games whose deal gives nobody the turn.
    void giveFirstTurn(Player& leader, bool announce);
    void giveTurn(Player& player, Millis botDelay = {});
    /// The worst place still free.
    void placeLast(Player& player);
    /// Places those still playing, fewest cards first.
    void placeByCardsLeft(const Player& from);
    /// Never more than the payer has.
    long long pay(Player& from, Player& to, int bets);
    /// Pays the open chop and sends the remaining cards, the result and the new gold. Every player has a place by now.
    void finish();

    static Frame move(Cmd cmd, const JsonObject& fields);
    /// The seat entries; the hand is shown only to its owner.
    JsonArray seatList(const User* viewer) const;
    /// Strongest first, joined by `separator`.
    static std::string cardText(Cards cards, const char* separator);
    std::string startText() const { return std::to_string(startedAt_.count()); }

    Table& table_;
    std::vector<Player> players_;
    /// The first match at this table, or the last winner has gone.
    bool openingMatch_ = true;
    Player* turn_ = nullptr;
    Cards pile_;
    Player* pileOwner_ = nullptr;
    Player* instantWinner_ = nullptr;
    /// The next thing that happens by itself: a time-out, or a step of the result.
    Timer timer_;
    /// "rd" and "rmi" of the last match.
    JsonObject lastResult_;

private:
    struct Chop {
        Player* by = nullptr;
        Player* victim = nullptr;
        int bets = 0;
    };

    void dealHands(const FixedDeal& fixed);
    Player& chooseLeader(const FixedDeal& fixed);
    void winAtOnce();
    void tryPlay(Player& player, const JsonReader& ids);
    void refuse(Player& player, std::string_view reason);
    void play(Player& player, Cards cards);
    void pass(Player& player);
    void timeOut();
    Player* nextToAnswer(const Player& after);
    void advance(const Player& from);
    void payChop();
    void sendResult();
    Frame playEvent(const Player& player, Cards cards) const;
    Frame turnEvent(bool inherits) const;

    int handSize_;
    PlayCheck mayPlay_;
    Cards elsewhere_;
    Chop chop_;
    Millis startedAt_{};
    bool decided_ = false;
    int lastWinnerId_ = 0;
    int refusedMoves_ = 0;
};

} // namespace sandbox
