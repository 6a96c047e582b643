/*
 * Classifies cards by arithmetic on their ids: the quotient by the suit count gives the rank and
 * the remainder the suit, so the next rank of a suit lies four ids higher. checkPhom joins
 * checkIsSanh and check3or4 and adds the minimum of three cards, which neither asks for itself.
 * getPhom builds candidates and lets checkPhom accept them. Nothing is kept between calls.
 */
#include "games/rules/LogicGamePhom.h"

namespace Z708::Core::LogicGamePhom {
namespace {

void addOnce(CardIds& to, int card)
{
    if (!checkExist(to, card))
        to.push_back(card);
}

void addOnce(CardIds& to, const CardIds& cards)
{
    for (const int card : cards)
        addOnce(to, card);
}

/// Whether the list holds `a` and `b`, and they run with `card`.
bool runsWith(const CardIds& cards, int card, int a, int b)
{
    return checkExist(cards, a) && checkExist(cards, b) && checkIsSanh({card, a, b});
}

} // namespace

int numberCard(int id)
{
    return id / kSuitCount > 12 ? kNoRank : id / kSuitCount + 1;
}

int typeCard(int id)
{
    return id % kSuitCount;
}

bool check3or4(const CardIds& cards)
{
    for (std::size_t i = 1; i < cards.size(); ++i)
        if (numberCard(cards[i]) != numberCard(cards[i - 1]))
            return false;
    return true;
}

// Ids of one suit sort into rank order: 12, 4, 8 becomes 4, 8, 12, which are ranks 2, 3, 4. The
// same card twice fails, as its rank does not rise.
bool checkIsSanh(CardIds cards)
{
    std::ranges::sort(cards, wayToSort);
    for (std::size_t i = 1; i < cards.size(); ++i)
        if (typeCard(cards[i]) != typeCard(cards[0]) || numberCard(cards[i]) != numberCard(cards[i - 1]) + 1)
            return false;
    return true;
}

bool checkPhom(CardIds cards, int extra)
{
    if (extra != -1)
        cards.push_back(extra);
    // Without the id test, three ids above 51 would share kNoRank and pass as a set.
    if (cards.size() < 3 || !std::ranges::all_of(cards, isCardId))
        return false;
    return checkIsSanh(cards) || check3or4(cards);
}

CardIds checkIsPhom(int card, const CardIds& cards)
{
    CardIds found;
    // A card the server spoiled makes no phom, and its neighbours would lie outside the pack's numbers.
    if (!isCardId(card))
        return found;
    // The card is tried as the lowest, the highest and the middle of three. Overlaps merge: for
    // card 8 and the list 0, 4, 12, 16, all four come back once.
    if (runsWith(cards, card, card + 4, card + 8))
        addOnce(found, {card + 4, card + 8});
    if (runsWith(cards, card, card - 4, card - 8))
        addOnce(found, {card - 4, card - 8});
    if (runsWith(cards, card, card - 4, card + 4))
        addOnce(found, {card - 4, card + 4});
    const CardIds sameRank = cardsWhere(
        cards, [&](int other) { return numberCard(other) == numberCard(card) && !checkExist(found, other); });
    if (sameRank.size() >= 2)
        addOnce(found, sameRank);
    return found;
}

CardIds getPhom(CardIds hand, const CardIds& extraA, const CardIds& extraB)
{
    std::ranges::sort(hand, wayToSort);
    CardIds set, run;
    for (std::size_t i = 0; i + 1 < hand.size() && !checkPhom(set, -1); ++i) {
        set = {hand[i]};
        for (std::size_t j = i + 1; j < hand.size(); ++j)
            if (numberCard(hand[j]) == numberCard(hand[i]))
                set.push_back(hand[j]);
    }
    // Since the hand is sorted, one pass from each start follows its suit upwards: from 0, the
    // hand 0, 4, 5, 8 gives 0, 4, 8. The last attempt may fall short, so the run is tested again
    // below.
    for (std::size_t i = 0; i + 1 < hand.size() && !checkPhom(run, -1); ++i) {
        run = {hand[i]};
        for (std::size_t j = i + 1; j < hand.size(); ++j)
            if (typeCard(hand[j]) == typeCard(hand[i]) && numberCard(hand[j]) == numberCard(run.back()) + 1)
                run.push_back(hand[j]);
    }
    const auto withJoiners = [&hand](CardIds extra) {
        // Each hand card is tested against the list as it came, not as it grows: 4, 8, 12 takes 16
        // but not 20.
        const CardIds base = extra;
        for (const int card : hand)
            if (checkPhom(base, card))
                extra.push_back(card);
        return extra;
    };

    CardIds result;
    if (checkPhom(set, -1))
        addOnce(result, set);
    if (checkPhom(run, -1))
        addOnce(result, run);
    addOnce(result, withJoiners(extraA));
    addOnce(result, withJoiners(extraB));
    return result.size() < 3 ? CardIds() : result;
}

bool checkPhomLong(const CardIds& a, const CardIds& b)
{
    return !a.empty() && !b.empty() && std::ranges::find_first_of(a, b) != a.end();
}

} // namespace Z708::Core::LogicGamePhom
