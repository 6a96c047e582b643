#include "ui/tables/tienlen/RemainingCards.h"

#include "ui/tables/tienlen/CardSprite.h"

int RemainingCards::effectShowRemainCard(const Z708Player& seat, const CardIds& ids)
{
    const CardIds cards = CardSprite::drawable(ids, style_.hand.slots);
    const int count = static_cast<int>(cards.size());
    logs::debug("show card remain pn : {} - {}", seat.playerNumber, seat.seatIndex);
    for (int i = 0; i < count; ++i)
        add<CardSprite>(style_.setPosShowCardRemain(seat, i, count), cards[i])->setTag(seat.seatIndex);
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
