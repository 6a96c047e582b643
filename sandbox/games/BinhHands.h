#pragma once

// Mau Binh as the house plays it. Thirteen cards are laid out in three hands: the front of three cards, the middle and
// the back of five. The back must be at least as strong as the middle, and the middle as the front; a layout that is
// not is "binh lủng" and loses everything to everyone. Hands rank as in poker, except that A-2-3-4-5 is the second
// highest straight, and three cards make only high card, a pair or three of a kind. sandbox/README.md lists the prices.

#include <array>
#include <compare>
#include <span>
#include <string_view>
#include <vector>

namespace sandbox::binh {

/// A card is 4 x (value - 2) + suit: values 2 to 14 (the ace), suits spades, clubs, diamonds, hearts.
constexpr int valueOf(int card)
{
    return card / 4 + 2;
}
constexpr int suitOf(int card)
{
    return card % 4;
}
constexpr bool isRed(int card)
{
    return suitOf(card) >= 2;
}
constexpr bool isAce(int card)
{
    return valueOf(card) == 14;
}

/// "As 10d 2c". Throws on anything else.
std::vector<int> parseCards(std::string_view names);

enum class Kind { HighCard = 1, Pair, TwoPairs, Trips, Straight, Flush, FullHouse, Quads, StraightFlush };

/// Of three or five cards; the greater is the stronger.
struct Strength {
    Kind kind = Kind::HighCard;
    /// What decides between two of a kind, the most important first.
    std::array<int, 5> ranks{};

    auto operator<=>(const Strength&) const = default;
};

Strength strengthOf(std::span<const int> cards);

/// Positions 0 to 2 are the front, 3 to 7 the middle and 8 to 12 the back: the order in which the result lists them.
using Layout = std::array<int, 13>;
constexpr int kHandSize = 13;

std::span<const int> front(const Layout& layout);
std::span<const int> middle(const Layout& layout);
std::span<const int> back(const Layout& layout);
bool isInOrder(const Layout& layout);

/// The bots' arranger: a layout in order that makes the most of the three hands.
Layout arrange(std::vector<int> cards);

/// The special hand that the cards make, by the client's codes, or 0. Each wins outright.
enum Special {
    kNoSpecial = 0,
    kThreeStraights = 10, ///< ba sảnh
    kThreeFlushes = 11,   ///< ba thùng
    kSixPairs = 12,       ///< lục phé bôn, and năm đôi một sám
    kDragon = 13,         ///< sảnh rồng: 2 to the ace
    kSuitedDragon = 14,   ///< sảnh rồng of one suit
    kTwelveRed = 15,
    kTwelveBlack = 16,
    kThirteenRed = 17,
    kThirteenBlack = 18,
};
int specialOf(const std::vector<int>& cards);
/// In chi, from each opponent who has no greater special hand.
int specialPrice(int special);

struct Seat {
    Layout layout{};
    /// A declared special hand, or 0.
    int special = kNoSpecial;
};

/// What one player wins (lost if negative), in chi, from all the others together.
struct Score {
    /// Front, middle, back.
    std::array<int, 3> chi{};
    /// What sweeping doubles; below 0 for the swept.
    int sweep = 0;
    int aces = 0;
    int special = 0;

    int total() const { return chi[0] + chi[1] + chi[2] + sweep + aces + special; }
};

struct Judgement {
    std::vector<Score> scores;
    /// `owed[i][j]`: the chi that player i wins from player j; `owed[j][i]` is its negative.
    std::vector<std::vector<int>> owed;
};

/// Every pair of seats is settled apart. Aces count only where the room says so.
Judgement judge(const std::vector<Seat>& seats, bool countAces);

} // namespace sandbox::binh
