#pragma once

#include "sandbox/games/Game.h"

#include <string_view>
#include <utility>

namespace sandbox {

/// A deal written on the command line: the game, a colon, then the hands from seat 1 on between "|", and after ";"
/// any of "stock CARDS", "leader SEAT", "board CARDS", "position TEXT" and "result TEXT":
///
///     phom: 3s 3d 3h 5c 6c 7c Kh Qd 9s 2d | ; stock 8s; leader 1
///
/// The game is its id or its name without accents or blanks, such as "maubinh". An empty hand is dealt at random.
/// Throws with the reason when the text is not such a deal.
std::pair<int, FixedDeal> dealFromText(std::string_view text);

} // namespace sandbox
