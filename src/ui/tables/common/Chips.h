#pragma once

#include "ui/framework/Ui.h"

#include <array>

/// How many chips of 1, 5, 10, 50 and 100 units; at most ten of each.
using ChipCounts = std::array<int, 5>;

/// The chips that stand for an amount. The unit is a tenth of the room's bet; with a bet below 10 there are none.
ChipCounts calPhinh(double amount, long long roomBet);

/// A chip named "phinh", by its place in `ChipCounts`.
Sprite* makeChip(int denomination);
