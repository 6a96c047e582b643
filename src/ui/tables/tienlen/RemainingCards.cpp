/*
 * Lays out the cards a seat was left with and later lifts and lights some of them.
 * `effectShowRemainCard` tags its sprites with the seat's screen index, and `highlight` finds them
 * again by that tag, so it works only after the cards have been shown. Nothing here removes
 * sprites, so whoever shows a seat again has to clear the children first.
 */
#include "ui/tables/tienlen/RemainingCards.h"

#include "ui/tables/tienlen/CardSprite.h"

Placement RemainingCards::setPosShowCardRemain(const Z708Player& seat, int index, int count) const
{
    const Size card = CardSprite::cardSize();
    if (seat.seatIndex == kBottomSeat)
        return {.at = {kDesignWidth / 2 + offsetInRow(index, count) * style_.ownRemainsStep(card.width), 220},
                .scale = 0.7F};

    // A row of up to five cards reaches one card width from where it begins; a longer one, two.
    const auto reach = static_cast<float>(static_cast<int>(static_cast<float>(count - 1) * 0.2F + 1));
    // Neighbours lie a quarter of a card width apart. At the top seat, five cards give a reach of
    // int(1.8) = 1 and begin at the seat's x; ten give int(2.8) = 2 and begin half a card further
    // left.
    const float along = 0.25F * static_cast<float>(index) * card.width;
    const Vec2 at = [&]() -> Vec2 {
        switch (seat.seatIndex) {
        case kRightSeat:
            return {kDesignWidth - 100 - (reach + 0.5F) * card.width + along,
                    seat.y() + card.height / 2 + style_.rightRemainsLift};
        case kTopSeat:
            return {seat.x() + (0.5F - 0.5F * reach) * card.width + along,
                    seat.y() + card.height / 2 - style_.topRemainsDrop};
        default: return {card.width / 2 + 100 + along, seat.y() + card.height / 2};
        }
    }();
    return {.at = at, .scale = style_.sideRemainsScale};
}

int RemainingCards::effectShowRemainCard(const Z708Player& seat, const CardIds& ids)
{
    const CardIds cards = CardSprite::drawable(ids, style_.hand.slots);
    // Counted after `drawable`, so that the row is spaced for the cards that are really added.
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
    // The last match is known only once the children have been gone through, hence the second
    // loop. Without a match it does not run, so `front` and `back` are not called on an empty
    // list.
    for (CardSprite* card : cards) {
        const bool brightest = card == (style_.glowsFirstCard ? cards.front() : cards.back());
        card->addFrame(brightest ? "tlmn/HU_outerglow_cards_1136x640.png" : "tlmn/HU_outerglow_cards_1136x6401.png");
        card->wiggleTo(card->position() + Vec2(0, 10), 0.1F);
    }
}
