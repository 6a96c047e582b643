/*
 * Checks how card sets are classified and how groups are found in a hand. The plain finders return
 * cards, while the smart finders take the chosen cards, look for what completes a set, and return
 * slot indexes into the hand; an empty result stands for no suggestion. The last argument of a
 * smart finder is the id that the completed set has to beat. One test ties the two halves together
 * by giving random suggestions back to the classifier. Empty slots, written as --, appear among
 * the cards because hands may have gaps.
 */
#include "games/rules/CardText.h"
#include "games/rules/SLRules.h"

#include <gtest/gtest.h>

namespace Z708::Core {
namespace {

using namespace TLMNRules;

CardIds cards(std::string_view text)
{
    // Ids rise with the rank along this string and, within a rank, from s through c and d to h.
    // The expected slots and the comparisons with a top card below depend on that order.
    return parseCards(text, "3456789TJQKA2");
}

TEST(SheddingRules, ClassifyCombinations)
{
    // The numbers are the values of two separate enums, so equal numbers need not mean the same
    // kind; 0 is no play. A Tien Len straight of n cards is 8 + n, so three cards give 11 and
    // twelve give 20. In Sam Loc it is 4 + n, so three give 7 and ten give 14, but the low
    // straights from the ace have values of their own, 15 and 16.
    const struct {
        const char* cards;
        int tienLen, samLoc;
    } cases[] = {
        {"", 0, 0},
        {"3s", 1, 1},
        {"2h", 2, 2},
        {"As Ac", 3, 3},
        {"2s 2c", 4, 4},
        {"2s 3s", 0, 0},
        {"3s 4s", 0, 0},
        {"2s 2c 2d", 5, 5},
        {"7s 7c 7d 7h", 6, 6},
        {"6s 4s 5s 4c 5c 6c", 7, 0},
        {"4s 4c 5s 5c 7s 7c", 0, 0},
        {"2s 2c 3s 3c 4s 4c", 0, 0},
        {"Js Jc Qs Qc Ks Kc As Ac", 8, 0},
        {"3s 3c 4s 4c 5s 5c 6s 6c 7s 7c", 9, 0},
        {"3s 3c 5s 5c 7s 7c 9s 9c Js Jc Jd Jh", 10, 0},
        {"3s 3c 5s 5c 7s 7c 9s 9c Js Jc 2s 2c", 0, 0},
        {"Qs Kd Ah", 11, 7},
        {"Ks Ad 2h", 0, 0},
        {"2s 3s 4s", 0, 7},
        {"3s As 2s", 0, 15},
        {"As 2s 3s 4s", 0, 16},
        {"As 2s 3s 4s 5s", 0, 0},
        {"2s 3s 4s 5s 6s", 0, 9},
        {"2s 3s 4s 5s 6s 7s", 0, 0},
        {"3s 4s 5s 6s 7s 8s", 14, 10},
        {"2s 3s 4s 5s 6s 7s 8s", 0, 11},
        {"7s 8s 7c 8c 7d 8d 7h 8h", 0, 23},
        {"3s 4s 5s 6s 7s 8s 9s Ts Js Qs", 18, 14},
        {"3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks As", 20, 0},
        {"3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks As 2s", 0, 0},
        {"--", 0, 0},
        {"3s 3c --", 0, 0},
    };
    for (const auto& [text, tienLen, samLoc] : cases) {
        const CardIds ids = cards(text);
        EXPECT_EQ(static_cast<int>(TLMNRules::getTypeCards(ids)), tienLen) << text;
        // Sam Loc takes a pointer and a count. In the empty row the count is 0 and data() may be
        // null, so the pointer must not be read then.
        EXPECT_EQ(static_cast<int>(SLRules::getTypeCards(ids.data(), static_cast<int>(ids.size()))), samLoc) << text;
    }
}

TEST(TienLenRules, FindsGroupsInAHand)
{
    EXPECT_EQ(getTuQuy(cards("5s 9s 5c 5d 5h"), 5), cards("5h 5d 5c 5s"));
    EXPECT_EQ(getTuQuy(cards("5s 5c 5d"), 5), CardIds());
    // Four empty slots hold equal values, yet they must not pass for four of a kind.
    EXPECT_EQ(getTuQuy(cards("-- -- -- --"), 0), CardIds());

    const CardIds hand = cards("-- -- 5s 5c 5d 5h 7s 2s 2c");
    // With both flags off only the lowest pair comes back. With both on, the four 5s are split
    // into two pairs and the 2s are added.
    EXPECT_EQ(getDoi(hand, false, false), cards("5s 5c"));
    EXPECT_EQ(getDoi(hand, true, true), cards("5s 5c 5d 5h 2s 2c"));

    const CardIds pairs = cards("9h 9s 8h 8s 7h 7d 7s 6h 6s 3h 3s");
    // The run starts at the lowest rank that can carry it, 6, since the 3s have no neighbours. Of
    // the three 7s the two highest are taken. Five pairs are not found because the run from 6 to 9
    // has four ranks.
    EXPECT_EQ(get3DoiThong(pairs), cards("6s 6h 7d 7h 8s 8h"));
    EXPECT_EQ(get4DoiThong(pairs), cards("6s 6h 7d 7h 8s 8h 9s 9h"));
    EXPECT_EQ(get5DoiThong(pairs), CardIds());

    // The result is the number of pairs in the run, not a yes or no.
    EXPECT_EQ(isDoiThong(cards("5s 5c 4s 4c 3s 3c")), 3);
    EXPECT_EQ(getType(cards("3s 3c 4s 4c 5s 5c")), 0);
    // The black 2s in the hand are enough for isHasHeoCo, whereas isHasXiCo tells Ah from Ad.
    EXPECT_TRUE(isHasHeoCo(hand) && isHasXi(cards("As")) && isHasXiCo(cards("Ah")) && isHasK(cards("Kd")));
    EXPECT_FALSE(isHasHeoCo(pairs) || isHasXi(hand) || isHasXiCo(cards("Ad")) || isHasK(hand));
}

TEST(TienLenRules, SmartFindersCompleteSets)
{
    // Slots 1 to 4 hold the 9s and slots 5 to 7 the 5s, both from h downwards; slots 0 and 8 are
    // empty.
    const CardIds hand = cards("-- 9h 9d 9c 9s 5h 5d 5s --");
    const auto id = [](const char* card) { return cards(card).front(); };
    EXPECT_EQ(getDoiSmart(hand, id("5s"), id("5c")), Indexes{5});
    // The partner found for 5h is 5d, which does not exceed the top card 5d, so there is no
    // suggestion although the pair itself contains 5h.
    EXPECT_EQ(getDoiSmart(hand, id("5h"), id("5d")), Indexes()) << "only the found card is compared";
    // The hand has other empty slots, but an empty slot must not be paired with them.
    EXPECT_EQ(getDoiSmart(hand, kEmptySlot, -5), Indexes());
    EXPECT_EQ(getXamCoSmart(hand, cards("5s"), id("4h")), (Indexes{5, 6}));
    EXPECT_EQ(getXamCoSmart(hand, cards("5s"), id("6s")), Indexes());
    EXPECT_EQ(getXamCoSmart(hand, cards("9s"), 0), Indexes()) << "three others leave a choice";
    // Two 9s are chosen and exactly two are left, so slots 2 and 3 complete the four. With 5s
    // chosen only two more 5s exist, and nothing is returned.
    EXPECT_EQ(getTuQuySmart(hand, cards("9s 9h"), 0), (Indexes{2, 3}));
    EXPECT_EQ(getTuQuySmart(hand, cards("5s"), 0), Indexes());
}

TEST(TienLenRules, SmartFinderCompletesStraights)
{
    // From 5h a straight of three grows upwards through slot 6 (6h) and slot 4 (7h). From 7s 8h a
    // straight of four has no 9 to go on to, so it grows down to 6h and 5h. Chosen cards with a
    // gap are the ends: 5h and 7s span three ranks, so they give slot 6 at length 3 and nothing at
    // length 4. The top card 8s stops 5h at length 3, because that straight ends at 7h.
    const CardIds hand = cards("2h Ah -- 8h 7h 7s 6h 5h 4h 3h");
    const struct {
        const char* selected;
        int length;
        const char* top;
        Indexes expected;
    } cases[] = {
        {"5h", 3, "3s", {6, 4}}, {"7s 8h", 4, "3s", {6, 7}},
        {"5h 7s", 3, "3s", {6}}, {"4h 8h", 5, "3s", {4, 6, 7}},
        {"5h 7s", 4, "3s", {}},  {"5h", 3, "8s", {}},
        {"5h", 7, "3s", {}},     {"5h", 10, "3s", {6, 4, 3, 8, 9}}, // as long as it gets, and never down to the two
        {"8h Ah", 7, "3s", {}},  {"7h 7s", 3, "3s", {}},
        {"Ah 2h", 3, "3s", {}},  {"--", 3, "3s", {}},
    };
    for (const auto& [selected, length, top, expected] : cases)
        EXPECT_EQ(getSanhSmart(hand, cards(selected), length, cards(top).front()), expected) << selected << length;
}

TEST(TienLenRules, SmartFinderCompletesRunsOfPairs)
{
    // Four ids share a rank, so 9 8, 5 4 and 1 0 are three neighbouring pairs. Id 0 is a real card
    // and must not be read as nothing found.
    EXPECT_EQ(getDoiThongSmart({9, 8, 5, 4, 1, 0}, {9, 8}, 3, 0), (Indexes{3, 2, 5, 4})) << "the run holds card 0";

    const CardIds hand = cards("9h 8h 8s -- 7h 7s 6h 6s 5h 5s 3h 3s");
    // There is only one 9, so the run goes down from 8: slot 2 is the partner of 8h, slots 5 and 4
    // are the 7s, slots 7 and 6 the 6s.
    EXPECT_EQ(getDoiThongSmart(hand, cards("8h"), 3, 0), (Indexes{2, 5, 4, 7, 6}));
    EXPECT_EQ(getDoiThongSmart(hand, cards("8h 7h"), 4, 0), (Indexes{2, 5, 7, 6, 9, 8}));
    // The pairs from 8 down to 5 are four, and the missing 4s end the run before a fifth.
    EXPECT_EQ(getDoiThongSmart(hand, cards("8h"), 5, 0), Indexes());
    // The run's highest card is 8h itself, and equalling the top card is not beating it.
    EXPECT_EQ(getDoiThongSmart(hand, cards("8h"), 3, cards("8h").front()), Indexes());
    EXPECT_EQ(getDoiThongSmart(hand, cards("3h"), 3, 0), Indexes());
}

TEST(TienLenRules, EverySuggestionIsALegalPlayThatBeatsTheTable)
{
    // The fixed seed makes the generator give the same sequence in each run, so a failure can be
    // repeated by its deal number.
    std::mt19937 random(1);
    int suggestions = 0;
    for (int deal = 0; deal < 1500; ++deal) {
        CardIds hand = dealHand(random);
        // The chosen card is taken from the back before the front is emptied, so it is still in
        // the hand. The sort comes last because it moves the cards, and the slots returned by the
        // finders refer to the sorted hand.
        const int chosen = hand.back();
        const int topId = static_cast<int>(random() % 30);
        hand.front() = kEmptySlot;
        std::ranges::sort(hand, std::greater());
        const auto expectPlay = [&](const Indexes& found, typeCard type) {
            if (found.empty())
                return;
            CardIds play{chosen};
            for (const int index : found)
                play.push_back(hand.at(index));
            const typeCard played = getTypeCards(play);
            // The classifier gives a pair of 2s a kind of its own, but for getDoiSmart it is a
            // pair like the others.
            EXPECT_EQ(played == typeCard::PairOfTwos ? typeCard::Pair : played, type) << deal;
            EXPECT_GT(std::ranges::max(play), topId) << deal;
            ++suggestions;
        };
        expectPlay(getDoiSmart(hand, chosen, topId), typeCard::Pair);
        expectPlay(getXamCoSmart(hand, {chosen}, topId), typeCard::ThreeOfAKind);
        expectPlay(getTuQuySmart(hand, {chosen}, topId), typeCard::FourOfAKind);
        expectPlay(getSanhSmart(hand, {chosen}, 5, topId), typeCard::Straight5);
        expectPlay(getDoiThongSmart(hand, {chosen}, 3, topId), typeCard::ThreePairRun);
    }
    // Deals without a suggestion are skipped, so finders that returned nothing would pass the
    // loop; this count rules that out.
    EXPECT_GT(suggestions, 500);
}

TEST(SamLocRules, FindsThreesAndTestsSuits)
{
    // Of the four 5s three are taken and 5h is left, and the search goes on to the 6s.
    EXPECT_EQ(SLRules::getXamCo(cards("-- -- -- 5s 5c 5d 5h 6s 6c 6d")), cards("5s 5c 5d 6s 6c 6d"));
    EXPECT_TRUE(SLRules::isBa(cards("5s 5c 5d 9s")));
    EXPECT_FALSE(SLRules::isBa(cards("5s 5c")));
    // These checks are looser or other than their names suggest. isSanh accepts three cards that
    // form no run and refuses two that do; isTUQUI accepts four cards of one suit and refuses four
    // of one rank.
    EXPECT_TRUE(SLRules::isSanh(cards("9s 3c 5d")) && SLRules::isTUQUI(cards("3h 5h 7h 9h")));
    EXPECT_FALSE(SLRules::isSanh(cards("3s 4s")) || SLRules::isTUQUI(cards("3s 3c 3d 3h")));

    const CardIds red = cards("3d 3h 4d 4h 5d 5h 6d 6h 7d 7h");
    // Ten red cards satisfy one check and ten black cards the other; two red cards are too few.
    EXPECT_TRUE(SLRules::isSAMNGHEO(red) && SLRules::isSAMGIAU(cards("3s 3c 4s 4c 5s 5c 6s 6c 7s 7c")));
    EXPECT_FALSE(SLRules::isSAMGIAU(red) || SLRules::isSAMNGHEO(cards("3d 3h")));
}

} // namespace
} // namespace Z708::Core
