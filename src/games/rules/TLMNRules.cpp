/*
 * Turns card ids into values, names the kind of a play, and searches a hand for cards that
 * complete a selection. Classification runs through sortedValues into typeOfSameValue, isRun and
 * typeOfPairs. The functions ending in Smart return places in the hand, not ids, and an empty list
 * when nothing fits; each demands a card above `topId`. Pair runs are built on straights:
 * getDoiThongSmart finds a straight around the selection, doubles its cards and has the result
 * verified by getDoiToCheckDoiThong.
 */
#include "games/rules/TLMNRules.h"

#include "base/Log.h"

#include <functional>

namespace Z708::Core::TLMNRules {
namespace {

constexpr int kLowestValue = 3;
constexpr int kFirstTwo = 48;
constexpr int kAceOfHearts = 47;
constexpr int kShortestRun = 3;
constexpr int kLongestPairRun = 5;
constexpr int kSixPairsLength = 12;

typeCard after(typeCard type, int steps)
{
    return static_cast<typeCard>(static_cast<int>(type) + steps);
}

/// What `count` cards make when they are the pairs that the rules reward.
typeCard typeOfPairs(int count)
{
    // Twelve cards are tested first because six pairs need not be consecutive. For the rest the
    // length picks the code: 8 cards are 4 pairs, one step after ThreePairRun. Whether the cards
    // really are pairs is for the caller to establish.
    if (count == kSixPairsLength)
        return typeCard::SixPairs;
    const int pairs = count / 2;
    const bool isRunLength = count % 2 == 0 && pairs >= kShortestRun && pairs <= kLongestPairRun;
    return isRunLength ? after(typeCard::ThreePairRun, pairs - kShortestRun) : typeCard::None;
}

// Expects sorted values and an even count. Four equal values pass as two pairs.
bool isAllPairs(const std::vector<int>& values)
{
    for (std::size_t i = 0; i + 1 < values.size(); i += 2)
        if (values[i] != values[i + 1])
            return false;
    return true;
}

/// The first place from `from` on that holds the value, or -1.
int indexOfValue(const CardIds& ids, int value, int from = 0)
{
    for (int i = from; i < std::ssize(ids); ++i)
        if (isCardId(ids[i]) && getCardValue(ids[i]) == value)
            return i;
    return -1;
}

bool hasValue(const CardIds& ids, int value)
{
    return indexOfValue(ids, value) >= 0;
}

bool makePair(int a, int b)
{
    // Testing `a` is enough: a real card has a value other than 0, so an equal `b` is a card too.
    return a != b && isCardId(a) && getCardValue(a) == getCardValue(b);
}

int countPartners(const CardIds& ids, int id)
{
    return static_cast<int>(std::ranges::count_if(ids, [id](int other) { return makePair(id, other); }));
}

int indexOfPartner(const CardIds& hand, int id)
{
    const auto found = std::ranges::find_if(hand, [id](int other) { return makePair(id, other); });
    return found == hand.end() ? -1 : static_cast<int>(found - hand.begin());
}

Indexes completeSet(const CardIds& hand, const CardIds& selected, int size, int topId)
{
    Indexes found;
    for (int i = 0; i < std::ssize(hand); ++i)
        if (isCardId(hand[i]) && countPartners(selected, hand[i]) == std::ssize(selected))
            found.push_back(i);
    // The total must match exactly. One tapped card of a four in hand finds three more, and 3 + 1
    // is not 3, so a search for three of a kind does not break up the four.
    const bool complete = std::ssize(found) + std::ssize(selected) == size;
    return complete && checkLowerMaxCard(hand, {}, found, topId) ? found : Indexes();
}

/// Adds one card of each next value in the direction of `step`, until `wanted` are found or a value is missing.
void extendStraight(const CardIds& hand, int end, int step, std::ptrdiff_t wanted, Indexes& found)
{
    // The lower bound keeps twos out of straights. Upwards, the value after the ace belongs to no
    // card, which ends the search.
    for (int value = end + step; value >= kLowestValue && std::ssize(found) < wanted; value += step) {
        const int index = indexOfValue(hand, value);
        if (index < 0)
            return;
        found.push_back(index);
    }
}

/// One card, in hand order, of each value between the selected ones; nothing if a value is missing.
Indexes fillGaps(const CardIds& hand, const CardIds& selected, int low, int high)
{
    Indexes found;
    for (int value = low + 1; value < high; ++value) {
        if (hasValue(selected, value))
            continue;
        found.push_back(indexOfValue(hand, value));
        if (found.back() < 0)
            return {};
    }
    std::ranges::sort(found);
    return found;
}

/// The places of the selection and of the longest straight around it, in hand order.
Indexes straightAround(const CardIds& hand, const CardIds& selected, int topId)
{
    // Cards of one value are reduced to a single seed, because getSanhSmart refuses a tapped pair.
    const bool oneValue = countPartners(selected, selected.front()) + 1 == std::ssize(selected);
    const CardIds seed = oneValue ? CardIds{selected.front()} : selected;
    Indexes run = getSanhSmart(hand, seed, static_cast<int>(hand.size()), topId);
    // The search returns only added cards, so the selected ones are put back for pairUp to double
    // them too.
    for (const int id : selected)
        if (const int index = findIndex(hand, id); index >= 0)
            run.push_back(index);
    std::ranges::sort(run);
    return run;
}

/// Doubles the cards of a straight until the selection has `size` cards. A card without a partner starts it afresh.
Indexes pairUp(const CardIds& hand, const CardIds& selected, const Indexes& run, int size)
{
    Indexes found;
    const auto add = [&](int index) {
        if (!checkExist(selected, hand[index]) && !checkExist(found, index))
            found.push_back(index);
    };
    for (const int index : run) {
        const int partner = indexOfPartner(hand, hand[index]);
        if (partner < 0) {
            // Pairs must be consecutive, so what was gathered before the gap is useless. The
            // selection itself is not dropped, which is why the caller checks the whole result.
            found.clear();
            continue;
        }
        // When two other cards of this value are already selected, the pair is complete and a
        // third card would spoil the count.
        if (countPartners(selected, hand[partner]) != 2)
            add(partner);
        add(index);
        if (std::ssize(selected) + std::ssize(found) >= size)
            break;
    }
    return found;
}

} // namespace

int getCardValue(int id)
{
    if (!isCardId(id))
        return 0;
    // Twos have the highest ids but a value below three. The others rise every four ids: 0 to 3
    // give 3, and 47 gives 3 + 11 = 14.
    return id >= kFirstTwo ? kTwo : kLowestValue + id / kSuitCount;
}

int getCardType(int id)
{
    return suitOf(id);
}

std::vector<int> sortedValues(const CardIds& ids)
{
    // One bad id empties the list, so a play cannot pass as a smaller one with that card left out.
    if (!std::ranges::all_of(ids, isCardId))
        return {};
    std::vector<int> values(ids.size());
    std::ranges::transform(ids, values.begin(), getCardValue);
    std::ranges::sort(values);
    if (values.size() == 3)
        for (std::size_t i = 0; i < values.size(); ++i)
            logs::debug("a[{}] = {}", i, values[i]);
    return values;
}

bool isRun(const std::vector<int>& values, std::size_t width)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] != values.front() + static_cast<int>(i / width))
            return false;
    return values.size() % width == 0;
}

