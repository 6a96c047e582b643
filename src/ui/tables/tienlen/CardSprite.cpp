/*
 * Draws a card from its numeric id, with a hidden selection border, and filters id lists down to
 * drawable cards.
 */
#include "ui/tables/tienlen/CardSprite.h"

#include "games/Card.h"

namespace {

std::string frameOf(int id)
{
    constexpr int kAceAndTwo = 2 * kSuitCount; // the ranks that come before the three in the sheet
    // Ids count from the three, the sheet from the ace, so the index shifts by eight: id 0 becomes
    // 8 and id 44 wraps to 0.
    return isCardId(id) ? Card::aceLowFrame((id + kAceAndTwo) % kDeckSize) : Card::kBackFrame;
}

} // namespace

CardSprite::CardSprite(int id)
    : Sprite(Picture(frameOf(id))), id_(id), border_(add<Sprite>({.at = center(), .visible = false}, "border_card.png"))
{
    setName(std::to_string(id));
}

CardIds CardSprite::drawable(const CardIds& ids, int limit)
{
    CardIds cards;
    // Face-down ids may repeat, real ids count once, and skipped ids do not use up the limit.
    for (const int id : ids)
        if (std::ssize(cards) < limit && (id == kFaceDown || (isCardId(id) && !checkExist(cards, id))))
            cards.push_back(id);
    return cards;
}

Size CardSprite::cardSize()
{
    return Picture(Card::kBackFrame).size();
}

Node* CardSprite::addFrame(const char* picture)
{
    return add<NineSlice>({.at = center(), .z = 1000, .name = "frame"}, picture, Size(width() + 10, height() + 10));
}

void CardSprite::wiggleTo(Vec2 place, float seconds)
{
    stopAllActions();
    // A wiggle stopped halfway would leave the card tilted.
    setRotation(0);
    run(moveTo(seconds, place));
    run(sequence(rotateTo(0.05F, -10), rotateTo(0.05F, 0)));
}
