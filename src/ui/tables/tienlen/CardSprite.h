#pragma once

#include "games/rules/CardIds.h"
#include "ui/framework/Ui.h"

/// A card of Tien Len or Sam Loc, named by its id, with the border that marks it as selected.
class CardSprite : public Sprite {
public:
    /// The id of a card that shows its back.
    static constexpr int kFaceDown = kDeckSize;

    explicit CardSprite(int id = kFaceDown);

    /// The first `limit` ids of a server's list that have a picture.
    static CardIds drawable(const CardIds& ids, int limit);
    static Size cardSize();

    int id() const { return id_; }
    void showBorder(bool shown) { border_->setVisible(shown); }
    /// Puts a frame a little larger than the card over it.
    Node* addFrame(const char* picture);
    /// Stops whatever the card does, and moves it there with a wiggle.
    void wiggleTo(Vec2 place, float seconds);

private:
    int id_;
    Sprite* border_;
};
