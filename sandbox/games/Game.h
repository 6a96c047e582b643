#pragma once

#include "base/Json.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

class Table;
class User;

/// A deal chosen by a test.
struct FixedDeal {
    /// From seat 1 on, such as "3s 4d 10h". A hand may be short. A missing or empty one is dealt from the rest of the
    /// pack, and is never an instant win.
    std::vector<std::string> hands;
    /// The seat that leads, with no card required; 0 leaves it to the rules.
    int leader = 0;
    /// At a chess table, the position to start from, in the text of XiangqiRules.h; empty for the game's own.
    std::string position;
    /// In games with a stock, its first cards to be drawn, in order; the rest follows shuffled.
    std::string stock;
    /// The cards laid in the middle, in their order, for a game that lays them.
    std::string board;
    /// At the house's betting tables, the outcome of the round, such as "2,2,5" for three dice.
    std::string result;
};

/// The truth about a match, whatever the clients believe.
struct GameView {
    /// The seat that must move; 0 for nobody in particular.
    int turn = 0;
    /// By seat.
    std::map<int, std::vector<int>> hands;
    /// What lies on the table to be answered.
    std::vector<int> pile;
    /// Every other card: undealt, or played earlier.
    std::vector<int> elsewhere;
    /// Since the table opened.
    int refusedMoves = 0;
    /// Seats whose players had not finished arranging when the match was decided.
    std::vector<int> unfinished;
    /// At a house betting table, the gold of its bank, which takes every stake and pays every win.
    long long bankGold = 0;
    /// At Xi To, Lieng and Poker, by seat of the match: the table gold not yet bet, and the bet of this round.
    std::map<int, long long> tableGold;
    std::map<int, long long> bets;
    /// The pots of the match as they stand, bets of the running round included.
    std::vector<long long> pots;
};

/// The rules and messages of one game at one table, from match to match. Players are named by their seats.
class Game {
public:
    virtual ~Game() = default;

    /// Deals to two or more players. The game calls Table::endMatch when it has sent the result.
    virtual void start(const std::vector<User*>& players, const std::optional<FixedDeal>& fixed) = 0;
    /// A "g" request of a player of the match; it may hold anything.
    virtual void act(int seat, const JsonReader& request) = 0;
    /// A legal request for that seat, if it has to move now. Bots send it through `act` like anybody else.
    virtual std::optional<JsonObject> suggestMove(int seat) const = 0;
    /// The player leaves the match.
    virtual void forfeit(int seat) = 0;
    /// The user has given up the seat, in a match (after `forfeit`) or between two.
    virtual void stoodUp(const User&) {}
    /// A "g" request of somebody at the table who is not in the match, such as a buy-in between two matches.
    virtual void actAside(User&, const JsonReader&) {}

    /// Shows a running match to somebody who has just come.
    virtual void greet(User& newcomer) = 0;
    /// Brings a player or watcher up to date after a dropped connection, during a match or between two.
    virtual void sendSnapshot(User& user) = 0;

    virtual GameView view() const = 0;
};

} // namespace sandbox
