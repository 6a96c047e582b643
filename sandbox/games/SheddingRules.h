#pragma once

#include "sandbox/games/Cards.h"

namespace sandbox {

/// Southern Tien Len. A play is a single, pair, triple, four of a kind, a straight, or three or four consecutive
/// pairs; twos join no run. Suits break ties. Three pairs chop a two; four of a kind also chops a pair of twos and
/// three pairs; four pairs chop all of these.
namespace tienlen {

/// The numbers are the client's effect types. The last three count only in a table's opening match.
enum class InstantWin {
    None = 0,
    FourTwos = 1,
    Dragon = 2,
    SixPairs = 3,
    FivePairsInRun = 4,
    FourThrees = 6,
    ThreePairsFromSpade = 11,
    FourPairsFromSpade = 12,
};

/// An empty pile means leading.
bool mayPlay(Cards cards, Cards pile);
InstantWin instantWin(Cards hand, bool openingMatch);

/// What it costs to be caught with, or chopped on, these cards.
struct Burden {
    int blackTwos = 0, redTwos = 0, threePairs = 0, fours = 0, fourPairs = 0;

    static Burden of(Cards cards);
    int inBets() const { return blackTwos + 2 * redTwos + 3 * threePairs + 4 * fours + 5 * fourPairs; }
};

} // namespace tienlen

/// Sam Loc. Suits never count. A two may open a straight as its lowest card, but not one of six cards, and the ace is
/// low in A-2-3 and A-2-3-4. Four of a kind chops a two; two fours also chop a pair of twos.
namespace samloc {

/// From the weakest; the numbers are the client's.
enum class InstantWin { None, RichOrPoor, FivePairs, ThreeTriples, OneColour, FourTwos, Dragon };

bool mayPlay(Cards cards, Cards pile);
/// `richOrPoor` is the table rule by which ten cards below the nine, or from the jack up, win.
InstantWin instantWin(Cards hand, bool richOrPoor);

} // namespace samloc

using PlayCheck = bool (*)(Cards cards, Cards pile);

/// The plays that the hand has on this pile, but for choices of suit that change nothing.
std::vector<Cards> playsOf(Cards hand, Cards pile, PlayCheck mayPlay);

} // namespace sandbox
