/*
 * Scores a thirteen-card game, from the strength of single hands up to the settlement between
 * players. strengthOf reduces three or five cards to a Strength that compares directly, and
 * isInOrder, arrange and judge rest on that comparison. arrange and the search for three straights
 * walk bit masks with forEachChoice, and split turns each mask into two groups of cards. specialOf
 * recognises a whole hand from its values and suits, while judge turns layouts and declared
 * specials into chi, pair by pair.
 */
#include "sandbox/games/BinhHands.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>

namespace sandbox::binh {
namespace {

constexpr int kAceValue = 14;
/// A straight's top card, where A-2-3-4-5 ranks just under 10-J-Q-K-A.
constexpr int kWheelTop = 14, kBroadwayTop = 15;
constexpr int kPriceOfSix = 6, kPriceOfTwelve = 12, kPriceOfDragon = 24, kPriceOfSuitedDragon = 36;

/// Count by value, 2 to 14.
std::array<int, 15> valueCounts(std::span<const int> cards)
{
    std::array<int, 15> counts{};
    for (const int card : cards)
        ++counts[static_cast<std::size_t>(valueOf(card))];
    return counts;
}

/// Bit v for each value v that the cards hold.
unsigned valueBits(std::span<const int> cards)
{
    unsigned bits = 0;
    for (const int card : cards)
        bits |= 1U << valueOf(card);
    return bits;
}

/// The top of the straight that `count` cards with these values make, or 0.
int straightTop(unsigned bits, int count)
{
    // A repeated value sets its bit only once, so a pair leaves fewer bits than cards and rules a
    // straight out.
    if (std::popcount(bits) != count)
        return 0;
    const int low = std::countr_zero(bits), high = 31 - std::countl_zero(bits);
    // With distinct values, a span of count - 1 means no gap: 10-J-Q-K-A gives 14 - 10 = 4. Its
    // top becomes 15, which leaves 14 free for A-2-3-4-5, above the 13 of 9-10-J-Q-K.
    if (high - low == count - 1)
        return high == kAceValue && count == 5 ? kBroadwayTop : high;
    // The ace below the two: A-2-3 and A-2-3-4-5.
    const unsigned lowRun = ((1U << (count + 1)) - 1) & ~3U;
    // For five cards lowRun is 63 without bits 0 and 1, so 60, the bits of 2 to 5; for three cards
    // it is 12, the bits of 2 and 3.
    if (bits == (lowRun | 1U << kAceValue))
        return count == 5 ? kWheelTop : count;
    return 0;
}

bool isStraight(std::span<const int> cards)
{
    return straightTop(valueBits(cards), static_cast<int>(cards.size())) != 0;
}

/// The chi that winning this hand earns, by its place: 0 front, 1 middle, 2 back.
int chiPrice(int place, Kind kind)
{
    // judge asks for this price only when both layouts are in order; otherwise each hand is worth
    // a flat 1.
    switch (place) {
    case 0: return kind == Kind::Trips ? 3 : 1;
    case 1: return kind == Kind::StraightFlush ? 10 : kind == Kind::Quads ? 8 : kind == Kind::FullHouse ? 2 : 1;
    default: return kind == Kind::StraightFlush ? 5 : kind == Kind::Quads ? 4 : 1;
    }
}

/// The cards that a mask picks, and the others, without touching the heap: the arranger splits thousands of times.
struct Split {
    std::array<int, kHandSize> picked{}, rest{};
    std::size_t pickedCount = 0, restCount = 0;

