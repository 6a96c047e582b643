/*
 * Searches hands for melds by trying out sets of card ids. Both searches get their melds from
 * meldsWithLowest, which fixes the lowest card so that no meld or arrangement comes up twice:
 * search tries that card in each of its melds and then loose, while allMelds drops it and goes on
 * with the next. Nothing is kept between calls; search hands one partial arrangement down and
 * undoes its changes on the way back.
 */
#include "sandbox/games/PhomRules.h"

#include "sandbox/support/Strings.h"

#include <stdexcept>

namespace sandbox::phom {
namespace {

constexpr const char* kRankNames[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

// Card 38 is "10d": rank 38 / 4 = 9, suit 38 % 4 = 2.
std::string nameOf(int card)
{
    return std::string(kRankNames[rankOf(card)]) + "scdh"[card % 4];
}

int suitOf(int card)
{
    return card % 4;
}

// A step of 4 between ids means the next rank in the same suit. Fewer than two cards pass, so
// callers check the size themselves.
bool isRun(Cards cards)
{
    const std::vector<int> ids = cards.ids();
    for (std::size_t i = 1; i < ids.size(); ++i)
        if (ids[i] != ids[i - 1] + 4)
            return false;
    return true;
}

/// Every meld among the cards that holds their lowest card.
std::vector<Cards> meldsWithLowest(Cards cards)
{
    std::vector<Cards> melds;
    const int low = cards.lowest();
    const Cards sameRank = cards.ofRank(rankOf(low)) - Cards::of(low);
    // At most three cards. With all four sevens the masks run from 0 to 7, and 3, 5, 6 and 7 give
    // sets.
    const std::vector<int> others = sameRank.ids();
    // Sets: the lowest card with two or three of the others.
    for (unsigned mask = 0; mask < 1U << others.size(); ++mask) {
        Cards set = Cards::of(low);
        for (std::size_t i = 0; i < others.size(); ++i)
            if (mask & 1U << i)
                set = set | Cards::of(others[i]);
        if (set.size() >= 3)
            melds.push_back(set);
    }
    // Runs upwards from the lowest card, every length from three.
    Cards run = Cards::of(low);
    for (int next = low + 4; next < kPackSize && cards.contains(Cards::of(next)); next += 4) {
        run = run | Cards::of(next);
        if (run.size() >= 3)
            melds.push_back(run);
    }
    return melds;
}

// The lowest card is either the lowest of some meld or loose, so trying both covers every
// arrangement. Each call takes at least one card from `rest`, which ends the recursion.
void search(Cards rest, Arrangement& partial, Arrangement& best)
{
    if (rest.empty()) {
        if (partial.isBetterThan(best))
            best = partial;
        return;
    }
    const int low = rest.lowest();
    for (const Cards meld : meldsWithLowest(rest)) {
        partial.melds.push_back(meld);
        search(rest - meld, partial, best);
        partial.melds.pop_back();
    }
    const Cards before = partial.loose;
    partial.loose = partial.loose | Cards::of(low);
    search(rest - Cards::of(low), partial, best);
    partial.loose = before;
}

} // namespace

Cards parse(std::string_view text)
{
    std::vector<int> ids;
    for (const std::string& name : words(text, ' ')) {
        int card = 0;
        // An unknown name ends at kPackSize, one past the last id, and is left to fromIds.
        while (card < kPackSize && nameOf(card) != name)
            ++card;
        ids.push_back(card);
    }
    const auto cards = Cards::fromIds(ids);
    if (!cards)
        throw std::invalid_argument("not a set of Phom cards: " + std::string(text));
    return *cards;
}

std::string names(Cards cards)
{
    std::string text;
    for (const int card : cards.ids())
        text += (text.empty() ? "" : " ") + nameOf(card);
    return text;
}

bool isMeld(Cards cards)
{
    if (cards.size() < 3)
        return false;
    const int low = cards.lowest();
    if (cards.ofRank(rankOf(low)) == cards)
        return true;
    for (const int card : cards.ids())
        if (suitOf(card) != suitOf(low))
            return false;
    return isRun(cards);
}

int points(Cards cards)
{
    int sum = 0;
    for (const int card : cards.ids())
        sum += rankOf(card) + 1;
    return sum;
}

bool Arrangement::isBetterThan(const Arrangement& other) const
{
    const int mine = points(loose), theirs = points(other.loose);
    if (mine != theirs)
        return mine < theirs;
    // A loose king (13) beats a loose six and seven (6 + 7 = 13).
    return loose.size() < other.loose.size();
}

Arrangement arrange(Cards cards)
{
    Arrangement partial;
    Arrangement best{.loose = cards};
    search(cards, partial, best);
    return best;
}

std::vector<Cards> allMelds(Cards cards)
{
    std::vector<Cards> melds;
    for (Cards rest = cards; !rest.empty(); rest = rest - Cards::of(rest.lowest()))
        for (const Cards meld : meldsWithLowest(rest))
            melds.push_back(meld);
    return melds;
}

Cards joinersOf(Cards meld, Cards hand, int keep)
{
    Cards joined;
    // Passes repeat because one card can open the way for a lower one: 5-6-7 refuses the 3 at
    // first, takes the 4, and takes the 3 in the next pass.
    for (bool grew = true; grew;) {
        grew = false;
        for (const int card : hand.ids()) {
            const Cards one = Cards::of(card);
            if (hand.size() - joined.size() <= keep)
                return joined;
            if (!joined.contains(one) && isMeld(meld | joined | one)) {
                joined = joined | one;
                grew = true;
            }
        }
    }
    return joined;
}

} // namespace sandbox::phom
