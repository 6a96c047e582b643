#pragma once

#include "sandbox/games/Game.h"
#include "sandbox/server/Tournament.h"
#include "sandbox/support/Timer.h"

#include <memory>
#include <span>

namespace sandbox {

constexpr int kTienLen = 40;
constexpr int kSamLoc = 201;
constexpr int kMauBinh = 34;
constexpr int kCoTuong = 206;
constexpr int kCoUp = 207;
constexpr int kPhom = 41;
constexpr int kXiTo = 42;
constexpr int kPoker = 43;
constexpr int kLieng = 200;
constexpr int kChan = 250;
constexpr int kTaiXiu = 45;
constexpr int kXocDia = 209;

/// One game of the hall.
struct GameKind {
    int id;
    int seats;
    /// A seat takes this many times the bet in gold.
    int stakeInBets;
    /// The rule texts of the house's own tables.
    std::vector<std::string> rules{""};
    /// Null while the sandbox cannot deal the game.
    std::unique_ptr<Game> (*create)(Table&) = nullptr;
    /// The client's table sends "ping" every second.
    bool pings = false;
    /// In the VIP group.
    bool hasJackpot = false;
    /// Of the house's own tables.
    int turnSeconds = 20;
    /// Between a result and the next deal, when a bot deals.
    Millis pauseAfterMatch{7000};
    /// Matches follow each other without the owner's asking.
    bool startsItself = false;
    /// A house betting table: everybody sits on arrival, and rounds follow on the server's clock while a person is in
    /// the room, without an owner's start.
    bool roundsOnClock = false;
    /// Bots that come to a table where a person sits; 0 for all seats but one.
    int botsWanted = 0;
    /// Its lobby lists the tournament's group.
    bool hasTournament = false;
};

/// One tab of every game's lobby. Its id is also that of its lobby room.
struct Group {
    int id;
    std::string_view name;
    int type;
    int minGold;
    int minBet;
};

std::span<const GameKind> gameKinds();
const GameKind* findGameKind(int id);

/// Sign-in leads to the first.
std::span<const Group> groups();
const Group* findGroup(std::string_view nameOrId);

} // namespace sandbox