    // Both spans point into this Split, so it must outlive them; a temporary one lasts only to the
    // end of the full expression.
    std::span<const int> chosen() const { return std::span(picked).first(pickedCount); }
    std::span<const int> others() const { return std::span(rest).first(restCount); }
};

// Takes at most kHandSize cards, the capacity of the arrays, and keeps their order in both groups.
// Of four cards, mask 0b0101 picks cards 0 and 2 and leaves 1 and 3.
Split split(std::span<const int> cards, unsigned mask)
{
    Split parts;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (mask >> i & 1U)
            parts.picked[parts.pickedCount++] = cards[i];
        else
            parts.rest[parts.restCount++] = cards[i];
    }
    return parts;
}

/// Calls `visit` with every mask of `size` bits out of the lowest `from`.
template <class Visit>
void forEachChoice(int from, int size, Visit visit)
{
    // Five of thirteen visits 1287 of 8192 masks, five of eight 56 of 256. `visit` cannot stop the
    // loop, so a caller that is done has to return early by itself.
    for (unsigned mask = 0; mask < 1U << from; ++mask)
        if (std::popcount(mask) == size)
            visit(mask);
}

// The parts must come to thirteen cards together, as the copy does not check the room left in the
// layout.
Layout layoutOf(std::span<const int> frontCards, std::span<const int> middleCards, std::span<const int> backCards)
{
    Layout layout{};
    auto out = layout.begin();
    for (const std::span<const int> part : {frontCards, middleCards, backCards})
        out = std::ranges::copy(part, out).out;
    return layout;
}

// Takes five cards as one straight, then five of the other eight as the second, which leaves three
// for the last. The 56 inner splits run only when the first five are a straight and nothing has
// been found yet.
bool makesThreeStraights(const std::vector<int>& cards)
{
    bool found = false;
    forEachChoice(kHandSize, 5, [&](unsigned first) {
        const Split outer = split(cards, first);
        if (found || !isStraight(outer.chosen()))
            return;
        forEachChoice(8, 5, [&](unsigned second) {
            const Split inner = split(outer.others(), second);
            found = found || (isStraight(inner.chosen()) && isStraight(inner.others()));
        });
    });
    return found;
}

// Suit counts are enough here: a and b are the suits of the two fives, c that of the three. Counts
// of 5, 8, 0, 0 fit with a = 0, b = 1, c = 1, since 8 = 5 + 3; 7, 6, 0, 0 fit no choice.
bool makesThreeFlushes(const std::vector<int>& cards)
{
    std::array<int, 4> suits{};
    for (const int card : cards)
        ++suits[static_cast<std::size_t>(suitOf(card))];
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b)
            for (int c = 0; c < 4; ++c) {
                bool fits = true;
                for (int suit = 0; suit < 4; ++suit)
                    fits = fits &&
                           suits[static_cast<std::size_t>(suit)] == 5 * (a == suit) + 5 * (b == suit) + 3 * (c == suit);
                if (fits)
                    return true;
            }
    return false;
}

} // namespace

std::vector<int> parseCards(std::string_view names)
{
    static const std::map<std::string, int, std::less<>> kValues = {
        {"2", 2}, {"3", 3},   {"4", 4},  {"5", 5},  {"6", 6},  {"7", 7}, {"8", 8},
        {"9", 9}, {"10", 10}, {"J", 11}, {"Q", 12}, {"K", 13}, {"A", 14}};
    static constexpr std::string_view kSuits = "scdh";
    std::vector<int> cards;
    for (std::size_t at = 0; at < names.size();) {
        // After the last name find gives npos, which min turns into the end of the text; `at` then
        // passes the size and ends the loop.
        const std::size_t end = std::min(names.find(' ', at), names.size());
        const std::string_view name = names.substr(at, end - at);
        at = end + 1;
        if (name.empty())
            continue;
        // The last character is the suit and all before it the value, so "10d" works too: 4 x (10
        // - 2) + 2 = 34.
        const auto value = kValues.find(name.substr(0, name.size() - 1));
        const std::size_t suit = kSuits.find(name.back());
        if (value == kValues.end() || suit == kSuits.npos)
            throw std::invalid_argument("not a card: " + std::string(name));
        cards.push_back(4 * (value->second - 2) + static_cast<int>(suit));
    }
    return cards;
}

