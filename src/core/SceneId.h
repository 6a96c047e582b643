/*
 * Gives each screen a number from 1000 to 1015, separate from the numbers in `GameId` (TaiXiu is
 * 1006 here and 45 there), with -1 for no scene.
 */
#pragma once

/// The screens, as `Z708Application::goToScene` names them.
namespace SceneId {
constexpr int None = -1;
constexpr int Loading = 1000;
constexpr int SignIn = 1001;
constexpr int Hall = 1002;
constexpr int Lobby = 1003;
constexpr int TLMN = 1004;
constexpr int SamLoc = 1005;
constexpr int TaiXiu = 1006;
constexpr int XiTo = 1007;
constexpr int MauBinh = 1008;
constexpr int Phom = 1009;
constexpr int Lieng = 1010;
constexpr int Poker = 1011;
constexpr int Chan = 1012;
constexpr int CoTuong = 1013;
constexpr int CoUp = 1014;
constexpr int XocDia = 1015;
} // namespace SceneId
