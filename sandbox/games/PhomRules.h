#pragma once

#include "sandbox/games/Cards.h"

/// Phom. The ace is low: ids 0 to 3 are the aces, 48 to 51 the kings. A meld is three or more cards of one rank, or
/// three or more of one suit in a row (A-2-3 is a run, Q-K-A is not). A card counts its rank in points, ace 1 to
/// king 13.
namespace sandbox::phom {

/// "As 2s 10d Kh".
Cards parse(std::string_view names);
std::string names(Cards cards);

bool isMeld(Cards cards);
int points(Cards cards);

/// A way of keeping some cards in melds.
struct Arrangement {
    std::vector<Cards> melds;
    Cards loose;

    /// Fewest points left, then most cards in melds.
    bool isBetterThan(const Arrangement& other) const;
};

/// The best way to lay the cards down in melds of their own.
Arrangement arrange(Cards cards);
/// Every meld that can be made of the cards.
std::vector<Cards> allMelds(Cards cards);

/// The cards of `hand` that `meld` can take, one at a time, each keeping it a meld. The hand keeps at least `keep`.
Cards joinersOf(Cards meld, Cards hand, int keep = 0);

} // namespace sandbox::phom
