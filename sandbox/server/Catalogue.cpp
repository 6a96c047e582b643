#include "sandbox/server/Catalogue.h"

#include "sandbox/games/Chan.h"
#include "sandbox/games/CoTuong.h"
#include "sandbox/games/CoUp.h"
#include "sandbox/games/Lieng.h"
#include "sandbox/games/MauBinh.h"
#include "sandbox/games/Phom.h"
#include "sandbox/games/Poker.h"
#include "sandbox/games/SamLoc.h"
#include "sandbox/games/TaiXiu.h"
#include "sandbox/games/TienLen.h"
#include "sandbox/games/XiTo.h"
#include "sandbox/games/XocDia.h"

namespace sandbox {
namespace {

template <class T>
std::unique_ptr<Game> make(Table& table)
{
    return std::make_unique<T>(table);
}

} // namespace

std::span<const GameKind> gameKinds()
{
    static const std::vector<GameKind> kinds = {
        {.id = kTienLen,
         .seats = 4,
         .stakeInBets = 15,
         .rules = {"1,0", "2,0"},
         .create = make<TienLen>,
         .pings = true,
         .hasJackpot = true,
         .hasTournament = true},
        {.id = kSamLoc, .seats = 4, .stakeInBets = 10, .rules = {"0,0", "1,0"}, .create = make<SamLoc>, .pings = true},
        {.id = kCoTuong, .seats = 2, .stakeInBets = 1, .create = make<CoTuong>},
        {.id = kCoUp, .seats = 2, .stakeInBets = 1, .create = make<CoUp>},
        {.id = kMauBinh,
         .seats = 4,
         .stakeInBets = 10,
         .rules = {"", "2"},
         .create = make<MauBinh>,
         .pings = true,
         .hasJackpot = true,
         .turnSeconds = 60,                  // the shortest time for arranging that the client offers
         .pauseAfterMatch = Millis(22'000)}, // each match sets its own, by the length of its show
        {.id = kPhom, .seats = 4, .stakeInBets = 20, .rules = {"", "10"}, .create = make<Phom>, .pings = true},
        {.id = kXiTo,
         .seats = 5,
         .stakeInBets = 1,
         .rules = {"", "3"},
         .create = make<XiTo>,
         .pings = true,
         .startsItself = true},
        {.id = kPoker, .seats = 9, .stakeInBets = 8, .rules = {"", "1"}, .create = make<Poker>, .startsItself = true},
        {.id = kTaiXiu,
         .seats = 50,
         .stakeInBets = 1,
         .create = make<TaiXiu>,
         .pings = true,
         .turnSeconds = 30,                // of betting
         .pauseAfterMatch = Millis(6'000), // the next round opens sixteen seconds after the throw
         .roundsOnClock = true,
         .botsWanted = 5},
        {.id = kLieng, .seats = 6, .stakeInBets = 2, .rules = {"", "3"}, .create = make<Lieng>, .startsItself = true},
        {.id = kXocDia,
         .seats = 50,
         .stakeInBets = 1,
         .create = make<XocDia>,
         .turnSeconds = 25,                // from the start to the lift of the bowl
         .pauseAfterMatch = Millis(5'000), // the next round opens eight seconds and a half after the lift
         .roundsOnClock = true,
         .botsWanted = 5},
        {.id = kChan, .seats = 4, .stakeInBets = 20, .rules = {"0", "6"}, .create = make<Chan>, .pings = true},
    };
    return kinds;
}

const GameKind* findGameKind(int id)
{
    for (const GameKind& kind : gameKinds())
        if (kind.id == id)
            return &kind;
    return nullptr;
}

std::span<const Group> groups()
{
    // Two share a type, which the client shows as one tab with a drop-down.
    static constexpr Group kGroups[] = {
        {.id = 11, .name = "B1", .type = 1, .minGold = 0, .minBet = 1'000},
        {.id = 12, .name = "B2", .type = 1, .minGold = 0, .minBet = 2'000},
        {.id = 21, .name = "A", .type = 2, .minGold = 100'000, .minBet = 5'000},
        {.id = 31, .name = "VIP", .type = 3, .minGold = 500'000, .minBet = 20'000},
        // On a game server of its own, for the games that have it; played with the tournament's chips.
        {.id = 51, .name = "Tournament", .type = kTournamentType, .minGold = 0, .minBet = 1'000},
    };
    return kGroups;
}

const Group* findGroup(std::string_view nameOrId)
{
    for (const Group& group : groups())
        if (nameOrId == group.name || nameOrId == std::to_string(group.id))
            return &group;
    return nullptr;
}

} // namespace sandbox
