/*
 * Checks the rules of Phom, where a group is either cards of one rank or a run within one suit,
 * three cards at least. checkPhom judges a finished group, checkIsPhom finds partners for a single
 * card, and getPhom proposes what to lay down from a hand and two further lists. checkPhomLong
 * tells whether two proposals share a card.
 */
#include "games/rules/LogicGamePhom.h"

#include "games/rules/CardText.h"

#include <gtest/gtest.h>

#include <limits>

namespace Z708::Core {
namespace {

namespace Phom = LogicGamePhom;

// The ace comes first here, so "As" is id 0 and "Kh" is 51.
CardIds cards(std::string_view text)
{
    return parseCards(text, "A23456789TJQK");
}

TEST(PhomRules, ReadsRanksAceLow)
{
    EXPECT_EQ(Phom::numberCard(cards("Ah")[0]), 1);
    EXPECT_EQ(Phom::numberCard(cards("Ks")[0]), 13);
    EXPECT_EQ(Phom::numberCard(52), Phom::kNoRank) << "the face-down card";
    EXPECT_EQ(Phom::typeCard(cards("7d")[0]), 2);
}

TEST(PhomRules, KnowsAPhom)
{
    // An extra of -1 means that there is none. 43 is 10 * 4 + 3, the jack of hearts, and completes
    // the run, while 53 is no card.
    const struct {
        const char* cards;
        int extra;
        bool phom;
    } cases[] = {
        {"As 2s 3s", -1, true},    {"Qs Ks As", -1, false}, // the ace is low only
        {"5s 5c 5d 5h", -1, true}, {"5s 5c", -1, false},    {"4s 5c 6d", -1, false},
        {"2c 2d 2h", -1, true},    {"9h Th", 43, true}, // the extra card, Jh
        {"9h Th Qh", -1, false},   {"2c 2d", 53, false},
    };
    for (const auto& [text, extra, phom] : cases)
        EXPECT_EQ(Phom::checkPhom(cards(text), extra), phom) << text << " + " << extra;
    EXPECT_FALSE(Phom::checkPhom({52, 53, 54}, -1)) << "ids outside the pack are no set";
    // In steps of four these ids look like a run, but -4 lies below the first card.
    EXPECT_FALSE(Phom::checkPhom({-4, 0, 4}, -1));
}

TEST(PhomRules, FindsTheCardsThatMakeAPhomWithACard)
{
    // Run neighbours are listed from the card outwards, so 4s comes before 3s. A single card of
    // the same rank is not enough and is left out.
    const struct {
        const char* card;
        const char* list;
        const char* found;
    } cases[] = {
        {"5s", "6s 7s 5c 5d", "6s 7s 5c 5d"}, // run neighbours first, then the rank
        {"5s", "3s 4s", "4s 3s"},
        {"5s", "4s 6s", "4s 6s"},
        {"5s", "5c 9d", ""},
        {"Ks", "As Qs Jh", ""}, // nothing wraps round the king
        {"As", "2s 3s Ac Ad Ah", "2s 3s Ac Ad Ah"},
    };
    for (const auto& [card, list, found] : cases)
        EXPECT_EQ(Phom::checkIsPhom(cards(card)[0], cards(list)), cards(found)) << card << " with " << list;
    // At the ends of the int range, even stepping to a neighbouring card would overflow.
    for (const int spoiled : {-1, 52, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
        EXPECT_TRUE(Phom::checkIsPhom(spoiled, cards("5s 6s 7s 5c 5d")).empty()) << spoiled;
}

TEST(PhomRules, ProposesWhatToLayDown)
{
    // Cards of the hand that extend an extra list follow it: 4s joins the run 2s 3s As, and Jc the
    // three jacks. With no hand, the two lists may still form a group together, as 2s 3s and As
    // do. A card used by both a set and a run is listed once.
    const struct {
        const char* hand;
        const char* extraA;
        const char* extraB;
        const char* proposed;
    } cases[] = {
        {"Kh 2s 9d Jc", "", "", ""},
        {"5s 6s 7s 9c 9d 9h 2c", "", "", "9c 9d 9h 5s 6s 7s"}, // the set first
        {"7s 7c 7d 8s 9s", "", "", "7s 7c 7d 8s 9s"},          // sharing the seven
        {"Qd 5h", "4h 4c 4d", "", "4h 4c 4d"},
        {"4s Jc", "2s 3s As", "Jh Jd Js", "2s 3s As 4s Jh Jd Js Jc"},
        {"", "2s 3s", "As", "2s 3s As"},
        {"", "2s", "As", ""},
    };
    for (const auto& [hand, extraA, extraB, proposed] : cases)
        EXPECT_EQ(Phom::getPhom(cards(hand), cards(extraA), cards(extraB)), cards(proposed)) << hand;
}

TEST(PhomRules, TellsOverlappingProposals)
{
    EXPECT_TRUE(Phom::checkPhomLong(cards("As 2s 3s"), cards("3s 3c 3d")));
    EXPECT_FALSE(Phom::checkPhomLong(cards("As 2s 3s"), cards("4s 4c 4d")));
    EXPECT_FALSE(Phom::checkPhomLong({}, cards("4s")));
}

} // namespace
} // namespace Z708::Core
