/*
 * Decides which cards match, when a hand is complete and what a win is worth, by arithmetic on
 * card ids and without any game state. isChan() and isCa() rest on face, suit and number; isPair()
 * joins them, and the search behind isWinning() and the choice in partnerOf() are built on these.
 * declarationsOf() turns a finished Win into ids that pointsOf() prices.
 */
#include "sandbox/games/ChanRules.h"

#include <algorithm>

namespace sandbox::chan {
namespace {

constexpr int kFirstChi = 32, kFirstVann = 36, kFirstSach = 68;

// Declarations that the sandbox knows, by the client's ids.
constexpr int kPlain = 1, kFirstCardWin = 3, kChi = 6, kTom = 9, kLeo = 13, kAllChan = 20, kBachThu = 27;

bool holdsFaces(const std::vector<int>& cards, std::initializer_list<int> faces)
{
    return std::ranges::all_of(faces, [&](int face) { return std::ranges::count(cards, face, faceOf) > 0; });
}

/// Takes pairs and sets out of the sorted cards, from the first.
bool splits(std::vector<int>& cards)
{
    if (cards.empty())
        return true;
    const int first = cards.front();
    // The first card must belong to some group, so trying each partner and then each set size
    // covers every split. A choice that leaves the rest unsplittable is undone by moving on to the
    // next.
    for (std::size_t i = 1; i < cards.size(); ++i) {
        if (!isPair(first, cards[i]))
            continue;
        std::vector<int> rest = cards;
        // The later card goes first; erasing the front would shift index i.
        rest.erase(rest.begin() + static_cast<long>(i));
        rest.erase(rest.begin());
        if (splits(rest))
            return true;
    }
    for (const int size : {3, 4}) {
        std::vector<int> rest;
        int taken = 0;
        // Moves up to `size` cards of the first card's face aside and keeps the others. With fewer
        // than `size` of them, taken falls short and the attempt fails.
        for (const int card : cards)
            (taken < size && faceOf(card) == faceOf(first)) ? ++taken : (rest.push_back(card), 0);
        if (taken == size && splits(rest))
            return true;
    }
    return false;
}

} // namespace

bool holds(const std::vector<int>& cards, int card)
{
    return std::ranges::count(cards, card) > 0;
}

bool take(std::vector<int>& cards, int card)
{
    const auto found = std::ranges::find(cards, card);
    if (found == cards.end())
        return false;
    cards.erase(found);
    return true;
}

Suit suitOf(int card)
{
    if (card < kFirstChi)
        return Van;
    if (card < kFirstVann)
        return ChiChi;
    return card < kFirstSach ? Vann : Sach;
}

// 56 is a văn: (56 - 36) / 4 + 2 = 7. 92 is a sách: (92 - 68) / 4 + 2 = 8.
int numberOf(int card)
{
    switch (suitOf(card)) {
    case ChiChi: return 1;
    case Van: return card / 4 + 2;
    case Vann: return (card - kFirstVann) / 4 + 2;
    case Sach: return (card - kFirstSach) / 4 + 2;
    }
    return 0;
}

bool isChan(int a, int b)
{
    return faceOf(a) == faceOf(b);
}

// A chi chi never forms a cạ, as no other suit has the number 1.
bool isCa(int a, int b)
{
    return numberOf(a) == numberOf(b) && suitOf(a) != suitOf(b);
}

bool isPair(int a, int b)
{
    return isChan(a, b) || isCa(a, b);
}

bool isWinning(std::vector<int> cards)
{
    // A single card can form no group; larger odd counts may still split with a set of three.
    if (cards.size() % 2 == 1 && cards.size() < 3)
        return false;
    std::ranges::sort(cards);
    return splits(cards);
}

std::vector<int> chiuCards(const std::vector<int>& hand, int card)
{
    std::vector<int> same;
    std::ranges::copy_if(hand, std::back_inserter(same), [&](int own) { return isChan(own, card); });
    if (same.size() != 3)
        same.clear();
    return same;
}

int partnerOf(const std::vector<int>& hand, int card)
{
    if (const auto chan = std::ranges::find_if(hand, [&](int own) { return isChan(own, card); }); chan != hand.end())
        return *chan;
    const auto ca = std::ranges::find_if(hand, [&](int own) { return isCa(own, card); });
    return ca == hand.end() ? -1 : *ca;
}

// The plain win is always present, which declare() relies on for an empty or timed-out
// declaration.
std::vector<int> declarationsOf(const Win& win)
{
    std::vector<int> ids{kPlain};
    if (win.firstCard)
        ids.push_back(kFirstCardWin);
    if (win.drawnByWinner)
        ids.push_back(kChi);
    // Tôm: the 3 vạn, the 7 văn and the 3 sách; lèo: the 9 vạn, the chi chi and the 8 sách.
    if (holdsFaces(win.cards, {faceOf(4), faceOf(56), faceOf(72)}))
        ids.push_back(kTom);
    if (holdsFaces(win.cards, {faceOf(28), faceOf(32), faceOf(92)}))
        ids.push_back(kLeo);
    if (win.allChan)
        ids.push_back(kAllChan);
    if (win.partner >= 0 && isChan(win.card, win.partner))
        ids.push_back(kBachThu);
    return ids;
}

// The ids that declarationsOf() grants beyond the three named here are worth 2 each: a plain win
// with ids 6 and 27 makes 1 + 2 + 2 = 5.
int pointsOf(int declaration)
{
    switch (declaration) {
    case kPlain: return 1;
    case kFirstCardWin:
    case kAllChan: return 4;
    default: return 2;
    }
}

} // namespace sandbox::chan
