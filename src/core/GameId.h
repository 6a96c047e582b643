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
} // namespace GameId
