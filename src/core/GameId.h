#pragma once

/// The games' numbers, the same on the game server and the web service.
namespace GameId {
constexpr int MauBinh = 34;
constexpr int TLMN = 40;
constexpr int Phom = 41;
constexpr int XiTo = 42;
constexpr int Poker = 43;
/// Chan's other number, which opens no table.
constexpr int ChanOld = 44;
constexpr int TaiXiu = 45;
constexpr int Lieng = 200;
constexpr int SamLoc = 201;
constexpr int CoTuong = 206;
constexpr int CoUp = 207;
constexpr int XocDia = 209;
constexpr int Chan = 250;

/// The room bets against the house, and its table shows whoever comes in the order of coming, at no numbered seat.
constexpr bool isHouseBet(int gameId)
{
    return gameId == TaiXiu || gameId == XocDia;
}

/// The seats of the game's table, numbered from 1: all that its screen draws. None for a house bet, nor for a number
/// that opens no table.
constexpr int seatsAt(int gameId)
{
    switch (gameId) {
    case CoTuong:
    case CoUp: return 2;
    case TLMN:
    case SamLoc:
    case Phom:
    case MauBinh:
    case Chan: return 4;
    case XiTo: return 5;
    case Lieng: return 6;
    case Poker: return 9;
    default: return 0;
    }
}
} // namespace GameId
