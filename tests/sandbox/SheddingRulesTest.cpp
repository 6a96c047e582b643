/*
 * Checks the rules of Tien Len and Sam Loc without a table: which cards beat a pile, which may
 * lead, and which hands win at once. Beside hand-written cases, large generated sets of plays are
 * put to both the sandbox's rules and the client's, and the two must give the same answer. An
 * empty pile stands for a lead.
 */
#include "sandbox/games/SheddingRules.h"

#include "games/rules/SheddingPlays.h"
#include "sandbox/support/Random.h"

#include <gtest/gtest.h>

namespace sandbox {
namespace {

namespace client = Z708::Core;

TEST(SheddingRules, WhatBeatsWhat)
{
    // Suits break ties in Tien Len but not in Sam Loc, hence 7h on 7s. In Sam Loc a two may be low
    // in a run: 2-3-4 beats ace-2-3 but not 3-4-5. There a four chops a single two and two fours
    // chop a pair of twos, while a four does not beat an ace.
    const struct {
        const char *cards, *pile;
        bool inTienLen, inSamLoc;
    } cases[] = {
        {"7h", "7s", true, false},
        {"2h", "2c", true, false},
        {"2s", "Ah", true, true},
        {"7s 7h", "7c 7d", true, false},
        {"7c 7d", "6s", false, false},
        {"2s 2c 2d", "As Ac Ad", true, true},
        {"3s 4s 5h", "3c 4c 5s", true, false},
        {"4s 5s 6s 7s", "3c 4c 5c", false, false},
        {"3s 4s 5s", "2c 3c 4c", false, true},
        {"2s 3s 4s", "3c 4c 5c", false, false},
        {"2s 3s 4s", "Ac 2c 3c", false, true},
        {"5s 6s 7s 8s", "Ac 2c 3c 4c", false, false},
        {"As 2s 3s 4s", "Ac 2c 3c 4c", false, true},
        {"3s 3c 4s 4c 5s 5c", "2h", true, false},
        {"3s 3c 4s 4c 5s 5c", "2h 2d", false, false},
        {"3s 3c 3d 3h", "2h", true, true},
        {"3s 3c 3d 3h", "2h 2d", true, false},
        {"3s 3c 3d 3h", "Ah", false, false},
        {"3s 3c 3d 3h", "9s 9c 10s 10c Js Jc", true, false},
        {"9s 9c 10s 10c Js Jc", "3s 3c 3d 3h", false, false},
        {"3s 3c 4s 4c 5s 5c 6s 6c", "As Ac Ad Ah", true, false},
        {"3s 3c 4s 4c 5s 5c 6s 6c", "2s 2c 2d", false, false},
        {"3s 3c 3d 3h 9s 9c 9d 9h", "2h 2d", false, true},
        {"3s 3c 3d 3h 9s 9c 9d 9h", "4s 4c 4d 4h", false, false},
    };
    for (const auto& [cards, pile, inTienLen, inSamLoc] : cases) {
        EXPECT_EQ(tienlen::mayPlay(Cards::parse(cards), Cards::parse(pile)), inTienLen) << cards << " on " << pile;
        EXPECT_EQ(samloc::mayPlay(Cards::parse(cards), Cards::parse(pile)), inSamLoc) << cards << " on " << pile;
    }
}

TEST(SheddingRules, AnswersAreThoseThatTheClientAccepts)
{
    const struct {
        PlayCheck judge;
        bool (*check)(const client::CardIds&, const client::CardIds&);
    } games[] = {{tienlen::mayPlay, client::TLMNRules::checkConditionFight},
                 {samloc::mayPlay, client::SLRules::checkConditionFight}};
    for (const auto& [judge, check] : games) {
        // The black cards and the red ones never collide, and between them hold every shape but triples and fours.
        std::vector<Cards> plays = playsOf(Cards::reds(), {}, judge);
        for (const Cards cards : playsOf(Cards::pack() - Cards::reds(), {}, judge))
            plays.push_back(cards);
        // Fours joined with those two ranks up, such as threes and fives, give Sam Loc's double
        // four; the judge drops what a game does not allow.
        for (int rank = 0; rank < kRanks; ++rank) {
            const Cards four = Cards::pack().ofRank(rank);
            for (const Cards cards : {four.first(3), four, four | Cards::pack().ofRank((rank + 2) % kRanks)})
                if (judge(cards, {}))
                    plays.push_back(cards);
        }
        // Guards against short loops below that would pass without comparing much.
        ASSERT_GT(plays.size(), 300U);
        // Plays that share a card are skipped, since the pack holds it once.
        for (const Cards pile : plays)
            for (const Cards cards : plays)
                if ((cards & pile).empty() && judge(cards, pile) != check(cards.ids(), pile.ids()))
                    FAIL() << cards.names() << " on " << pile.names();
    }
}

TEST(SheddingRules, LeadsAreThoseThatTheClientRecognises)
{
    const auto check = [](Cards cards) {
        EXPECT_EQ(tienlen::mayPlay(cards, {}), client::TLMNRules::checkConditionFight(cards.ids(), {}))
            << cards.names();
        EXPECT_EQ(samloc::mayPlay(cards, {}), client::SLRules::checkConditionFight(cards.ids(), {})) << cards.names();
    };
    // Every choice of ranks, as singles, pairs, triples and fours.
    for (unsigned ranks = 1; ranks < 1U << kRanks; ++ranks)
        for (int copies = 1; copies <= 4 && copies * std::popcount(ranks) <= 13; ++copies) {
            // Bit r of the mask picks rank r. Sizes stop at a hand's 13 cards: six ranks go up to
            // pairs, 12 cards, as triples would be 18.
            Cards cards;
            for (int rank = 0; rank < kRanks; ++rank)
                if (ranks >> rank & 1)
                    cards = cards | Cards::pack().ofRank(rank).first(copies);
            check(cards);
        }
    // Uneven sets, from a few ranks on both sides of the two.
    Random random(3);
    for (int i = 0; i < 20'000; ++i) {
        Cards cards;
        // Ids 44 to 63, wrapped at the pack's 52, are aces, twos, threes, fours and fives: 57
        // becomes 5, the four of clubs. A card drawn twice counts once, so a set may be smaller
        // than the count.
        for (int count = random.between(2, 8); count > 0; --count)
            cards = cards | Cards::of(random.between(44, 63) % kPackSize);
        check(cards);
    }
}

TEST(SheddingRules, FindsInstantWins)
{
    using TienLen = tienlen::InstantWin;
    // Four fives count as two of the six pairs. Four threes, and three pairs from the three of
    // spades, win only in the opening game; the same pairs with 3h for 3s do not. A two does not
    // lengthen a run, so the run from four falls short.
    const struct {
        const char* hand;
        TienLen opening, later;
    } tienLenCases[] = {
        {"3s 3c 5s 5c 5d 5h 9s 9c Js Jc 2s 2c Ah", TienLen::SixPairs, TienLen::SixPairs},
        {"5s 5c 6s 6c 7s 7c 8s 8c 9s 9c Js Ks Ah", TienLen::FivePairsInRun, TienLen::FivePairsInRun},
        {"3s 3c 3d 3h 5s 6s 8s 9s Js Qs Ks As 2s", TienLen::FourThrees, TienLen::None},
        {"3s 3c 4s 4c 5s 5c 8s 9s Js Qs Ks As 2s", TienLen::ThreePairsFromSpade, TienLen::None},
        {"3h 3c 4s 4c 5s 5c 8s 9s Js Qs Ks As 2s", TienLen::None, TienLen::None},
        {"4s 5s 6s 7s 8s 9s 10s Js Qs Ks As 2s 2h", TienLen::None, TienLen::None},
    };
    for (const auto& [hand, opening, later] : tienLenCases) {
        EXPECT_EQ(tienlen::instantWin(Cards::parse(hand), true), opening) << hand;
        EXPECT_EQ(tienlen::instantWin(Cards::parse(hand), false), later) << hand;
    }

    using SamLoc = samloc::InstantWin;
    // Five pairs need not be neighbours; the last hand has only four, since 4s and 6h stand alone.
    const std::pair<const char*, SamLoc> samLocCases[] = {
        {"5s 6h 7s 8s 9s 10s Js Qs Ks As", SamLoc::Dragon},   {"2s 2c 2d 2h 3s 5s 7s 9s Js Ks", SamLoc::FourTwos},
        {"3h 3d 5h 6h 8d 9h Jd Qh Kh 2d", SamLoc::OneColour}, {"3s 3c 3h 7s 7c 7h Ks Kc Kh 9d", SamLoc::ThreeTriples},
        {"3s 3h 5s 5h 7s 7h 9s 9h Ks Kh", SamLoc::FivePairs}, {"3s 3h 4s 5h 5s 6h 7s 7h 8s 8h", SamLoc::None},
    };
    for (const auto& [hand, expected] : samLocCases)
        EXPECT_EQ(samloc::instantWin(Cards::parse(hand), false), expected) << hand;
}

} // namespace
} // namespace sandbox
