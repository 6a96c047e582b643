/*
 * Sorts, classifies and compares Mau Binh hands. A Tally counts values and suits in one pass, and
 * the checks, finders and getTypeCards read their answers from it. compareHands looks at the
 * categories first and only within one category at the cards; checkValid cuts an arrangement into
 * its chis and applies that comparison to neighbours. An id that is not a card has the value 0
 * throughout, which keeps it out of every group.
 */
#include "games/rules/BinhRule.h"

#include <array>
#include <bit>
#include <functional>

namespace Z708::Core::BinhRule {
namespace {

/// Sets of values, with bit n for the value n.
constexpr unsigned kTenToAce = 0b11111U << 10;
// Bits 2 to 5 and bit 14, as the ace keeps its value of 14 even where it plays low.
constexpr unsigned kAceToFive = 0b1111U << kTwo | 1U << kAce;

/// All that the categories depend on, gathered in one pass.
class Tally {
public:
    // size_ counts every id but known_ only real cards, so one hidden card is enough to make
    // allKnown false.
    explicit Tally(CardSpan cards) : size_(cards.size())
    {
        for (const int id : cards)
            if (isCardId(id))
                add(id);
    }

    bool allKnown() const { return known_ == size_; }
    // What is not a card has the value 0, which is never counted, so this gives 0 for it.
    int countOf(int id) const { return counts_[getCardValue(id)]; }
    // Counts values held at least twice: a full house has two "pairs" and four of a kind has one.
    int pairs() const { return valuesHeld_[2]; }
    // More values held three times than four times means that some value occurs exactly three
    // times.
    bool hasThree() const { return valuesHeld_[3] > valuesHeld_[4]; }
    bool hasFour() const { return valuesHeld_[4] > 0; }
    bool isFullHouse() const { return hasThree() && pairs() == 2; }
    bool isFlush() const { return allKnown() && std::popcount(suits_) <= 1; }
    bool holdsExactly(unsigned values) const { return isAllSingles() && values_ == values; }
    bool isRun() const
    {
        // Shifted down, consecutive values form an unbroken row of ones, and adding 1 leaves a
        // single bit: 5 to 9 gives 11111, then 100000. A gap leaves more than one bit. The empty
        // group is answered first because shifting by the full width of an empty set would be
        // undefined.
        return size_ == 0 || (isAllSingles() && std::has_single_bit((values_ >> std::countr_zero(values_)) + 1));
    }
    bool isStraight() const { return isRun() || holdsExactly(kAceToFive); }

private:
    void add(int id)
    {
        const int value = getCardValue(id);
        ++known_;
        values_ |= 1U << value;
        suits_ |= 1U << suitOf(id);
        // Each further card of a value raises the next counter, so three kings add one at 1, 2 and
        // 3. The limit keeps repeated ids from writing past the array.
        if (const int count = ++counts_[value]; count <= kSuitCount)
            ++valuesHeld_[count];
    }
    bool isAllSingles() const { return allKnown() && pairs() == 0; }

