/*
 * Checks how a card's id becomes the name of its picture under two rank orders, and that a card
 * has no sprite until one is made.
 */
#include "games/Card.h"

#include "games/GameTexts.h"

#include <gtest/gtest.h>

namespace Z708::Core {
namespace {

TEST(Card, NamesItsPictureInBothOrders)
{
    // The id divided by 4 gives the rank and the remainder the suit: 46 is 11 * 4 + 2, so rank 13
    // with the ace high, 12 with it low. Ids outside 0 to 51 show the back.
    const struct {
        int id;
        const char *aceHigh, *aceLow;
    } cases[] = {
        {0, "2_bich.png", "1_bich.png"}, {5, "3_chuon.png", "2_chuon.png"}, {46, "13_ro.png", "12_ro.png"},
        {51, "1_co.png", "13_co.png"},   {52, "matsau.png", "matsau.png"},  {-1, "matsau.png", "matsau.png"},
    };
    for (const auto& [id, aceHigh, aceLow] : cases) {
        EXPECT_EQ(Card::aceHighFrame(id), aceHigh) << id;
        EXPECT_EQ(Card::aceLowFrame(id), aceLow) << id;
    }
}

TEST(Card, MakesASpriteOnlyWhenAsked)
{
    const GameTexts program;
    Card card(51);
    EXPECT_EQ(card.getCardSprite(), nullptr);
    // The reference keeps the face alive, so the back cannot reuse its address and spoil the
    // comparison below.
    const RefPtr<engine::Sprite> face = card.createSpriteFromId();
    EXPECT_EQ(card.getCardSprite(), face.get());
    const engine::Sprite* back = card.createSecretCard();
    EXPECT_NE(back, face.get());
    EXPECT_EQ(card.getCardSprite(), back);
}

} // namespace
} // namespace Z708::Core
