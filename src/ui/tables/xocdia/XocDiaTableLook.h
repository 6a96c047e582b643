#pragma once

#include "ui/tables/xocdia/XocDiaScene.h"

#include "core/SoundManager.h"
#include "games/rules/BoardChips.h"
#include "ui/framework/rooms/UserRoom.h"
#include "ui/tables/common/TopPanelTLMN.h"
#include "ui/tables/xocdia/XocDiaTable.h"
#include <cmath>

/// What the Xoc Dia table's sources share: its spots, pictures, layers and timings.
namespace xocdia_table {

namespace rules = Z708::Core::XocDiaRules;

/// By bet id - 1.
inline constexpr std::array<const char*, 6> kSpotNames{"Panel_4_Do",    "Panel_4_Trang", "Panel_3_Do",
                                                       "Panel_3_Trang", "Panel_Chan",    "Panel_Le"};
/// The thrown chips, by their place in the chip values (1, 5, 10 and 50 bets).
inline constexpr std::array<const char*, 4> kChipPictures{"res/xocdia/phinh_1.png", "res/xocdia/phinh_5.png",
                                                          "res/xocdia/phinh_10.png", "res/xocdia/phinh_50.png"};

inline constexpr const char* kWaiting = "res/xocdia/vuilongdoivanmoi.png";
inline constexpr const char* kShaking = "res/xocdia/nhacaixocdia.png";
inline constexpr const char* kPlaceBets = "res/xocdia/moibandatcuoc.png";
inline constexpr const char* kNoMoreBets = "res/xocdia/nhacaingungnhancuoc.png";
inline constexpr const char* kLifting = "res/xocdia/mobat.png";
inline constexpr const char* kPaying = "res/xocdia/nhacaitracuoc.png";

inline constexpr const char* kRedCoin = "res/xocdia/do_lon.png";
inline constexpr const char* kWhiteCoin = "res/xocdia/trang_lon.png";

inline constexpr Color kClockFrom{67, 241, 44}, kClockTo{241, 67, 44};
inline constexpr int kChipZ = 9;
inline constexpr int kRaisedSpotZ = 1000;
inline constexpr int kMarkZ = 1000;
inline constexpr int kStatusZ = 2000;
inline constexpr int kDotsZ = 1000;
/// Every step of a reveal carries it, so that a new start cancels what is left of the last one.
inline constexpr int kRevealTag = 1111;
inline constexpr std::size_t kNameBytes = 10;
inline constexpr int kSpread = 30;

inline constexpr const char* kEvenMark = "animresultc";
inline constexpr const char* kOddMark = "animresultl";
inline constexpr const char* kColourMark = "animresult1";

inline bool isOddCode(int spotCode)
{
    return !rules::isEvenResult(spotCode);
}

/// Seconds of a clock from the wire, within a day either way.
inline int clockSeconds(double seconds)
{
    constexpr double kDay = 86'400;
    return static_cast<int>(std::clamp(std::isnan(seconds) ? 0.0 : seconds, -kDay, kDay));
}

inline TableStyle xocDiaStyle()
{
    TableStyle style = XocDiaScene::frameStyle(GameId::XocDia);
    style.gameDialogs = {XocDia_Table::kHistory, XocDia_Table::kUsers};
    return style;
}

} // namespace xocdia_table