// Lists values by copies, then by height, so that comparing ranks from the left breaks ties within
// a kind: K-K-5-5-9 gives 13, 5, 9, 0, 0. Unused places stay 0, so a front of 9-9-K ranks below a
// middle of 9-9-K-4-2.
Strength strengthOf(std::span<const int> cards)
{
    const std::array<int, 15> counts = valueCounts(cards);
    Strength strength;
    std::array<int, 5> copiesOf{}; // of each rank, in order
    std::size_t next = 0;          // each value once, the most copies first, then the highest
    for (int copies = 4; copies >= 1; --copies)
        for (int value = kAceValue; value >= 2; --value)
            if (counts[static_cast<std::size_t>(value)] == copies && next < strength.ranks.size()) {
                copiesOf[next] = copies;
                strength.ranks[next++] = value;
            }
    const int most = copiesOf[0], second = copiesOf[1];
    if (cards.size() == 5) {
        const bool flush = std::ranges::all_of(cards, [&](int card) { return suitOf(card) == suitOf(cards[0]); });
        if (const int top = straightTop(valueBits(cards), 5); top) {
            strength.ranks = {top};
            strength.kind = flush ? Kind::StraightFlush : Kind::Straight;
            return strength;
        }
        if (most == 4)
            strength.kind = Kind::Quads;
        else if (most == 3 && second == 2)
            strength.kind = Kind::FullHouse;
        else if (flush)
            strength.kind = Kind::Flush;
        else if (most == 3)
            strength.kind = Kind::Trips;
        else if (most == 2 && second == 2)
            strength.kind = Kind::TwoPairs;
        else
            strength.kind = most == 2 ? Kind::Pair : Kind::HighCard;
        return strength;
    }
    strength.kind = most == 3 ? Kind::Trips : most == 2 ? Kind::Pair : Kind::HighCard;
    return strength;
}

std::span<const int> front(const Layout& layout)
{
    return std::span(layout).subspan(0, 3);
}

std::span<const int> middle(const Layout& layout)
{
    return std::span(layout).subspan(3, 5);
}

std::span<const int> back(const Layout& layout)
{
    return std::span(layout).subspan(8, 5);
}

bool isInOrder(const Layout& layout)
{
    // Equal strengths still count as in order.
    const Strength middleStrength = strengthOf(middle(layout));
    return strengthOf(back(layout)) >= middleStrength && middleStrength >= strengthOf(front(layout));
}

// Needs thirteen cards. Combines the 24 strongest backs with the 56 middles that the other eight
// cards allow, at most 1344 layouts instead of 72072, and keeps the one of greatest Worth. Special
// hands are not considered.
Layout arrange(std::vector<int> cards)
{
    constexpr std::size_t kBacksTried = 24;
    // Sorting makes a mask mean the same cards whatever order the hand came in. Ties go to the
    // first found, so the result does not depend on that order either.
    std::ranges::sort(cards);
    std::vector<std::pair<Strength, unsigned>> fives;
    forEachChoice(kHandSize, 5,
                  [&](unsigned mask) { fives.emplace_back(strengthOf(split(cards, mask).chosen()), mask); });
    std::ranges::stable_sort(fives, std::greater(), &std::pair<Strength, unsigned>::first);

    using Worth = std::tuple<int, Strength, Strength, Strength>;
    std::optional<std::pair<Worth, Layout>> best;
    for (std::size_t tried = 0; tried < std::min(kBacksTried, fives.size()); ++tried) {
        const auto& [backStrength, backMask] = fives[tried];
        const Split outer = split(cards, backMask);
        forEachChoice(8, 5, [&](unsigned mask) {
            const Split inner = split(outer.others(), mask);
            const Strength middleStrength = strengthOf(inner.chosen());
            const Strength frontStrength = strengthOf(inner.others());
            if (middleStrength > backStrength || frontStrength > middleStrength)
                return;
            // The sum of the kinds leads. Flush, straight and pair give 6 + 5 + 2 = 13, as do
            // quads, trips and high card with 8 + 4 + 1; the stronger middle, the straight, then
            // decides.
            const Worth worth{static_cast<int>(backStrength.kind) + static_cast<int>(middleStrength.kind) +
                                  static_cast<int>(frontStrength.kind),
                              middleStrength, frontStrength, backStrength};
            if (!best || worth > best->first)
                best.emplace(worth, layoutOf(inner.others(), inner.chosen(), outer.chosen()));
        });
    }
    // The strongest five of all, then of the rest, are always in order; the search only improves on that.
    return best->second;
}

