#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

/// The judging of a three-dice throw on the Tai Xiu board, by the sandbox's own reading of the house rules.
namespace sandbox::dice {

using Throw = std::array<int, 3>;

/// Bet ids, as they travel on the wire.
constexpr int kFirstSingle = 1;  // 1..6: the face n on any die
constexpr int kFirstPair = 7;    // 7..21: two different faces, 1-2, 1-3 ... 5-6
constexpr int kFirstTotal = 22;  // 22..35: the totals 4..17
constexpr int kFirstDouble = 36; // 36..41: at least two dice showing n
constexpr int kFirstTriple = 42; // 42..47: all three showing n
constexpr int kSmall = 48;       // 4..10, no triple
constexpr int kBig = 49;         // 11..17, no triple
constexpr int kAnyTriple = 50;
constexpr int kOdd = 51;  // no triple
constexpr int kEven = 52; // no triple
constexpr int kLastBet = 52;

bool isBet(int betId);
/// What a winning stake of one gains, besides its return; nothing when the bet loses or is no bet.
std::optional<int> multiplier(int betId, const Throw& dice);
/// Every winning bet id, in increasing order.
std::vector<int> winners(const Throw& dice);
/// "a,b,c"
std::string text(const Throw& dice);

} // namespace sandbox::dice