    std::size_t size_;
    std::size_t known_ = 0;
    unsigned values_ = 0;
    unsigned suits_ = 0;
    int counts_[kAce + 1] = {};
    /// At n, how many values occur at least n times.
    int valuesHeld_[kSuitCount + 1] = {};
};

/// A stable insertion sort by value; a hand is too short for anything cleverer to pay.
template <class Before>
CardIds sortByValue(CardIds cards, Before before)
{
    for (std::size_t i = 1; i < cards.size(); ++i)
        for (std::size_t j = i; j > 0 && before(getCardValue(cards[j]), getCardValue(cards[j - 1])); --j)
            std::swap(cards[j], cards[j - 1]);
    return cards;
}

CardIds firstGroupOf(const CardIds& cards, int size)
{
    const Tally tally(cards);
    // The first match in the given order wins, so a caller who wants the highest group sorts
    // descending beforehand. The size must match exactly: four of a kind is not found as a three.
    const auto first = std::ranges::find_if(cards, [&](int id) { return tally.countOf(id) == size; });
    if (first == cards.end())
        return {};
    return cardsWhere(cards, [&](int id) { return getCardValue(id) == getCardValue(*first); });
}

int compareGroups(const CardIds& first, const CardIds& second)
{
    // A tie becomes -1 here, so 0 is never returned.
    return compareMauThau(first, second) > 0 ? 1 : -1;
}

int compareStraights(const CardIds& first, const CardIds& second)
{
    // Two ace-high straights give 1, as do two ace-low ones, while other equal straights give 0;
    // checkValid accepts both results.
    if (checkIsSanh10JQKA(first))
        return 1;
    if (checkIsSanh12345(first))
        return checkIsSanh10JQKA(second) ? -1 : 1;
    return compareSanh(first, second);
}

int compareHands(const CardIds& first, const CardIds& second)
{
    const Category category = getTypeCards(first);
    const Category other = getTypeCards(second);
    // Relies on Category being declared from weakest to strongest.
    if (category != other)
        return category > other ? 1 : -1;
    switch (category) {
    case kMauThau: return compareMauThau(first, second);
    case kDoi: return compareZach(first, second);
    case kThu: return compareThu(first, second);
    case kXamCo: return compareSamCo(first, second);
    case kSanh: return compareStraights(first, second);
    case kThung: return compareThung(first, second);
    case kCuLu: return compareCuLu(first, second);
    case kTuQuy: return compareTuQuy(first, second);
    case kThungPhaSanh: return compareThungPhaSanh(first, second);
    // Two groups without a category end here, and the first counts as the weaker.
    default: return -1;
    }
}

} // namespace

int getCardValue(int id)
{
    // Ids 0 to 3 are the twos and 48 to 51 the aces: 51 / 4 + 2 = 14.
    return isCardId(id) ? id / kSuitCount + kTwo : 0;
}

int getCardType(int id)
{
    return suitOf(id);
}

CardIds sortMinMax(CardIds cards)
{
    return sortByValue(std::move(cards), std::less());
}

CardIds sortMaxMin(CardIds cards)
{
    return sortByValue(std::move(cards), std::greater());
}

CardIds sortMinMaxByKind(const CardIds& cards)
{
    std::array<CardIds, kSuitCount> suits;
    for (int suit = kSpades; suit <= kHearts; ++suit)
        suits[suit - kSpades] = sortMinMax(getListCardByType(cards, suit));
    // Being stable, this leaves suits of equal length in suit order.
    std::stable_sort(suits.begin(), suits.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });

    CardIds sorted;
    for (const CardIds& suit : suits)
        appendCards(sorted, suit);
    // The suit lists hold real cards only; the other ids are added last so that none gets lost.
    appendCards(sorted, cardsWhere(cards, std::not_fn(isCardId)));
    return sorted;
}

CardIds getListCardByType(const CardIds& cards, int suit)
{
    // Without the isCardId test, suit 0 would match everything that is not a card.
    return cardsWhere(cards, [suit](int id) { return isCardId(id) && suitOf(id) == suit; });
}

CardIds getDon(const CardIds& cards)
{
    const Tally tally(cards);
    return cardsWhere(cards, [&](int id) { return tally.countOf(id) == 1; });
}

CardIds getDoi(const CardIds& cards)
{
    const Tally tally(cards);
    // Ids that are not cards must go first: their count is 0, and the loop below would never move
    // past them.
    const CardIds sorted = sortMinMax(knownCards(cards));
    CardIds pairs;
    // Jumps from group to group, so 5-5-5-9-K-K gives 5-5-K-K.
    for (auto first = sorted.begin(); first != sorted.end(); first += tally.countOf(*first))
        if (tally.countOf(*first) >= 2)
            pairs.insert(pairs.end(), first, first + 2);
    return pairs;
}

CardIds getBa(const CardIds& cards)
{
    return firstGroupOf(cards, 3);
}

CardIds getBon(const CardIds& cards)
{
    return firstGroupOf(cards, 4);
}

bool checkIsThung(CardSpan cards)
{
    return Tally(cards).isFlush();
}

bool checkIsSanh(CardSpan cards)
{
    return Tally(cards).isRun();
}

bool checkIsSanh10JQKA(CardSpan cards)
{
    return Tally(cards).holdsExactly(kTenToAce);
}

