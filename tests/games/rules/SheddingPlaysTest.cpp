/*
 * Checks two games' rules, TLMNRules and SLRules, on which cards may be laid on which. Hands and
 * tables are written as short text, turned into card ids, and passed to static rule functions, so
 * no state is carried between tests. Most tables hold one expected answer per game, which shows
 * where the two games agree and where they part. The smart choice is tested for Tien Len alone,
 * and its answer is a list of slots that has to be read back through the same hand.
 */
#include "games/rules/SheddingPlays.h"

#include "games/rules/CardText.h"

#include <gmock/gmock.h>

namespace Z708::Core {
namespace {

using testing::UnorderedElementsAreArray;

CardIds cards(std::string_view text)
{
    // The rank string starts at 3 and ends at 2 because a 2 outranks an ace in both games: below,
    // 2s may be laid on Ah.
    return parseCards(text, "3456789TJQKA2");
}

CardIds strongestFirst(std::string_view text)
{
    CardIds hand = cards(text);
    // Sorting by falling id puts the highest card first, so 2h comes before 2d, 2c and 2s.
    std::ranges::sort(hand, std::greater());
    return hand;
}

TEST(SheddingPlays, WhatMayBeLaid)
{
    constexpr const char* kThreePairs = "3s 3c 4s 4c 5s 5c";
    constexpr const char* kFourPairs = "7s 7c 8s 8c 9s 9c Ts Tc";
    constexpr const char* kFour = "Js Jc Jd Jh";
    constexpr const char* kTwoFours = "6s 6c 6d 6h Qs Qc Qd Qh";
    // An empty table means that the player leads, so the row asks whether the cards are a play at
    // all. Four pairs in a row lead in Tien Len but not in Sam Loc, and As 2s 3s the other way
    // round. Suits break ties in Tien Len alone: 7h goes on 7s there, and in Sam Loc it does not.
    const struct {
        const char *play, *table;
        bool tienLen, samLoc;
    } cases[] = {
        {"3s 5d", "", false, false},
        {kFourPairs, "", true, false},
        {"3s 3c 4s 4c 5s 5c 6s 6c 7s 7c", "", false, false},
        {"As 2s 3s", "", false, true},
        {"7h", "7s", true, false},
        {"7s", "7h", false, false},
        {"8s 8h", "7s", false, false},
        {"2s", "Ah", true, true},
        {"2h", "2c", true, false},
        {"Ah", "2s", false, false},
        {"2s 2c", "Ad Ah", true, true},
        {kThreePairs, "2h", true, false},
        {kFour, "2h", true, true},
        {kFour, "Ah", false, false},
        {kThreePairs, "2s 2c", false, false},
        {kFour, "2s 2c", true, false},
        {kTwoFours, "2s 2c", false, true},
        {"2s 2c 2d", "As Ac Ad", true, true},
        {kFourPairs, kFour, true, false},
        {"Ks Kc Kd Kh", kFour, true, true},
        {kThreePairs, kFour, false, false},
        {"3d 4d 5h", "3s 4s 5s", true, false},
        {"4d 5d 6d 7d", "3s 4s 5s", false, false},
        {"2d 3d 4d", "3s 4s 5s", false, false},
        {"3s 4s 5s", "2d 3d 4d", true, true}, // in Tien Len that table is no play at all
        {"2d 3d 4d", "As 2s 3s", true, true},
        {"3d 4d 5d 6d", "As 2s 3s 4s", true, false},
        {"Ad 2d 3d 4d", "As 2s 3s 4s", true, true},
    };
    for (const auto& [play, table, tienLen, samLoc] : cases) {
        EXPECT_EQ(TLMNRules::checkConditionFight(cards(play), cards(table)), tienLen) << play << " on " << table;
        EXPECT_EQ(SLRules::checkConditionFight(cards(play), cards(table)), samLoc) << play << " on " << table;
    }
}

TEST(SheddingPlays, TheSmartChoiceCompletesWhatBeatsTheTable)
{
    // With one card tapped and nothing to beat, no kind of play is implied, so nothing is added.
    // Two tapped cards settle the kind: 3s 4s asks for the rest of the straight. A tapped card
    // that already beats the table, as 9s does 4s, needs no company.
    const struct {
        const char *hand, *tapped, *table, *added;
    } cases[] = {
        {"3s 4s 5s 6s 7s Kd", "3s", "", ""},
        {"3s 4s 5s 6s 7s Kd", "3s 4s", "", "5s 6s 7s"},
        {"3s 3c 4s 4c 5s 5c", "3s 3c", "", "4s 4c 5s 5c"},
        {"9s 9c 9d Kd", "9s 9c", "", "9d"},
        {"9s 9h Kd", "9s", "4s", ""},
        {"9s 9h Kd", "9s", "9c 9d", "9h"},
        {"9s 9c Kd", "9s", "9d 9h", ""},
        {"9s 9c 9d 9h", "9s", "2h", "9c 9d 9h"},
        {"9s 9c 9d 9h", "9s", "Js Jc Jd Jh", ""},
        {"3s 3c 4s 4c 5s 5c", "3s", "2s 2c", ""},
        {"3s 3c 4s 4c 5s 5c 6s 6c", "3s", "2s 2c", "3c 4s 4c 5s 5c 6s 6c"},
        {"6s 7s 8s 9s", "6s", "3d 4d 5d", "7s 8s"},
    };
    for (const auto& [handText, tapped, table, expected] : cases) {
        CardIds hand = strongestFirst(handText);
        // The hand is filled up to its full size with empty slots at the end, so a slot wrongly
        // picked there would show as an extra card.
        hand.resize(TLMNRules::kHandSize, kEmptySlot);
        CardIds added;
        for (const int slot : TLMNRules::smartChooseCard(hand, cards(tapped), cards(table)))
            added.push_back(hand.at(slot));
        // Which cards are added matters here, not the order in which their slots are returned.
        EXPECT_THAT(added, UnorderedElementsAreArray(cards(expected)))
            << tapped << " of " << handText << " on " << table;
    }
}

TEST(SheddingPlays, TopPlays)
{
    // A straight up to the ace is a top play in Tien Len only with the heart, while Sam Loc takes
    // any suit here. A lone 2h is none in either game, since four of a kind may still be laid on
    // it.
    const struct {
        const char* play;
        bool tienLen, samLoc;
    } cases[] = {{"Qs Ks Ah", true, true}, {"Qs Ks As", false, true},  {"2s 2c 2d", true, true},
                 {"2h", false, false},     {"As 2s 3s", false, false}, {"", false, false}};
    for (const auto& [play, tienLen, samLoc] : cases) {
        EXPECT_EQ(TLMNRules::isTopPlay(cards(play)), tienLen) << play;
        EXPECT_EQ(SLRules::isTopPlay(cards(play)), samLoc) << play;
    }
}

TEST(SheddingPlays, TheCardsOfAnInstantWin)
{
    const CardIds hand = strongestFirst("3s 3c 4s 4c 5s 5c 9s 9c 9d 2s 2c 2d 2h");
    EXPECT_THAT(TLMNRules::getListCardAutoWin(TLMNRules::kThreePairRunFromSpade, hand),
                UnorderedElementsAreArray(cards("3s 3c 4s 4c 5s 5c")));
    // The six pairs are the 3s, 4s, 5s, one pair of the three 9s and two pairs of the four 2s,
    // which makes 12 of the 13 cards.
    EXPECT_EQ(TLMNRules::getListCardAutoWin(TLMNRules::kSixPairsAgain, hand).size(), 12U);
    EXPECT_EQ(TLMNRules::getListCardAutoWin(99, hand), CardIds());
    // Compared in order, unlike the first case: the twos come back as they stand in the sorted
    // hand.
    EXPECT_EQ(SLRules::getListCardAutoWin(SLRules::kFourTwos, hand), cards("2h 2d 2c 2s"));
}

} // namespace
} // namespace Z708::Core
