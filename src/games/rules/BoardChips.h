#pragma once

#include <array>

// How the bet boards draw an amount as chips. The board shows a token of the amount, not its worth in chips.

namespace Z708::Core::BoardChips {

/// Tai Xiu's five chips, by their place in `TaiXiuChips::counts`: 1, 20, 50, 100 and 1000 units.
inline constexpr std::array<int, 5> kTaiXiuValues{1, 20, 50, 100, 1000};
inline constexpr int kMostOfAKind = 30;

struct TaiXiuChips {
    /// Gold for one unit: an amount of 1000 or more is always drawn as 1000 to 1999 units.
    long long unit = 1;
    std::array<int, 5> counts{};
};
/// The chips of one Tai Xiu bet, the largest first taken whole; at most 30 of a kind.
TaiXiuChips taiXiuChips(long long amount);

/// Xoc Dia's four chips, by their place in the counts: 1, 5, 10 and 50.
inline constexpr std::array<int, 4> kXocDiaValues{1, 5, 10, 50};
inline constexpr int kXocDiaMostChips = 4;
/// The chips of one Xoc Dia bet: the largest first, and four in all at most.
std::array<int, 4> xocDiaChips(long long coin);

} // namespace Z708::Core::BoardChips
