#pragma once

#include "sandbox/games/Game.h"
#include "sandbox/games/PhomRules.h"
#include "sandbox/server/Table.h"

namespace sandbox {

/// Phom for two to four: nine cards each, ten for the first player, who opens by discarding. In turn each player then
/// draws from the stock or eats the last discard, which must make a meld with two loose cards of the hand (three eats
/// at most), and discards. Before the fourth discard a player lays down, and may then send loose cards to the melds of
/// those who laid down before. The fewest points left win; who lays no meld is "mom". A player with every card but
/// one in melds has U ("u tron" with all ten) and ends the match; under rule 10 the player is asked first.
/// sandbox/README.md lists the prices.
class Phom final : public Game {
public:
    explicit Phom(Table& table);

    void start(const std::vector<User*>& users, const std::optional<FixedDeal>& fixed) override;
    void act(int seat, const JsonReader& request) override;
    std::optional<JsonObject> suggestMove(int seat) const override;
    void forfeit(int seat) override;
    void greet(User& newcomer) override;
    void sendSnapshot(User& user) override;
    GameView view() const override;

private:
    enum class Cmd {
        Deal = 0,
        Discard = 2,
        Eat = 3,
        LayDown = 4,
        ChangeMeld = 5,
        Draw = 6,
        Send = 7,
        Remaining = 12,
        DeclareU = 15,
        MayDeclareU = 16,
        Left = 50,
        DeclaredU = 53,
        Proposal = 55,
        SkipSend = 94,
    };
    static constexpr int kFaceDown = 52;
    static constexpr int kMostEats = 3;
    /// The client's kind of U for a hand all in melds.
    static constexpr int kUTron = 1;

    /// What the player whose turn it is must do; the numbers are the client's.
    enum class Step { Discard = 2, LayDown = 4, DrawOrEat = 90 };

    struct Meld {
        int id = 0;
        int owner = 0;
        /// -1 for a meld of the hand alone.
        int eaten = -1;
        Cards cards;
    };

    struct Player {
        Account* account = nullptr;
        /// Null after leaving.
        User* user = nullptr;
        int seat = 0;
        /// The loose cards; melds that were eaten or laid down are apart.
        Cards hand;
        std::vector<int> discards;
        int discardsMade = 0;
        int eats = 0;
        bool laidDown = false;
        /// May still send cards in this turn.
        bool maySend = false;
        /// From 1, once the match is decided.
        int place = 0;
        long long net = 0;
        /// Its U kind, negative for who paid for another's; 0 for none.
        int kindOfU = 0;
    };

    Player* playerAt(int seat);
    const Player* playerAt(int seat) const;
    std::vector<const Meld*> meldsOf(int seat) const;
    Cards meldCardsOf(int seat) const;
    /// After `player`, in seat order, among those still in the match.
    Player* nextInMatch(const Player& player);
    int countInMatch() const;

    void discard(Player& player, int card);
    void draw(Player& player);
    void eat(Player& player, const JsonReader& request);
    void layDown(Player& player, Cards wanted);
    void send(Player& player, const JsonReader& request);
    void skipSend(Player& player);
    void changeMeld(Player& player, const JsonReader& request);
    void declareU(Player& player);
    void timeOut();

    /// After a draw or an eat: what the player does next, and what the player may be told.
    void afterTaking(Player& player);
    /// The best way to lay the hand down, and another where two melds share a card.
    void propose(Player& player);
    void giveTurn(Player& player, Step step, Millis botDelay = {});
    /// The melds the player could send to, with the cards for each.
    std::vector<std::pair<const Meld*, Cards>> sendable(const Player& player) const;
    bool hasU(const Player& player) const;
    int discardChoice(const Player& player) const;
    void finish(Player* winnerByU);
    void payPlaces();
    long long pay(Player& from, Player& to, int bets);
    std::string record(const Player& player) const;

    static JsonArray idsOf(Cards cards);
    Frame move(Cmd cmd, const JsonObject& fields) const;
    JsonObject meldJson(const Meld& meld) const;
    JsonArray meldList(int seat) const;
    JsonArray playerList(const User* viewer) const;
    std::string startText() const { return std::to_string(startedAt_.count()); }

    Table& table_;
    std::vector<Player> players_;
    std::vector<Meld> melds_;
    std::vector<int> stock_;
    Player* turn_ = nullptr;
    Step step_ = Step::Discard;
    Player* first_ = nullptr;
    int lastCard_ = -1;
    Player* lastDiscarder_ = nullptr;
    /// The seat asked whether it declares U, or 0.
    int offeredU_ = 0;
    int nextMeldId_ = 0;
    bool decided_ = false;
    Millis startedAt_{};
    Timer timer_;
    JsonObject lastResult_;
    int refusedMoves_ = 0;
};

} // namespace sandbox
