// The pickers of BinhRule.h, and the arrangement that is built from them.

#include "games/rules/BinhRule.h"

namespace Z708::Core::BinhRule {
namespace {

using Picker = CardIds (*)(const CardIds&);

// Drops empty slots and hidden cards first, so that the pickers can take the strongest cards from
// the front.
CardIds descending(const CardIds& hand)
{
    return sortMaxMin(knownCards(hand));
}

CardIds firstCards(CardIds cards, std::size_t count)
{
    cards.resize(std::min(cards.size(), count));
    return cards;
}

// All or nothing: a hand with fewer pairs than asked for gives an empty list, which the callers
// read as "category not there".
CardIds highestPairs(const CardIds& hand, std::size_t pairs)
{
    const CardIds found = firstCards(sortMaxMin(getDoi(hand)), 2 * pairs);
    return found.size() == 2 * pairs ? found : CardIds();
}

/// Fills the chi up with the hand's highest singles, as far as they go.
CardIds withSingles(CardIds chi, const CardIds& hand)
{
    // The subtraction is unsigned, so chi may hold five cards at most. Singles have a value of
    // their own, so they never enlarge a pair or a three.
    appendCards(chi, firstCards(getDon(descending(hand)), kChiSize - chi.size()));
    return chi;
}

CardIds ifComplete(const CardIds& chi)
{
    return chi.size() == kChiSize ? chi : CardIds();
}

// Removes the whole group that shares the value, not just the one card.
CardIds withoutValueOf(const CardIds& cards, int id)
{
    return cardsWhere(cards, [id](int other) { return getCardValue(other) != getCardValue(id); });
}

/// The strongest pick among the suits; the lower suit on a tie.
CardIds bestOfSuits(const CardIds& hand, Picker pick)
{
    CardIds best;
    for (int suit = kSpades; suit <= kHearts; ++suit) {
        // The pickers passed in rely on this ascending order: getThung takes its cards from the
        // end.
        const CardIds candidate = pick(sortMinMax(getListCardByType(hand, suit)));
        // An empty candidate compares as 0 and so never replaces a found one. High card order also
        // suits straight flushes: A-2-3-4-5 beats a king-high one through its ace, and loses to
        // 10-J-Q-K-A at the king.
        if (best.empty() || compareMauThau(candidate, best) > 0)
            best = candidate;
    }
    return best;
}

CardIds bestChi(const CardIds& hand)
{
    // The order is the ranking, strongest category first, because the first picker that finds
    // something decides.
    for (const Picker pick : {getHighestThungPhaSanh, getHighestTuQuy, getHighestCulu, getHighestThung, getHighestSanh,
                              getHighestSamCo, getHighestThu, getHighestDzach, getHighestMauThau})
        if (CardIds chi = pick(hand); !chi.empty())
            return chi;
    // Reached when no category can be completed, for instance with a pair and fewer than three
    // singles; the cards then come in hand order.
    return firstCards(hand, kChiSize);
}

} // namespace

CardIds getThung(const CardIds& suit)
{
    // Without this test the iterator below would start before the beginning of a short list.
    if (suit.size() < kChiSize)
        return {};
    const CardIds highest(suit.end() - kChiSize, suit.end());
    return checkIsThung(highest) ? highest : CardIds();
}

CardIds getThungPhaSanh(const CardIds& suit)
{
    // The suit list has one suit, so any straight found in it is a straight flush. If there is
    // none, the result is empty whichever way the check goes.
    const CardIds straight = getHighestSanh(suit);
    return checkIsThungPhaSanh(straight) ? straight : CardIds();
}

CardIds getHighestThungPhaSanh(const CardIds& hand)
{
    return bestOfSuits(hand, getThungPhaSanh);
}

CardIds getHighestTuQuy(const CardIds& hand)
{
    const CardIds cards = descending(hand);
    CardIds chi = getBon(cards);
    if (chi.empty())
        return {};
    const CardIds singles = sortMinMax(getDon(cards));
    // Nines with K-K-5-5 left have no single, so a king is added; with a lone 3 in the hand the 3
    // goes instead and the pairs stay whole.
    appendCards(chi, firstCards(singles.empty() ? withoutValueOf(cards, chi.front()) : singles, 1));
    return chi;
}

CardIds getHighestCulu(const CardIds& hand)
{
    CardIds chi = getBa(descending(hand));
    // getDoi is ascending, so its first two cards are the lowest pair. It also lists two cards of
    // the chosen three, which must go first. K-K-K-5-5-5-9-9 gives K-K-K-5-5.
    if (!chi.empty())
        appendCards(chi, firstCards(withoutValueOf(getDoi(hand), chi.front()), 2));
    return ifComplete(chi);
}

CardIds getHighestThung(const CardIds& hand)
{
    return bestOfSuits(hand, getThung);
}

CardIds getHighestSanh(const CardIds& hand)
{
    CardIds values = descending(hand);
    const auto sameValue = [](int a, int b) { return getCardValue(a) == getCardValue(b); };
    // std::unique only drops neighbours, so it needs the sorting above; one card of each value
    // remains.
    values.erase(std::unique(values.begin(), values.end(), sameValue), values.end());
    if (values.size() < kChiSize)
        return {};

    if (CardIds top = firstCards(values, kChiSize); checkIsSanh10JQKA(top))
        return top;
    // The highest card is followed by the four lowest, read from the back: A-9-8-5-4-3-2 gives
    // A-2-3-4-5. This is tried before the windows because it outranks a straight such as
    // 9-8-7-6-5.
    CardIds aceLow{values.front()};
    aceLow.insert(aceLow.end(), values.rbegin(), values.rbegin() + (kChiSize - 1));
    if (checkIsSanh12345(aceLow))
        return aceLow;
    // Values fall from left to right, so the first window that fits is the highest.
    for (std::size_t start = 0; start + kChiSize <= values.size(); ++start)
        if (const CardSpan window = CardSpan(values).subspan(start, kChiSize); checkIsSanh(window))
            return CardIds(window.begin(), window.end());
    return {};
}

CardIds getHighestSamCo(const CardIds& hand)
{
    const CardIds three = getBa(descending(hand));
    return three.empty() ? three : withSingles(three, hand);
}

CardIds getHighestThu(const CardIds& hand)
{
    const CardIds pairs = highestPairs(hand, 2);
    return pairs.empty() ? pairs : withSingles(pairs, hand);
}

CardIds getHighestDzach(const CardIds& hand)
{
    const CardIds pair = highestPairs(hand, 1);
    return pair.empty() ? pair : ifComplete(withSingles(pair, hand));
}

CardIds getHighestMauThau(const CardIds& hand)
{
    return ifComplete(withSingles({}, hand));
}

CardIds autoBinh(CardIds hand)
{
    CardIds arranged;
    for (int chi = 1; chi <= 2; ++chi) {
        for (const int id : bestChi(hand)) {
            // The loop runs over the picker's own list, so cards can leave the hand meanwhile, and
            // the next round cannot pick them again.
            arranged.push_back(id);
            removeCard(hand, id);
        }
    }
    // Only the position divides the chis: if the second pick has four cards, the first leftover
    // completes chi 2.
    appendCards(arranged, hand);
    return arranged;
}

} // namespace Z708::Core::BinhRule
