#include "ui/tables/tienlen/RemainingCards.h"

#include "ui/tables/tienlen/CardSprite.h"

Placement RemainingCards::setPosShowCardRemain(const Z708Player& seat, int index, int count) const
{
    if (seat.seatIndex == kBottomSeat)
        return {.at = {kDesignWidth / 2 + offsetInRow(index, count) * style_.ownRemainsStep, 220}, .scale = 0.7F};

    // Two full hands of this size and step just fit between the seats at the sides.
    constexpr float kScale = 0.5F;
    constexpr float kStep = 27;
    const Size card = CardSprite::cardSize();
    const float halfRow = offsetInRow(count - 1, count) * kStep + card.width * kScale / 2;
    Vec2 middle = seat.position() + Vec2(0, 70); // low enough for lifted cards to clear the top seat's
    if (seat.seatIndex == kRightSeat)
        middle.x -= halfRow + 24;
    else if (seat.seatIndex == kLeftSeat)
        middle.x += seat.width() + halfRow + 12;
    else
        middle += Vec2(seat.width() / 2, -115);
    return {.at = middle + Vec2(offsetInRow(index, count) * kStep, 0), .scale = kScale};
}

int RemainingCards::effectShowRemainCard(const Z708Player& seat, const CardIds& ids)
{
    const CardIds cards = CardSprite::drawable(ids, style_.hand.slots);
    const int count = static_cast<int>(cards.size());
    logs::debug("show card remain pn : {} - {}", seat.playerNumber, seat.seatIndex);
    for (int i = 0; i < count; ++i)
        add<CardSprite>(setPosShowCardRemain(seat, i, count), cards[i])->setTag(seat.seatIndex);
    logs::debug(" ket thuc show card remain ");
    return count;
}

void RemainingCards::highlight(const Z708Player& seat, const CardIds& ids)
{
    std::vector<CardSprite*> cards;
    for (const RefPtr<Node>& node : children())
        if (auto* card = dynamic_cast<CardSprite*>(node.get());
            card && card->tag() == seat.seatIndex && checkExist(ids, card->id()))
            cards.push_back(card);
    for (CardSprite* card : cards) {
        const bool brightest = card == (style_.glowsFirstCard ? cards.front() : cards.back());
        card->addFrame(brightest ? "tlmn/HU_outerglow_cards_1136x640.png" : "tlmn/HU_outerglow_cards_1136x6401.png");
        card->wiggleTo(card->position() + Vec2(0, 10), 0.1F);
    }
}
