/*
 * Derives a card's number and suit from its id by arithmetic and groups a hand on that basis. Ids
 * lie in one block per suit, with the copies of a face next to each other, and the comparisons go
 * through checkNum() and checkType(). sortCard() is the main path: it takes sets, then pairs, then
 * ca out of the same shrinking hand, so each step sees just what the earlier ones left. The
 * layDanhSach functions change the hand passed to them, while the check and exist functions leave
 * theirs untouched.
 */
#include "games/rules/LogicGameChan.h"

#include <array>

namespace Z708::Core::LogicGameChan {
namespace {

constexpr int kCopies = 4;
constexpr int kFirstChiChi = 32;
constexpr int kFirstVann = 36;
constexpr int kFirstSach = 68;
constexpr int kLowestNumber = 2;
constexpr int kLowestRedNumber = 8;
constexpr int kNoNumber = 10;

/// One copy of each face.
using Faces = std::array<int, 3>;
// Any copy can stand for its face, as ids are compared by number and suit: 28 is kVan 9, 32 the
// chi chi and 92 kSach 8.
constexpr Faces kLeo = {28, kFirstChiChi, 92};
constexpr Faces kTom = {4, 56, 72};

bool isIdentical(int a, int b)
{
    return checkNum(a) == checkNum(b) && checkType(a) == checkType(b);
}

bool isCa(int a, int b)
{
    return checkNum(a) == checkNum(b) && checkType(a) != checkType(b);
}

bool clashes(int a, int b)
{
    return checkNum(a) != checkNum(b) && checkType(a) == checkType(b);
}

bool isInSomeGroup(const Groups& groups, int id)
{
    return std::ranges::any_of(groups, [id](const CardIds& group) { return checkExist(group, id); });
}

bool completes(const Faces& faces, CardIds hand, int id)
{
    hand.push_back(id);
    // The new card must itself be one of the three faces; otherwise a hand that already holds them
    // all would answer true for any card.
    return std::ranges::any_of(faces, [id](int face) { return isIdentical(face, id); }) &&
           std::ranges::none_of(faces, [&](int face) { return getListCHIU(hand, face).empty(); });
}

/// Each card not yet grouped starts a group of at most `maxSize`, which the later cards that match it join.
/// The groups that count leave the hand.
template <class Counts>
Groups extract(CardIds& hand, bool (*matches)(int, int), std::size_t maxSize, Counts counts)
{
    Groups groups;
    // The scan works on a copy, so cards can leave `hand` meanwhile. Each round takes at least the
    // front card out of `rest`, which ends the loop.
    for (CardIds rest = hand; !rest.empty();) {
        CardIds group{rest.front()};
        for (std::size_t i = 1; i < rest.size() && group.size() < maxSize; ++i)
            if (matches(group.front(), rest[i]))
                group.push_back(rest[i]);
        for (const int id : group)
            removeCard(rest, id);
        // A group that does not count is gone from `rest` but stays in `hand`, where the next
        // extraction can use it: two identical cards are no set here and become a pair later.
        if (group.size() < 2 || !counts(group))
            continue;
        for (const int id : group)
            removeCard(hand, id);
        groups.push_back(group);
    }
    return groups;
}

bool always(const CardIds&)
{
    return true;
}

void splitThrees(Groups& sets, CardIds& loose, Groups& chans, Groups& cas)
{
    // Runs backwards because erasing shifts just the groups already visited. A set of three gives
    // one card to a loose card of the same number and keeps the other two as a pair: 0, 1, 2 with
    // a loose 36 becomes the ca {0, 36} and the pair {1, 2}. Sets of four stay whole.
    for (auto i = std::ssize(sets) - 1; i >= 0; --i) {
        const CardIds set = sets[i];
        const auto partner = std::ranges::find_if(loose, [&](int id) { return isCa(set.front(), id); });
        if (set.size() != 3 || partner == loose.end())
            continue;
        cas.push_back({set[0], *partner});
        chans.push_back({set[1], set[2]});
        loose.erase(partner);
        sets.erase(sets.begin() + i);
    }
}

/// Ascending by number, the groups of one number reversed. The groups of chi chi go to `chiSets` instead.
Groups sortChan(Groups groups, Groups& chiSets)
{
    std::ranges::reverse(groups);
    // The sort has to be stable, or the reversed order within one number would be lost.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const CardIds& a, const CardIds& b) { return checkNum(a.front()) < checkNum(b.front()); });
    Groups others;
    for (const CardIds& group : groups)
        (checkType(group.front()) == kChiChi ? chiSets : others).push_back(group);
    return others;
}

void sortCa(const Groups& cas, SortedHand& sorted)
{
    for (const CardIds& ca : cas)
        (ca.size() == 2 ? sorted.caPairs : sorted.caTriples).push_back(ca);
}

} // namespace

int checkNum(int id)
{
    // This must come before the switch, because checkType() puts negative ids in kVan, and -1
    // would then count as number 2.
    if (id < 0 || id >= kCardCount)
        return kNoNumber;
    switch (checkType(id)) {
    case kChiChi: return 1;
    // Id 56 is 20 past the start of its block, so its number is 20 / 4 + 2 = 7.
    case kVann: return (id - kFirstVann) / kCopies + kLowestNumber;
    case kSach: return (id - kFirstSach) / kCopies + kLowestNumber;
    default: return id / kCopies + kLowestNumber;
    }
}

Suit checkType(int id)
{
    if (id < kFirstChiChi)
        return kVan;
    if (id < kFirstVann)
        return kChiChi;
    if (id < kFirstSach)
        return kVann;
    return id < kCardCount ? kSach : kNoSuit;
}

bool checkBR(int id)
{
    const Suit suit = checkType(id);
    // kNoNumber is larger than kLowestRedNumber and has to be excluded explicitly. The result is
    // false for the chi chi and for 8 and 9 of kVan and kSach, and true for kVann 8 and 9.
    const bool high = checkNum(id) >= kLowestRedNumber && checkNum(id) != kNoNumber;
    return suit != kChiChi && !(high && (suit == kVan || suit == kSach));
}

Combination check_Ca_Chan_Chiu(const CardIds& cards)
{
    switch (cards.size()) {
    case 2:
        if (isIdentical(cards[0], cards[1]))
            return kChan;
        return isCa(cards[0], cards[1]) ? kCa : kNoCombination;
    case 3:
        if (clashes(cards[0], cards[1]) || clashes(cards[0], cards[2]) || clashes(cards[1], cards[2]))
            return kNoCombination;
        return kThreeCardSet;
    // The list includes the front card itself, so four entries mean that all the cards are
    // identical.
    case kCopies: return getListCHIU(cards, cards.front()).size() == kCopies ? kChiu : kNoCombination;
    default: return kNoCombination;
    }
}

bool check_Ca_Chan_Chiu(CardIds cards, int id)
{
    cards.push_back(id);
    return check_Ca_Chan_Chiu(cards) != kNoCombination;
}

Combination check1Card_is_CA_CHAN_CHIU(const Groups& cas, const Groups& chans, int id)
{
    // A card found in both lists is reported as ca.
    if (isInSomeGroup(cas, id))
        return kCa;
    return isInSomeGroup(chans, id) ? kChan : kUngrouped;
}

CardIds getListCHIU(const CardIds& hand, int id)
{
    return cardsWhere(hand, [id](int other) { return isIdentical(id, other); });
}

bool checkU(const CardIds& cards)
{
    // The count includes the card itself, so more than 1 means a partner of the same number,
    // whatever its suit: 0 and 36 pass together. An empty hand passes too.
    return std::ranges::all_of(cards, [&](int id) { return std::ranges::count(cards, checkNum(id), checkNum) > 1; });
}

bool existLEO(const CardIds& hand, int id)
{
    return completes(kLeo, hand, id);
}

bool existTOM(const CardIds& hand, int id)
{
    return completes(kTom, hand, id);
}

Groups layDanhSachLaBaiGiongNhau(CardIds& hand)
{
    // The hand's size as the limit means no limit. Chi chi already count from two cards, other
    // faces from three.
    return extract(hand, isIdentical, hand.size(),
                   [](const CardIds& group) { return group.size() > 2 || checkType(group.front()) == kChiChi; });
}

Groups layDanhSachCacChan(CardIds& hand)
{
    // With a limit of 2, four identical cards make two pairs when this is called on a full hand.
    return extract(hand, isIdentical, 2, always);
}

Groups layDanhSachCacCa(CardIds& hand)
{
    return extract(hand, isCa, hand.size(), always);
}

SortedHand sortCard(CardIds hand)
{
    // Without repeated ids no group outgrows its kind, and no card is laid out twice.
    std::ranges::sort(hand);
    hand.erase(std::unique(hand.begin(), hand.end()), hand.end());

    Groups sets = layDanhSachLaBaiGiongNhau(hand);
    Groups chans = layDanhSachCacChan(hand);
    // Sets and pairs have left by now, so at most one card of each face remains and a ca holds two
    // or three cards of different suits. splitThrees() comes last because it may use just the
    // cards that found no ca.
    Groups cas = layDanhSachCacCa(hand);
    splitThrees(sets, hand, chans, cas);

    SortedHand sorted;
    sorted.sets = sortChan(sets, sorted.chiSets);
    sorted.chanPairs = sortChan(chans, sorted.chiSets);
    sortCa(cas, sorted);
    sorted.loose = hand;

    const Groups highestSetFirst(sorted.sets.rbegin(), sorted.sets.rend());
    // `order` is the whole hand laid out in one row. The sets were sorted ascending and are
    // reversed for it, while the other groups keep their order and the loose cards close the row.
    for (const Groups& groups : {highestSetFirst, sorted.chiSets, sorted.chanPairs, sorted.caTriples, sorted.caPairs})
        for (const CardIds& group : groups)
            appendCards(sorted.order, group);
    appendCards(sorted.order, sorted.loose);
    return sorted;
}

} // namespace Z708::Core::LogicGameChan
