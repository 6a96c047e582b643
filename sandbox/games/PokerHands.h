#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Hands of the games that are bet on: Xi To, Poker and Lieng. Their cards count ranks from the two (0) to the ace
/// (12), so that a card is 4 x rank + suit, with the suits spades, clubs, diamonds, hearts.
namespace sandbox::poker {

constexpr int kTwo = 0, kFive = 3, kTen = 8, kJack = 9, kAce = 12;

constexpr int rankOf(int card)
{
    return card / 4;
}

constexpr int suitOf(int card)
{
    return card % 4;
}

/// "2s 10d Ah" in the order given. Throws on a name that is not a card.
std::vector<int> parse(std::string_view names);
std::string names(std::span<const int> cards);

/// The client's numbers.
enum class Category { HighCard = 1, Pair, TwoPairs, Trips, Straight, Flush, FullHouse, Quads, StraightFlush };

/// Larger is better. Equal values split a pot.
struct HandValue {
    std::uint32_t score = 0;

    Category category() const { return static_cast<Category>(score >> 20); }
    auto operator<=>(const HandValue&) const = default;
};

/// One to five cards; straights and flushes take five, and the wheel A 2 3 4 5 is the lowest straight.
HandValue evaluate(std::span<const int> cards);
/// The best five of up to seven, and the cards that make it, in their order.
HandValue bestFive(std::span<const int> cards);
std::vector<int> bestFiveCards(std::span<const int> cards);

} // namespace sandbox::poker
