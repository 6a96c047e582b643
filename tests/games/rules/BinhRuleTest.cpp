/*
 * Checks how five-card and three-card hands are judged, and how thirteen cards are split into chis
 * of five, five and three. getTypeCards gives a hand its category, checkValidEqualLenght orders
 * two hands of five, and checkValid demands that no chi is stronger than the one before it. The
 * pickers each build one kind of hand, and autoBinh must produce arrangements that checkValid
 * accepts. Most cases are written as text and turned into ids by cards.
 */
#include "games/rules/BinhRule.h"
#include "games/rules/CardText.h"

#include <gtest/gtest.h>

namespace Z708::Core::BinhRule {
namespace {

// The two is the lowest rank here, so "2s" is id 0 and "As" is 12 * 4 + 0 = 48.
CardIds cards(std::string_view text)
{
    return parseCards(text, "23456789TJQKA");
}

/// Adds the category of every hand that fills the places from `place` on with cards from `lowest` up.
void countHands(std::span<int> hand, std::size_t place, int lowest, std::vector<int>& counts)
{
    if (place == hand.size()) {
        ++counts[getTypeCards(hand)];
        return;
    }
    // Starting above the last id taken keeps the ids ascending, so each set of cards is counted
    // once and not once per order.
    for (int id = lowest; id < kDeckSize; ++id) {
        hand[place] = id;
        countHands(hand, place + 1, id + 1, counts);
    }
}

std::vector<int> countHands(std::size_t size)
{
    std::vector<int> counts(kThungPhaSanh + 1);
    CardIds hand(size);
    countHands(hand, 0, 0, counts);
    return counts;
}

TEST(BinhRule, AllHandsMatchTheTextbookCounts)
{
    // The entries add up to 2,598,960, the number of ways to take 5 cards from 52; those of the
    // next line add up to 22,100 for 3 cards. Three cards form no straight or flush, so such hands
    // fall under the high card or the pair.
    EXPECT_EQ(countHands(5), (std::vector{0, 1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 40}));
    EXPECT_EQ(countHands(3), (std::vector{0, 18304, 3744, 0, 52, 0, 0, 0, 0, 0}));
}

TEST(BinhRule, WhatIsNoCardIsNoHand)
{
    EXPECT_EQ(getTypeCards(CardIds{53, 53, 53}), kNoCategory);
    EXPECT_EQ(getTypeCards(cards("2s 2c 2d 2h --")), kNoCategory);
    EXPECT_EQ(getTypeCards(cards("2s 2c")), kNoCategory);
    // The two 52s are equal but lie outside the ids 0 to 51, so only 0 and 1, the two of spades
    // and of clubs, make a pair.
    EXPECT_EQ(getDoi({52, 52, 0, 1}), (CardIds{0, 1}));
    EXPECT_EQ(getBa({-1, -1, -1}), CardIds());
    EXPECT_FALSE(checkValid(cards("As Ac Ad Ah 2s Ks Kc Kd 3s 4c 5s 7c --")));
    EXPECT_EQ(autoBinh(CardIds(13, 53)), CardIds(13, 53));
}

TEST(BinhRule, OrdersTheFirstTwoChis)
{
    // Each hand beats all that follow it.
    const char* hands[] = {
        "Ts Js Qs Ks As", "Ac 2c 3c 4c 5c", "9d Td Jd Qd Kd", "Ks Kc Kd Kh 2s", "5s 5c 5d 5h As", "4s 4c 4d 2s 2c",
        "3s 3c 3d As Ac", "Ah 9h 5h 3h 2h", "Ad 8d 7d 6d 4d", "Ts Jc Qs Ks As", "As 2c 3s 4s 5s", "9s Tc Js Qs Ks",
        "2s 3c 4s 5s 6s", "9s 9c 9d 2s 3c", "8s 8c 8d As Kc", "Ks Kc 3s 3c 2s", "Kd Kh 2d 2h As", "Qs Qc Js Jc 3s",
        "Qd Qh Jd Jh 2s", "6s 6c 2s 3c 4d", "5s 5c As 3c 2d", "5d 5h Ks Qc Jd", "As Kc 9d 5h 3s", "Ac Kd 9h 5s 2c",
    };
    // Comparing all pairs, not just neighbours, also shows that the order is transitive. Among the
    // straights, the ace to five ranks second, above the one up to the king.
    for (std::size_t strong = 0; strong < std::size(hands); ++strong) {
        for (std::size_t weak = strong + 1; weak < std::size(hands); ++weak) {
            SCOPED_TRACE(std::string(hands[strong]) + " over " + hands[weak]);
            EXPECT_EQ(checkValidEqualLenght(cards(hands[strong]), cards(hands[weak])), 1);
            EXPECT_EQ(checkValidEqualLenght(cards(hands[weak]), cards(hands[strong])), -1);
        }
    }
}

TEST(BinhRule, ChecksAWholeArrangement)
{
    // The first chi is fixed as a straight flush up to the ten, so the last two decide, except in
    // the last case, where the middle chi beats the first. In the first two cases the back chi is
    // A K Q: a middle of A K Q ties on those and passes, while A K J loses at the third card.
    const std::pair<const char*, bool> lastTwoChis[] = {
        {"As Kc Qd 5s 3c  Ac Kd Qs", true},  {"As Kc Jd 5s 3c  Ac Kd Qs", false}, {"As Kc Qd 5s 3c  2c 2d 4s", false},
        {"5s 5c Ks Qc Jd  5d 5h As", false}, {"5s 5c As Qc Jd  5d 5h Ks", true},  {"5s 5c 4s 4c Jd  2s 2c 2d", false},
        {"5s 5c 4s 4c Jd  As Ac Kd", true},  {"5s 5c 5d 4c Jd  6s 6c 6d", false}, {"5s 5c 5d 4c Jd  2s 2c 2d", true},
        {"2s 3c 4s 5s 6s  As Ac Ad", true},  {"Ts Js Qs Ks As  2c 3d 5h", false},
    };
    for (const auto& [rest, valid] : lastTwoChis)
        EXPECT_EQ(checkValid(cards(std::string("6h 7h 8h 9h Th ") + rest)), valid) << rest;
    EXPECT_TRUE(checkValid(cards("2s 3c 4s 5s 6s  2c 3s 4c 5c 6c  7s 9c Jd"))) << "equal chis";
    EXPECT_FALSE(checkValid(cards("2s 3c 4s")));
}

TEST(BinhRule, SortsStablyAndSwaps)
{
    // 5h stands before 5s in the input and must stay there: equal ranks keep their order whichever
    // way the sort runs.
    EXPECT_EQ(sortMinMax(cards("As 5h 2d 5s")), cards("2d 5h 5s As"));
    EXPECT_EQ(sortMaxMin(cards("5h 2d As 5s")), cards("As 5h 5s 2d"));
    EXPECT_EQ(sortMinMaxByKind(cards("9h 2d 3h Ks 4c 2s")), cards("2s Ks 3h 9h 4c 2d"));
    EXPECT_EQ(swapCard({1, 2, 3}, 1, 3), (CardIds{3, 2, 1}));
    EXPECT_EQ(swapCard({1, 2, 3}, 1, 9), (CardIds{1, 2, 3}));
    EXPECT_EQ(swapChi({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), (CardIds{5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 10}));
}

TEST(BinhRule, FindsAndTestsGroups)
{
    const CardIds four = cards("7s 7c 7d 7h 2s");
    const CardIds house = cards("9s 3s 9c 3c 9d");
    EXPECT_EQ(getBon(four), cards("7s 7c 7d 7h"));
    EXPECT_EQ(getBa(four), CardIds());
    // Three nines give a pair by their first two cards, so the house yields two pairs, the lower
    // rank first.
    EXPECT_EQ(getDoi(house), cards("3s 3c 9s 9c"));
    EXPECT_TRUE(checkIsTuquy(four) && checkIsZach(four) && checkIsCuLu(house) && checkIsXamCo(house) &&
                checkIsThu(house));
    EXPECT_FALSE(checkIsXamCo(four) || checkIsCuLu(four) || checkIsThu(four) || checkIsTuquy(house) ||
                 checkIsZach(house));
}

TEST(BinhRule, PickersChooseTheirCards)
{
    // The order of the picked cards counts too. Four sevens take the lowest lone card, the 3c
    // before the 9s, and break up a pair only when no lone card is left. A full house likewise
    // takes the lowest pair, while the other kinds fill up with the highest cards. A hand that
    // cannot be completed gives an empty list.
    const struct {
        std::function<CardIds(const CardIds&)> pick;
        const char *hand, *expected;
    } cases[] = {
        {getHighestSanh, "As 2c 3d 4h 5s 8c 9d Th Js Qc", "As 2c 3d 4h 5s"},
        {getHighestSanh, "As 2c 3d 4h 5s Kc Th Js Qc", "As Kc Qc Js Th"},
        {getHighestSanh, "Ks 4h 4c 5s 6c 7d 8h 9s", "9s 8h 7d 6c 5s"},
        {getHighestThung, "2s 4s 6s 8s Ts Qs 3h 5h 7h 9h Kh", "3h 5h 7h 9h Kh"},
        {getHighestThung, "2h 4h 6h 8h Th 2s 4s 6s 8s Ts", "2s 4s 6s 8s Ts"},
        {getHighestTuQuy, "7s 7c 7d 7h 9s 3c 2s 2c", "7s 7c 7d 7h 3c"},
        {getHighestTuQuy, "7s 7c 7d 7h 2s 2c 9s 9c", "7s 7c 7d 7h 9s"},
        {getHighestCulu, "9s 9c Ks Kc Kd 5s 5c", "Ks Kc Kd 5s 5c"},
        {getHighestCulu, "Ks Kc Kd 5s 6c", ""},
        {getHighestSamCo, "2s 5s 5c 5d 9h Js", "5s 5c 5d Js 9h"},
        {getHighestThu, "2s 2c 5s 5c 9s 9c 3h Jd", "9s 9c 5s 5c Jd"},
        {getHighestDzach, "2s 2c 5s 7c 9s Jc", "2s 2c Jc 9s 7c"},
        {getHighestDzach, "2s 2c 5s 7c", ""},
        {getHighestMauThau, "2s 4c 6d 8h Ts Qc", "Qc Ts 8h 6d 4c"},
        {autoBinh, "5h 6h 7h 8h 9h 2c Ts Js Qs Ks As 4d 3c", "As Ks Qs Js Ts 9h 8h 7h 6h 5h 2c 4d 3c"},
        {autoBinh, "2s 2c 3s 3c 4d 4c 5d 5c 9h Th Jh Qh Kh", "Kh Qh Jh Th 9h 5d 5c 4d 4c 2s 2c 3s 3c"},
    };
    for (const auto& [pick, hand, expected] : cases)
        EXPECT_EQ(pick(cards(hand)), cards(expected)) << hand;
}

TEST(BinhRule, AutoBinhArrangesTheDealtCardsInACorrectOrder)
{
    // The seed makes runs repeatable with one standard library; std::shuffle may deal differently
    // with another.
    std::mt19937 random(1);
    for (int deal = 0; deal < 2000; ++deal) {
        const CardIds hand = dealHand(random);
        const CardIds arranged = autoBinh(hand);
        // Checked before validity, since an arrangement that lost or doubled a card could still be
        // in a correct order.
        ASSERT_TRUE(std::ranges::is_permutation(arranged, hand)) << testing::PrintToString(hand);
        ASSERT_TRUE(checkValid(arranged)) << testing::PrintToString(hand);
    }
}

} // namespace
} // namespace Z708::Core::BinhRule