bool checkIsSanh12345(CardSpan cards)
{
    return Tally(cards).holdsExactly(kAceToFive);
}

bool checkIsThungPhaSanh(CardSpan cards)
{
    const Tally tally(cards);
    return tally.isStraight() && tally.isFlush();
}

bool checkIsXamCo(CardSpan cards)
{
    return Tally(cards).hasThree();
}

bool checkIsTuquy(CardSpan cards)
{
    return Tally(cards).hasFour();
}

bool checkIsThu(CardSpan cards)
{
    return Tally(cards).pairs() == 2;
}

bool checkIsZach(CardSpan cards)
{
    return Tally(cards).pairs() == 1;
}

bool checkIsCuLu(CardSpan cards)
{
    return Tally(cards).isFullHouse();
}

Category getTypeCards(CardSpan cards)
{
    const Tally tally(cards);
    if (!tally.allKnown() || (cards.size() != kChiSize && cards.size() != kLastChiSize))
        return kNoCategory;
    // The order matters because the counters overlap: four of a kind also counts as one pair, and
    // a full house as two.
    if (tally.hasFour())
        return kTuQuy;
    if (tally.hasThree())
        return tally.isFullHouse() ? kCuLu : kXamCo;
    if (tally.pairs() > 0)
        return tally.pairs() == 2 ? kThu : kDoi;
    // Three cards never count as a flush or a straight, even when they would form one.
    if (cards.size() == kLastChiSize)
        return kMauThau;
    if (tally.isFlush())
        return tally.isStraight() ? kThungPhaSanh : kThung;
    return tally.isStraight() ? kSanh : kMauThau;
}

int compareMauThau(const CardIds& first, const CardIds& second)
{
    const CardIds a = sortMaxMin(first);
    const CardIds b = sortMaxMin(second);
    // Kickers beyond the shorter group are ignored: A-9-5 ties with A-9-5-4-2.
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (getCardValue(a[i]) != getCardValue(b[i]))
            return getCardValue(a[i]) > getCardValue(b[i]) ? 1 : -1;
    return 0;
}

int compareZach(const CardIds& first, const CardIds& second)
{
    const int byPairs = compareMauThau(getDoi(first), getDoi(second));
    // With equal pairs the remaining cards decide: 9-9-K-4-2 beats 9-9-Q-J-8.
    return byPairs != 0 ? byPairs : compareMauThau(first, second);
}

int compareSamCo(const CardIds& first, const CardIds& second)
{
    return compareGroups(getBa(first), getBa(second));
}

int compareTuQuy(const CardIds& first, const CardIds& second)
{
    return compareGroups(getBon(first), getBon(second));
}

int checkValidEqualLenght(const CardIds& first, const CardIds& second)
{
    return compareHands(first, second);
}

int checkValidNotEqualLenght(const CardIds& three, const CardIds& five)
{
    // The sign is turned so that -1 means a broken order here too, as in checkValidEqualLenght.
    return -compareHands(three, five);
}

bool checkValid(const CardIds& cards)
{
    // The size must be known before the iterators below step through the list.
    if (cards.size() != kHandSize || !std::ranges::all_of(cards, isCardId))
        return false;
    const auto second = cards.begin() + kChiSize;
    const auto third = second + kChiSize;
    const CardIds chi2(second, third);
    return checkValidEqualLenght(CardIds(cards.begin(), second), chi2) != -1 &&
           checkValidNotEqualLenght(CardIds(third, cards.end()), chi2) != -1;
}

CardIds swapCard(CardIds cards, int idA, int idB)
{
    const auto a = std::ranges::find(cards, idA);
    const auto b = std::ranges::find(cards, idB);
    if (a != cards.end() && b != cards.end())
        std::iter_swap(a, b);
    return cards;
}

CardIds swapChi(CardIds cards)
{
    // Both ranges need all five cards; chi 3 stays where it is.
    if (cards.size() >= 2 * kChiSize)
        std::swap_ranges(cards.begin(), cards.begin() + kChiSize, cards.begin() + kChiSize);
    return cards;
}

} // namespace Z708::Core::BinhRule