typeCard typeOfSameValue(const std::vector<int>& values)
{
    // In sorted values equal ends mean that all are equal.
    if (values.empty() || values.front() != values.back())
        return typeCard::None;
    const bool twos = values.front() == kTwo;
    switch (values.size()) {
    case 1: return twos ? typeCard::SingleTwo : typeCard::Single;
    case 2: return twos ? typeCard::PairOfTwos : typeCard::Pair;
    case 3: return typeCard::ThreeOfAKind;
    case 4: return typeCard::FourOfAKind;
    default: return typeCard::None;
    }
}

typeCard getTypeCards(const CardIds& ids)
{
    const std::vector<int> values = sortedValues(ids);
    const int count = static_cast<int>(values.size());
    if (const typeCard type = typeOfSameValue(values); type != typeCard::None)
        return type;
    // Twos sort first, so looking at the front finds any two. The count is tested before it, which
    // protects front() from an empty list.
    if (count < kShortestRun || values.front() == kTwo)
        return typeCard::None;
    if (isRun(values))
        return after(typeCard::Straight3, count - kShortestRun);
    // Twelve cards need only be pairs; shorter lists must be consecutive pairs. A straight of
    // twelve has already been recognised above.
    const bool paired = count == kSixPairsLength ? isAllPairs(values) : isRun(values, 2);
    return paired ? typeOfPairs(count) : typeCard::None;
}

typeCard getTypeCards(const int* ids, int count)
{
    return getTypeCards(CardIds(ids, ids + std::max(count, 0)));
}

bool isHasHeoCo(const CardIds& ids)
{
    return hasValue(ids, kTwo);
}

bool isHasXi(const CardIds& ids)
{
    return hasValue(ids, kAce);
}

bool isHasXiCo(const CardIds& ids)
{
    return checkExist(ids, kAceOfHearts);
}

bool isHasK(const CardIds& ids)
{
    return hasValue(ids, kKing);
}

CardIds getTuQuy(const CardIds& ids, int value)
{
    CardIds four = cardsWhere(ids, [value](int id) { return isCardId(id) && getCardValue(id) == value; });
    std::ranges::sort(four, std::greater());
    // All or nothing: fewer than four cards leave an empty list, otherwise the four come with the
    // highest id first.
    four.resize(four.size() < kSuitCount ? 0 : kSuitCount);
    return four;
}

CardIds getDoi(const CardIds& ids, bool withTwos, bool sameValueAgain)
{
    CardIds pairs;
    for (int i = 0; i < std::ssize(ids); ++i) {
        const int value = getCardValue(ids[i]);
        const int partner = indexOfValue(ids, value, i + 1);
        if (partner < 0)
            continue;
        const bool again = !pairs.empty() && getCardValue(pairs.back()) == value;
        if ((sameValueAgain || !again) && (withTwos || value != kTwo))
            pairs.insert(pairs.end(), {ids[i], ids[partner]});
        // Jumps past the partner, so cards between the two are skipped. The list must therefore
        // have equal values side by side: 5, 6, 5, 6 would lose the sixes.
        i = partner;
    }
    return pairs;
}

