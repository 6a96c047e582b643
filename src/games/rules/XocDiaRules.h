#pragma once

#include <array>
#include <vector>

// Xoc Dia: four coins under a bowl and six spots. Bet ids 1 four red, 2 four white, 3 three red, 4 three white,
// 5 even, 6 odd. A result travels as its number of red coins and reaches the table as a spot code: the colour spot that
// wins (1 to 4), or -1 when two coins show red and only even wins. The server settles every bet; the table only
// pictures what it said.

namespace Z708::Core::XocDiaRules {

constexpr int kFourRed = 1;
constexpr int kFourWhite = 2;
constexpr int kThreeRed = 3;
constexpr int kThreeWhite = 4;
constexpr int kEven = 5;
constexpr int kOdd = 6;
constexpr int kSpotCount = 6;
constexpr int kNoColour = -1;

bool isBetId(int betId);

/// What a winning stake of one gains, as the gold history shows it: 10, 3 or 1; 0 for an unknown bet id.
int payoutRate(int betId);
/// Even wins with four red, four white and two of each; odd with three of a colour; a colour spot with its own code.
bool betWins(int betId, int spotCode);
bool isEvenResult(int spotCode);

/// The four coins that the bowl shows when lifted, true for red.
std::array<bool, 4> coinsUnderBowl(int spotCode);
/// The four coins of a line of the gold history, true for red; none for an unknown code.
std::vector<bool> coinsInHistory(int spotCode);

/// A sum of amounts from the wire, held at the limits of 64 bits.
long long addGold(long long a, long long b);

/// A player's bets of one match are limited to this many of the room's bets.
constexpr long long kMatchLimitInBets = 250;
/// The stake after `added` is added to `stake`: never above the own gold or what the match still allows after `mine`,
/// never below 0; at the limit exactly it becomes one bet, which the server refuses.
long long addToStake(long long stake, long long added, long long gold, long long mine, long long roomBet);

/// The signed amounts of one match of the gold history: a winning bet shows its gain, a losing one minus its stake.
struct HistoryLine {
    std::vector<long long> amounts;
    long long total = 0;
};
struct PlacedBet {
    int betId;
    long long coin;
};
/// Bets with an unknown bet id are left out.
HistoryLine historyLine(const std::vector<PlacedBet>& bets, int spotCode);

/// The strip of past results: 32 slots filled in order, with the even and odd tallies of the slots shown.
class ResultStrip {
public:
    static constexpr int kSlots = 32;

    struct Step {
        /// From 0.
        int slot;
        /// Every slot is emptied before this one is filled.
        bool clears;
    };
    /// Records a result and says where it goes.
    Step add(bool odd);
    /// Starts again from the past results (red counts or spot codes: an odd number is an odd result), of which the
    /// strip shows those after the last whole 32. Gives the slots filled, in order.
    std::vector<int> rebuild(const std::vector<int>& results);

    int index() const { return index_; }
    int evenCount() const { return even_; }
    int oddCount() const { return odd_; }
    /// The tallies that the strip writes for the slot just filled.
    int shownEven() const { return shownEven_; }
    int shownOdd() const { return shownOdd_; }

private:
    int index_ = 0;
    int even_ = 0;
    int odd_ = 0;
    int shownEven_ = 0;
    int shownOdd_ = 0;
};

} // namespace Z708::Core::XocDiaRules