int specialOf(const std::vector<int>& cards)
{
    if (cards.size() != static_cast<std::size_t>(kHandSize))
        return kNoSpecial;
    const std::array<int, 15> counts = valueCounts(cards);
    const bool oneSuit = std::ranges::all_of(cards, [&](int card) { return suitOf(card) == suitOf(cards[0]); });
    const auto reds = std::ranges::count_if(cards, isRed);
    int pairs = 0, values = 0;
    for (const int count : counts) {
        // Four of a kind counts as two pairs and three as one, so five pairs with three of a kind
        // reach 5 + 1 = 6.
        pairs += count / 2;
        values += count > 0;
    }
    // The tests run from the highest price down, so a hand that fits several gets the dearest: 2
    // to the ace in hearts is also all red, but returns kSuitedDragon. The long search for
    // straights runs only when nothing else matched.
    if (values == kHandSize)
        return oneSuit ? kSuitedDragon : kDragon;
    if (reds == kHandSize)
        return kThirteenRed;
    if (reds == 0)
        return kThirteenBlack;
    if (reds == kHandSize - 1)
        return kTwelveRed;
    if (reds == 1)
        return kTwelveBlack;
    if (pairs >= 6)
        return kSixPairs;
    if (makesThreeFlushes(cards))
        return kThreeFlushes;
    return makesThreeStraights(cards) ? kThreeStraights : kNoSpecial;
}

int specialPrice(int special)
{
    switch (special) {
    case kThreeStraights:
    case kThreeFlushes:
    case kSixPairs: return kPriceOfSix;
    case kTwelveRed:
    case kTwelveBlack: return kPriceOfTwelve;
    case kDragon:
    case kThirteenRed:
    case kThirteenBlack: return kPriceOfDragon;
    case kSuitedDragon: return kPriceOfSuitedDragon;
    default: return 0;
    }
}

Judgement judge(const std::vector<Seat>& seats, bool countAces)
{
    const std::size_t n = seats.size();
    Judgement result{std::vector<Score>(n), std::vector<std::vector<int>>(n, std::vector<int>(n))};
    std::vector<bool> inOrder;
    std::vector<std::array<Strength, 3>> hands;
    std::vector<int> aces;
    for (const Seat& seat : seats) {
        inOrder.push_back(isInOrder(seat.layout));
        hands.push_back(
            {strengthOf(front(seat.layout)), strengthOf(middle(seat.layout)), strengthOf(back(seat.layout))});
        aces.push_back(static_cast<int>(std::ranges::count_if(seat.layout, isAce)));
    }

    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            Score &a = result.scores[i], &b = result.scores[j];
            int won = 0; // by i from j
            // Whatever one side gains the other loses, so each pair sums to zero and `won` agrees
            // with the scores.
            const auto settle = [&](int& forA, int& forB, int amount) {
                forA += amount;
                forB -= amount;
                won += amount;
            };
            const int priceA = specialPrice(seats[i].special), priceB = specialPrice(seats[j].special);
            if (priceA || priceB) {
                // A special hand replaces the comparison of hands and aces for this pair. The
                // dearer one takes its full price, not the difference: 24 against 12 moves 24, and
                // equal prices move nothing.
                if (priceA != priceB)
                    settle(a.special, b.special, priceA > priceB ? priceA : -priceB);
            } else if (inOrder[i] || inOrder[j]) {
                int winsA = 0, winsB = 0, chiA = 0;
                for (std::size_t place = 0; place < 3; ++place) {
                    const Strength& first = hands[i][place];
                    const Strength& second = hands[j][place];
                    int amount = 0;
                    // Against a layout out of order each place is won at 1 whatever the cards,
                    // which makes a sweep: 3 + 3 = 6 chi. Equal hands leave the amount at 0, and
                    // then neither side can sweep.
                    if (!inOrder[j] || (inOrder[i] && first > second))
                        amount = inOrder[j] ? chiPrice(static_cast<int>(place), first.kind) : 1;
                    else if (!inOrder[i] || second > first)
                        amount = -(inOrder[i] ? chiPrice(static_cast<int>(place), second.kind) : 1);
                    winsA += amount > 0;
                    winsB += amount < 0;
                    chiA += amount;
                    settle(a.chi[place], b.chi[place], amount);
                }
                // chiA keeps its sign, so one call serves either winner. Trips in front, a flush
                // in the middle and quads at the back win 3 + 1 + 4 = 8, and the sweep adds 8
                // more.
                if (winsA == 3 || winsB == 3) // a sweep doubles what the three hands won
                    settle(a.sweep, b.sweep, chiA);
            }
            // Only the difference moves, 2 chi for three aces against one, even between two
            // layouts out of order.
            if (countAces && !priceA && !priceB)
                settle(a.aces, b.aces, aces[i] - aces[j]);
            result.owed[i][j] = won;
            result.owed[j][i] = -won;
        }
    }
    return result;
}

} // namespace sandbox::binh
