/*
 * Judges and generates plays for two shedding card games, tienlen and samloc. The helpers at the
 * top build runs with the same number of copies of each rank, and each game uses them to sort
 * cards into a Shape. mayPlay compares that shape with the pile's and leaves what does not match
 * to the chops. instantWin tests a dealt hand, and Burden counts the costly cards in one. playsOf
 * works the other way round: it generates candidate sets and keeps those that the check handed to
 * it accepts. No state is held between calls.
 */
#include "sandbox/games/SheddingRules.h"

#include <algorithm>

namespace sandbox {
namespace {

bool isOneRank(Cards cards)
{
    // Cards are ordered by rank before suit, so equal ranks at both ends mean one rank throughout.
    return !cards.empty() && rankOf(cards.lowest()) == rankOf(cards.highest());
}

int topRank(Cards cards)
{
    return rankOf(cards.highest());
}

bool areTwos(Cards cards, int count)
{
    return cards.size() == count && cards.count(kTwo) == count;
}

bool isFour(Cards cards)
{
    return cards.size() == 4 && isOneRank(cards);
}

/// `copies` cards of each of `length` ranks from `from` up, twos left out; empty when the hand lacks any.
Cards runFrom(Cards hand, int from, int length, int copies)
{
    Cards run;
    for (int rank = from; rank < from + length; ++rank) {
        // The two is the highest rank, so a run can never go past the ace: three ranks from the
        // king up come back empty.
        if (rank >= kTwo || hand.count(rank) < copies)
            return {};
        run = run | hand.ofRank(rank).first(copies);
    }
    return run;
}

Cards lowestRun(Cards hand, int length, int copies)
{
    for (int from = 0; from < kTwo; ++from)
        if (const Cards run = runFrom(hand, from, length, copies); !run.empty())
            return run;
    return {};
}

/// The number of ranks, if the cards are nothing but `copies` of each of some consecutive ranks; else 0.
int runLength(Cards cards, int copies)
{
    const int length = cards.size() / copies;
    // A set is a run if rebuilding it from its lowest rank gives the same set. For 3-3-4-4-5-5
    // with two copies, 6 / 2 is 3 and the sets match. A seventh card still divides to 3, but six
    // cards are not seven, so the answer is 0.
    return !cards.empty() && runFrom(cards, rankOf(cards.lowest()), length, copies) == cards ? length : 0;
}

int pairsIn(Cards hand)
{
    return hand.ranksWith(2) + hand.ranksWith(4);
}

} // namespace

namespace tienlen {
namespace {

enum class Shape { None, OneRank, Straight, Pairs };

Shape shapeOf(Cards cards)
{
    if (isOneRank(cards))
        return Shape::OneRank;
    if (runLength(cards, 1) >= 3)
        return Shape::Straight;
    const int pairs = runLength(cards, 2);
    // Two or five pairs in a row come out as None and cannot be laid.
    return pairs == 3 || pairs == 4 ? Shape::Pairs : Shape::None;
}

bool chops(Cards cards, Cards pile)
{
    // Each flag includes the one before it, as a stronger bomb chops whatever a weaker one does.
    // On a pair of twos byThreePairs is false and byFour true, so three pairs fail there and a
    // four passes.
    const bool byThreePairs = areTwos(pile, 1);
    const bool byFour = byThreePairs || areTwos(pile, 2) || runLength(pile, 2) == 3;
    const bool byFourPairs = byFour || isFour(pile);
    const int pairs = runLength(cards, 2);
    return (pairs == 3 && byThreePairs) || (isFour(cards) && byFour) || (pairs == 4 && byFourPairs);
}

} // namespace

bool mayPlay(Cards cards, Cards pile)
{
    const Shape shape = shapeOf(cards);
    if (shape == Shape::None || pile.empty())
        return shape != Shape::None;
    // Both tests are needed: three and four pairs share a shape but not a size, a four and a
    // straight of four share a size but not a shape.
    if (cards.size() == pile.size() && shape == shapeOf(pile))
        return cards.highest() > pile.highest();
    return chops(cards, pile);
}

InstantWin instantWin(Cards hand, bool openingMatch)
{
    // The first match is the answer where a hand meets several. This one asks for the twelve ranks
    // from three to ace; the thirteenth card may be anything.
    if (!runFrom(hand, kThree, kTwo, 1).empty())
        return InstantWin::Dragon;
    if (hand.count(kTwo) == 4)
        return InstantWin::FourTwos;
    if (!lowestRun(hand, 5, 2).empty())
        return InstantWin::FivePairsInRun;
    if (pairsIn(hand) == 6)
        return InstantWin::SixPairs;
    if (!openingMatch || !hand.contains(Cards::of(kThreeOfSpades)))
        return InstantWin::None;
    if (hand.count(kThree) == 4)
        return InstantWin::FourThrees;
    // Must come before the test for three pairs, which these hands would pass as well.
    if (!runFrom(hand, kThree, 4, 2).empty())
        return InstantWin::FourPairsFromSpade;
    return runFrom(hand, kThree, 3, 2).empty() ? InstantWin::None : InstantWin::ThreePairsFromSpade;
}

Burden Burden::of(Cards cards)
{
    const Cards twos = cards.ofRank(kTwo);
    Burden burden{.blackTwos = (twos - Cards::reds()).size(), .redTwos = (twos & Cards::reds()).size()};
    cards = cards - twos;
    // Each card counts once, in the dearest combination that holds it.
    const auto takeAll = [&cards](int length, int copies) {
        int taken = 0;
        for (Cards run; !(run = lowestRun(cards, length, copies)).empty(); ++taken)
            cards = cards - run;
        return taken;
    };
    // Each call works on what the one before it left, from five bets down to three. In
    // 3-3-3-3-4-4-5-5-6-6 the four pairs use up two threes, so no four remains and the burden is
    // one fourPairs.
    burden.fourPairs = takeAll(4, 2);
    burden.fours = takeAll(1, 4);
    burden.threePairs = takeAll(3, 2);
    return burden;
}

} // namespace tienlen

namespace samloc {
namespace {

enum class Shape { None, OneRank, Straight, AceLow, TwoFours };

Shape shapeOf(Cards cards)
{
    const int size = cards.size();
    if (isOneRank(cards))
        return Shape::OneRank;
    if (size == 8 && cards.ranksWith(4) == 2)
        return Shape::TwoFours;
    if (size < 3 || size > 10)
        return Shape::None;
    if (runLength(cards, 1) == size)
        return Shape::Straight;
    if (cards.count(kTwo) != 1)
        return Shape::None;
    // One two and size - 1 ranks from the three up account for all the cards: 2-3-4-5 has size 4
    // and needs 3, 4 and 5.
    if (size != 6 && !runFrom(cards, kThree, size - 1, 1).empty())
        return Shape::Straight;
    const bool aceLow = size <= 4 && cards.count(kAce) == 1 && !runFrom(cards, kThree, size - 2, 1).empty();
    return aceLow ? Shape::AceLow : Shape::None;
}

/// Outside sets of one rank, a two makes its combination the weakest of its kind.
int heightOf(Cards cards)
{
    // -1 lies below every rank, so 2-3-4 loses to 3-4-5, and two straights with a two cannot beat
    // each other.
    return cards.count(kTwo) > 0 && !isOneRank(cards) ? -1 : topRank(cards);
}

} // namespace

bool mayPlay(Cards cards, Cards pile)
{
    const Shape shape = shapeOf(cards);
    if (shape == Shape::None || pile.empty())
        return shape != Shape::None;
    if (cards.size() != pile.size())
        return (isFour(cards) && areTwos(pile, 1)) ||
               (shape == Shape::TwoFours && (areTwos(pile, 1) || areTwos(pile, 2)));
    // The client offers any straight on A-2-3, but on A-2-3-4 only another A-2-3-4.
    if (shapeOf(pile) == Shape::AceLow)
        return shape == (pile.size() == 3 ? Shape::Straight : Shape::AceLow);
    return shape == shapeOf(pile) && heightOf(cards) > heightOf(pile);
}

InstantWin instantWin(Cards hand, bool richOrPoor)
{
    if (hand.size() != 10)
        return InstantWin::None;
    // From here the tests go from the strongest win to the weakest, so the best one is returned.
    if (shapeOf(hand) == Shape::Straight)
        return InstantWin::Dragon;
    if (hand.count(kTwo) == 4)
        return InstantWin::FourTwos;
    if (Cards::reds().contains(hand) || (hand & Cards::reds()).empty())
        return InstantWin::OneColour;
    if (hand.ranksWith(3) == 3)
        return InstantWin::ThreeTriples;
    if (pairsIn(hand) == 5)
        return InstantWin::FivePairs;
    const bool extreme = topRank(hand) < kNine || rankOf(hand.lowest()) >= kJack;
    return richOrPoor && extreme ? InstantWin::RichOrPoor : InstantWin::None;
}

} // namespace samloc

std::vector<Cards> playsOf(Cards hand, Cards pile, PlayCheck mayPlay)
{
    std::vector<Cards> plays;
    const auto offer = [&](Cards cards) {
        if (mayPlay(cards, pile) && std::ranges::find(plays, cards) == plays.end())
            plays.push_back(cards);
    };
    Cards fours;
    for (int from = 0; from < kRanks; ++from) {
        // The first four is offered alone and the second joined with it, the one way to get two
        // fours whose ranks are not neighbours.
        if (hand.count(from) == 4)
            offer(fours = fours | hand.ofRank(from));
        for (int copies = 1; copies <= hand.count(from); ++copies) {
            Cards below;
            // Ranks wrap round, for the straights that start with an ace or a two.
            for (int step = 0; step < kRanks && hand.count((from + step) % kRanks) >= copies; ++step) {
                const Cards top = hand.ofRank((from + step) % kRanks);
                // Suits vary just in the rank added last; the others give their lowest cards. With
                // three cards there and two copies, the choices are first with second and second
                // with third.
                for (int skipped = 0; skipped + copies <= top.size(); ++skipped)
                    offer(below | (top - top.first(skipped)).first(copies));
                below = below | top.first(copies);
            }
        }
    }
    return plays;
}

} // namespace sandbox
