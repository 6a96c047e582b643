#pragma once

#include "ui/tables/tienlen/CardSprite.h"

/// The cards laid in this round: the last play in the middle, and the earlier ones greyed beside it.
class TablePile : public Node {
public:
    /// A card and where it flies from.
    struct Arrival {
        int id;
        Vec2 from;
    };

    explicit TablePile(Vec2 tableCenter) : middle_(tableCenter + Vec2(0, 50)) {}

    /// The cards in the middle.
    CardIds lastPlay() const;

    /// Pushes the last play aside, towards the side of the screen seat that laid it.
    void processOldCard();
    /// Adds cards to the middle. One that lies on the table already is laid anew.
    void playDownCards(const std::vector<Arrival>& cards, int screenSeat);
    /// Removes the last play, and brings the one before it back.
    void takeBack();
    void clear();

private:
    struct Play {
        std::vector<CardSprite*> cards;
        int screenSeat = 0;
    };

    Vec2 placeOf(std::size_t index, std::size_t count, float step) const;
    void arrangeLastPlay(float scale);

    Vec2 middle_;
    Play last_;
    Play previous_;
};