CardIds getDoiToCheckDoiThong(const CardIds& ids, int count)
{
    const typeCard wanted = typeOfPairs(count);
    if (wanted == typeCard::None)
        return {};
    // One pair per value and no twos, since a second pair of a value would interrupt a run.
    CardIds pairs = getDoi(ids, false, false);
    std::ranges::sort(pairs);
    // The window moves one card at a time. A window that starts in the middle of a pair fails the
    // type test, and the first match is the lowest run.
    for (auto start = pairs.begin(); pairs.end() - start >= count; ++start)
        if (CardIds run(start, start + count); getTypeCards(run) == wanted)
            return run;
    return {};
}

CardIds get3DoiThong(const CardIds& ids)
{
    return getDoiToCheckDoiThong(ids, 6);
}

CardIds get4DoiThong(const CardIds& ids)
{
    return getDoiToCheckDoiThong(ids, 8);
}

CardIds get5DoiThong(const CardIds& ids)
{
    return getDoiToCheckDoiThong(ids, 10);
}

int isDoiThong(const CardIds& ids)
{
    std::vector<int> values(ids.size());
    // Read from the back, so the list must be in descending order for its values to rise. An id
    // that is no card becomes 0 and fails either the front test or isRun.
    std::transform(ids.rbegin(), ids.rend(), values.begin(), getCardValue);
    const int pairs = static_cast<int>(values.size() / 2);
    return pairs >= kShortestRun && values.front() != 0 && isRun(values, 2) ? pairs : -1;
}

int getType(const CardIds& ids)
{
    // SixPairs stands here for a pair run of any length from three pairs up.
    return static_cast<int>(isDoiThong(ids) < 0 ? typeCard::None : typeCard::SixPairs);
}

bool checkLowerMaxCard(const CardIds& hand, const CardIds& selected, const Indexes& indexes, int topId)
{
    const auto beats = [topId](int id) { return isCardId(id) && id > topId; };
    const auto beatsAt = [&](int index) { return index >= 0 && index < std::ssize(hand) && beats(hand[index]); };
    // One card above `topId` is enough, whether added or already selected. Places outside the hand
    // are ignored.
    return std::ranges::any_of(indexes, beatsAt) || std::ranges::any_of(selected, beats);
}

Indexes getDoiSmart(const CardIds& hand, int cardId, int topId)
{
    const int partner = indexOfPartner(hand, cardId);
    return partner >= 0 && hand[partner] > topId ? Indexes{partner} : Indexes();
}

Indexes getXamCoSmart(const CardIds& hand, const CardIds& selected, int topId)
{
    return completeSet(hand, knownCards(selected), 3, topId);
}

Indexes getTuQuySmart(const CardIds& hand, const CardIds& selected, int topId)
{
    return completeSet(hand, knownCards(selected), 4, topId);
}

Indexes getSanhSmart(const CardIds& hand, const CardIds& selected, int length, int topId)
{
    const CardIds chosen = knownCards(selected);
    if (chosen.empty())
        return {};
    const int low = getCardValue(std::ranges::min(chosen));
    const int high = getCardValue(std::ranges::max(chosen));
    // The highest id reveals a two. A tapped pair cannot be part of a straight either.
    if (high == kTwo || (low == high && chosen.size() == 2))
        return {};

    const std::ptrdiff_t wanted = length - std::ssize(chosen);
    Indexes found;
    // Selected values that lie apart fix both ends, so only the gap is filled: 4 and 6 ask for a
    // 5. Otherwise the straight grows upwards first, then downwards for what is still wanted: from
    // 5 with three wanted and no 8 in hand, it takes 6, 7, then 4.
    if (high - low > 1) {
        found = fillGaps(hand, chosen, low, high);
    } else {
        extendStraight(hand, high, +1, wanted, found);
        extendStraight(hand, low, -1, wanted, found);
    }
    // A length equal to the hand's size means any length will do; straightAround relies on this.
    const bool longEnough = length == std::ssize(hand) || std::ssize(found) == wanted;
    return longEnough && checkLowerMaxCard(hand, chosen, found, topId) ? found : Indexes();
}

Indexes getDoiThongSmart(const CardIds& hand, const CardIds& selected, int pairs, int topId)
{
    const CardIds chosen = knownCards(selected);
    if (chosen.empty())
        return {};
    const int size = 2 * pairs;
    const Indexes found = pairUp(hand, chosen, straightAround(hand, chosen, topId), size);

    CardIds cards = chosen;
    for (const int index : found)
        cards.push_back(hand[index]);
    std::ranges::sort(cards);
    // pairUp can stop short or leave a selected card outside the run, so the combined cards are
    // counted and classified once more.
    const bool complete = std::ssize(cards) == size && !getDoiToCheckDoiThong(cards, size).empty();
    return complete && checkLowerMaxCard(hand, chosen, found, topId) ? found : Indexes();
}

} // namespace Z708::Core::TLMNRules
