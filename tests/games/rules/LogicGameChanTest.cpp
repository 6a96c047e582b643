/*
 * Checks the rules and the vocabulary of Chan, played with 100 card ids in which id / 4 is the
 * face. Cards of one face form a chan, and certain different faces form a ca; the larger tests
 * build on these two. sortCard splits a hand into such groups and also gives the order in which
 * they are laid out. The remaining tests turn ids into names and sound clips.
 */
#include "games/rules/LogicGameChan.h"
#include "games/GameTexts.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

namespace Z708::Core::LogicGameChan {
namespace {

TEST(ChanRules, TheDeckHasFourCopiesOfTwentyFiveFacesAndTwentyRedCards)
{
    CardIds deck(kCardCount);
    std::iota(deck.begin(), deck.end(), 0);
    for (const int id : deck) {
        const int first = id - id % 4;
        EXPECT_EQ(getListCHIU(deck, id), (CardIds{first, first + 1, first + 2, first + 3}));
        // checkBR is false for the twenty red cards, 24 to 35 and 92 to 99, and true for the rest,
        // including ids outside the deck.
        EXPECT_EQ(checkBR(id), !((id >= 24 && id <= 35) || id >= 92)) << id;
    }
    EXPECT_TRUE(checkBR(-1) && checkBR(100));
}

TEST(ChanRules, TestsCombinations)
{
    // 0 and 1 are copies of face 0, and 36 is face 9, which makes a ca with it. 0 and 4 are the
    // neighbouring faces 0 and 1 and make nothing.
    const std::pair<CardIds, Combination> cases[] = {
        {{0, 1}, kChan},
        {{0, 36}, kCa},
        {{0, 4}, kNoCombination},
        {{0, 40, 80}, kThreeCardSet},
        {{0, 1, 36}, kThreeCardSet},
        {{36, 4, 8}, kNoCombination},
        {{0, 1, 2, 3}, kChiu},
        {{0, 1, 2, 36}, kNoCombination},
        {{0}, kNoCombination},
    };
    for (const auto& [cards, expected] : cases)
        EXPECT_EQ(check_Ca_Chan_Chiu(cards), expected) << testing::PrintToString(cards);

    EXPECT_TRUE(check_Ca_Chan_Chiu({0}, 68));
    EXPECT_FALSE(check_Ca_Chan_Chiu({0}, 72));
    EXPECT_EQ(check1Card_is_CA_CHAN_CHIU({{0, 36}}, {{4, 5}}, 36), kCa);
    EXPECT_EQ(check1Card_is_CA_CHAN_CHIU({{0, 36}}, {{4, 5}}, 5), kChan);
    // The groups are searched for the id itself: 6 has the same face as 4 and 5 but is in neither
    // group, which gives 4.
    EXPECT_EQ(check1Card_is_CA_CHAN_CHIU({{0, 36}}, {{4, 5}}, 6), 4);
    EXPECT_TRUE(checkU({0, 36, 4, 5}) && existLEO({29, 95}, 33) && existTOM({7, 57}, 72));
    // A card is left over in the first hand. In the second, all three cards of the LEO are held,
    // yet the extra card 0 is not one of them.
    EXPECT_FALSE(checkU({0, 36, 4}) || existLEO({29, 33, 95}, 0) || existTOM({7}, 72));
}

TEST(ChanRules, LaysOutAHand)
{
    SortedHand hand = sortCard({13, 12, 14, 33, 32, 0, 1, 2, 3, 84, 85, 86});
    EXPECT_EQ(hand.order, (CardIds{84, 85, 86, 12, 13, 14, 0, 1, 2, 3, 32, 33}));
    EXPECT_EQ(hand.chiSets, (Groups{{32, 33}}));

    // 12 and 50 are faces 3 and 12 and form a ca, so 12 leaves its two copies behind as a chan and
    // no set of three remains.
    hand = sortCard({13, 12, 14, 50, 33, 32});
    EXPECT_EQ(hand.order, (CardIds{32, 33, 13, 14, 12, 50})) << "a loose five splits the three fives";
    EXPECT_EQ(hand.caPairs, (Groups{{12, 50}}));
    EXPECT_EQ(hand.sets, Groups());

    hand = sortCard({0, 36, 72, 5, 40, 9, 90, 99, 98, 32});
    EXPECT_EQ(hand.order, (CardIds{98, 99, 5, 40, 72, 0, 36, 9, 32, 90}));
    EXPECT_EQ(hand.chanPairs, (Groups{{98, 99}}));
    EXPECT_EQ(hand.caTriples, (Groups{{5, 40, 72}}));
    EXPECT_EQ(hand.loose, (CardIds{9, 32, 90}));

    EXPECT_EQ(sortCard({0, 1, 4, 5, 36, 37}).order, (CardIds{36, 37, 0, 1, 4, 5}));
    EXPECT_EQ(sortCard({}).order, CardIds());
}

TEST(ChanRules, LaysOutAHandOfAnyLength)
{
    CardIds hand;
    for (int id = 0; id < kCardCount; ++id) {
        // Skipping multiples of 5 and 7 leaves faces with different numbers of copies, so the
        // growing hand mixes whole and broken groups.
        if (id % 7 != 0 && id % 5 != 0)
            hand.push_back(id);
        ASSERT_TRUE(std::ranges::is_permutation(sortCard(hand).order, hand)) << id;
    }
}

TEST(ChanVocabulary, NamesDeclarationsPenaltiesAndCards)
{
    const GameTexts texts("Chan_U_Xuong Chan_Thien_Khai Chan_Pha_Thien Chan_Bao_BoChanAnChan Chan_Bao_DanhCaKhiDaAnCa "
                          "Chan_Number_Chi=chi Chan_Number_Cuu=cuu Chan_Number_Sach=sach Chan_Number_Van=van");
    EXPECT_EQ(getXuongCuocName(1), "Chan_U_Xuong");
    EXPECT_EQ(getXuongCuocName(38), "5 Chan_Thien_Khai");
    EXPECT_EQ(getXuongCuocName(41), "Chan_Pha_Thien");
    EXPECT_EQ(getBAO(2), "Chan_Bao_BoChanAnChan");
    EXPECT_EQ(getBAO(7), "Chan_Bao_DanhCaKhiDaAnCa");
    // Ids just outside both ranges, 1 to 41 and 2 to 7, give an empty text; joining the four
    // checks them at once.
    EXPECT_EQ(getXuongCuocName(0) + getXuongCuocName(42) + getBAO(1) + getBAO(8), "");
    EXPECT_EQ(getCapBaiU(99) + getCapBaiU(32) + getCapBaiU(100) + getCapBaiU(-1), " cuu sach chi chi chi chi van");
}

TEST(ChanVocabulary, ChoosesAmongTheWordingsOfAClip)
{
    const GameTexts texts;
    std::set<std::string> heard;
    // getsound may answer differently from call to call, so it is asked often enough that missing
    // one of two equally likely wordings is practically impossible. The set also shows any wording
    // that does not belong.
    for (int i = 0; i < 200; ++i)
        heard.insert(getsound(coverIdXuong(13)));
    EXPECT_EQ(heard, (std::set<std::string>{"chan/Leo", "chan/CoLeo"}));
    EXPECT_EQ(getsound(coverIdXuong(41)), "chan/PhaThien");
    EXPECT_EQ(getsound(coverIdXuong(4)) + getsound(coverIdXuong(42)) + getsound(69), "");
}

} // namespace
} // namespace Z708::Core::LogicGameChan
