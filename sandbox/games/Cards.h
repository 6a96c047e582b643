#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sandbox {

/// A card is 4 x rank + suit. Ranks run 3, 4 ... ace, two; suits spades, clubs, diamonds, hearts.
constexpr int kPackSize = 52;
constexpr int kRanks = 13;
constexpr int kThree = 0, kNine = 6, kJack = 8, kAce = 11, kTwo = 12;
constexpr int kThreeOfSpades = 0;

constexpr int rankOf(int card)
{
    return card / 4;
}

/// A set of cards of one pack.
class Cards {
public:
    constexpr Cards() = default;
    static constexpr Cards of(int card) { return Cards(1ULL << card); }
    static constexpr Cards pack() { return Cards((1ULL << kPackSize) - 1); }
    static constexpr Cards reds() { return Cards(0xCCCCCCCCCCCCC); }
    /// Nothing when an id is out of range or repeated.
    static std::optional<Cards> fromIds(const std::vector<int>& ids);
    /// "3s 10d Qh 2c". Throws on anything else.
    static Cards parse(std::string_view names);

    int size() const { return std::popcount(bits_); }
    bool empty() const { return bits_ == 0; }
    bool contains(Cards other) const { return (bits_ & other.bits_) == other.bits_; }
    int lowest() const { return std::countr_zero(bits_); }
    int highest() const { return 63 - std::countl_zero(bits_); }

    Cards ofRank(int rank) const { return Cards(bits_ & 0xFULL << 4 * rank); }
    int count(int rank) const { return std::popcount(bits_ >> 4 * rank & 0xF); }
    /// How many ranks occur at least this often.
    int ranksWith(int copies) const;
    /// Its `count` lowest cards, or all it has.
    Cards first(int count) const;

    /// Ascending.
    std::vector<int> ids() const;
    std::string names() const;

    Cards operator|(Cards other) const { return Cards(bits_ | other.bits_); }
    Cards operator&(Cards other) const { return Cards(bits_ & other.bits_); }
    Cards operator-(Cards other) const { return Cards(bits_ & ~other.bits_); }
    bool operator==(const Cards&) const = default;

private:
    constexpr explicit Cards(std::uint64_t bits) : bits_(bits) {}

    std::uint64_t bits_ = 0;
};

/// "3s 4d 9h", weakest first.
std::string cardNames(const std::vector<int>& ids);

} // namespace sandbox
