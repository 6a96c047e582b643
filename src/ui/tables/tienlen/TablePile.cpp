/*
 * Lays card plays in the middle of the table and remembers two of them, last_ and previous_, as
 * bare pointers to child sprites. For a new play processOldCard comes first and playDownCards
 * second, since the latter only appends to last_. Cards older than previous_ stay on the table as
 * children that neither field refers to, until clear; takeBack can therefore go back one play.
 */
#include "ui/tables/tienlen/TablePile.h"

#include "ui/tables/tienlen/SheddingStyle.h"

namespace {

constexpr float kLaidScale = 0.75F;
constexpr float kOldScale = 0.5F;
constexpr float kStep = 40;
constexpr float kFlightSeconds = 0.22F;
constexpr float kAsideSeconds = 0.2F;
constexpr Color kOldTint{180, 180, 180};
constexpr int kOldZ = 0;
constexpr int kLaidZ = 1;

} // namespace

CardIds TablePile::lastPlay() const
{
    CardIds ids;
    for (const CardSprite* card : last_.cards)
        ids.push_back(card->id());
    return ids;
}

Vec2 TablePile::placeOf(std::size_t index, std::size_t count, float step) const
{
    return middle_ + Vec2(offsetInRow(static_cast<int>(index), static_cast<int>(count)) * step, 0);
}

void TablePile::processOldCard()
{
    previous_ = std::exchange(last_, {});
    const int side = previous_.screenSeat == kBottomSeat || previous_.screenSeat == kRightSeat ? 1 : -1;
    for (CardSprite* card : previous_.cards) {
        const Vec2 scatter{side * randomInt(150, 200), randomInt(-20, 20)};
        // A card may still be flying in, and its old movement would fight the new one.
        card->stopAllActions();
        card->run(parallel(moveTo(kAsideSeconds, middle_ + scatter),
                           rotateBy(kAsideSeconds, static_cast<float>(randomInt(0, 50))),
                           scaleTo(kAsideSeconds, kOldScale)));
        card->setColor(kOldTint);
        card->setZ(kOldZ);
    }
}

void TablePile::playDownCards(const std::vector<Arrival>& cards, int screenSeat)
{
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (CardSprite* twin = isCardId(cards[i].id) ? child<CardSprite>(std::to_string(cards[i].id)) : nullptr) {
            // Both lists hold bare pointers, so the old sprite must leave them before it is
            // removed and may be destroyed.
            std::erase(last_.cards, twin);
            std::erase(previous_.cards, twin);
            twin->removeFromParent();
        }
        CardSprite* card = add<CardSprite>({.at = cards[i].from, .z = kLaidZ}, cards[i].id);
        card->setRotation(45);
        // The two scalings last 0.05 and 0.17 seconds, together the 0.22 of the flight, so size,
        // turn and movement end at once.
        card->run(parallel(sequence(scaleTo(0.05F, 1.5F), scaleTo(kFlightSeconds - 0.05F, kLaidScale)),
                           rotateTo(kFlightSeconds, 0), moveTo(kFlightSeconds, placeOf(i, cards.size(), kStep))));
        last_.cards.push_back(card);
        last_.screenSeat = screenSeat;
    }
}

void TablePile::takeBack()
{
    for (CardSprite* card : last_.cards)
        card->removeFromParent();
    last_ = std::exchange(previous_, {});
    arrangeLastPlay(kLaidScale);
}

void TablePile::arrangeLastPlay(float scale)
{
    for (std::size_t i = 0; i < last_.cards.size(); ++i) {
        CardSprite& card = *last_.cards[i];
        // The step shrinks with the cards: 40 at scale 0.75, 20 at 0.375.
        const Vec2 place = placeOf(i, last_.cards.size(), kStep * scale / kLaidScale);
        card.stopAllActions();
        card.run(parallel(moveTo(kAsideSeconds, place), rotateTo(kAsideSeconds, 0), scaleTo(kAsideSeconds, scale)));
        card.setColor(colors::kWhite);
        card.setZ(kLaidZ);
    }
}

void TablePile::clear()
{
    last_ = previous_ = {};
    removeAllChildren();
}
