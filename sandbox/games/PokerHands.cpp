/*
 * Turns cards into scores that compare as plain integers. evaluate orders the ranks of up to five
 * cards by count and height, finds the category and lets valueOf pack both into one number;
 * bestFiveCards runs it over every choice of five from a longer hand. Ids are four times the rank
 * plus the suit, with the two as rank 0 and the ace as rank 12.
 */
#include "sandbox/games/PokerHands.h"

#include "sandbox/support/Strings.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace sandbox::poker {
namespace {

constexpr const char* kRankNames[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
constexpr int kRanks = 13;

// The category sits above five fields of four bits, each a rank plus one, with 0 for none. Kings
// with ace, nine and four fill them with 12, 13, 8, 3, 0, so the pair is compared before the side
// cards.
HandValue valueOf(Category category, std::span<const int> ranks)
{
    std::uint32_t score = static_cast<std::uint32_t>(category);
    for (int i = 0; i < 5; ++i)
        score = score << 4 | static_cast<std::uint32_t>(i < std::ssize(ranks) ? ranks[i] + 1 : 0);
    return {score};
}

/// The top rank of a straight among five distinct ranks, or -1.
int straightTop(std::span<const int> descending)
{
    if (descending.size() != 5)
        return -1;
    // Five distinct ranks that span 4 have no gap. The ranks must come in descending order.
    if (descending.front() - descending.back() == 4)
        return descending.front();
    // In A-5-4-3-2 the ace counts low, so the five is the top and a six-high straight beats it.
    if (descending.front() == kAce && descending[1] == kFive && descending.back() == kTwo)
        return kFive;
    return -1;
}

} // namespace

std::vector<int> parse(std::string_view text)
{
    std::vector<int> cards;
    for (const std::string& name : words(text, ' ')) {
        // The last character is the suit and the rest the rank: "10d" gives 4 * 8 + 2 = 34.
        const std::string_view rank(name.data(), name.empty() ? 0 : name.size() - 1);
        const auto found = std::ranges::find(kRankNames, rank);
        const auto suit = std::string_view("scdh").find(name.empty() ? '?' : name.back());
        if (found == std::end(kRankNames) || suit == std::string_view::npos)
            throw std::invalid_argument("not a card: " + name);
        cards.push_back(4 * static_cast<int>(found - std::begin(kRankNames)) + static_cast<int>(suit));
    }
    return cards;
}

std::string names(std::span<const int> cards)
{
    std::string text;
    for (const int card : cards)
        text += (text.empty() ? "" : " ") + std::string(kRankNames[rankOf(card)]) + "scdh"[suitOf(card)];
    return text;
}

// Takes at most five cards; fewer are fine, but make no straight or flush.
HandValue evaluate(std::span<const int> cards)
{
    std::array<int, kRanks> counts{};
    for (const int card : cards)
        ++counts[rankOf(card)];
    // Ranks by how often they occur, then by height: the order in which hands of a category compare.
    std::vector<int> ranks;
    for (int rank = kAce; rank >= kTwo; --rank)
        if (counts[rank] > 0)
            ranks.push_back(rank);
    // Being stable, the sort keeps equal counts in order of height: 9-9-9-K-K gives nine, king.
    std::ranges::stable_sort(ranks, std::greater(), [&](int rank) { return counts[rank]; });

    const bool flush = cards.size() == 5 &&
                       std::ranges::all_of(cards, [&](int card) { return suitOf(card) == suitOf(cards.front()); });
    if (const int top = straightTop(ranks); top >= 0) {
        const int only[] = {top};
        return valueOf(flush ? Category::StraightFlush : Category::Straight, only);
    }
    if (flush)
        return valueOf(Category::Flush, ranks);
    const int most = ranks.empty() ? 0 : counts[ranks[0]];
    const int next = ranks.size() < 2 ? 0 : counts[ranks[1]];
    if (most == 4)
        return valueOf(Category::Quads, ranks);
    if (most == 3)
        return valueOf(next == 2 ? Category::FullHouse : Category::Trips, ranks);
    if (most == 2)
        return valueOf(next == 2 ? Category::TwoPairs : Category::Pair, ranks);
    return valueOf(Category::HighCard, ranks);
}

HandValue bestFive(std::span<const int> cards)
{
    return evaluate(bestFiveCards(cards));
}

std::vector<int> bestFiveCards(std::span<const int> cards)
{
    if (cards.size() <= 5)
        return {cards.begin(), cards.end()};
    std::vector<int> best;
    HandValue bestValue;
    // Every choice of the cards to leave out: at most 21 for seven.
    std::vector<bool> out(cards.size(), false);
    // All the marks in front is the last permutation in order, so prev_permutation passes through
    // every one before it stops.
    std::fill(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(cards.size() - 5), true);
    do {
        std::vector<int> five;
        for (std::size_t i = 0; i < cards.size(); ++i)
            if (!out[i])
                five.push_back(cards[i]);
        // On equal values the first choice found stays.
        if (const HandValue value = evaluate(five); best.empty() || value > bestValue) {
            bestValue = value;
            best = std::move(five);
        }
    } while (std::prev_permutation(out.begin(), out.end()));
    return best;
}

} // namespace sandbox::poker
