#pragma once

#include "ui/framework/Ui.h"

/// How a hand lies on its card panel.
struct CardFan {
    float scale = 1;
    /// How many cards begin within the width of one.
    float cardsPerWidth = 3;
    float y = 25;
};

/// What lies around the seats of a betting table. Places are from a seat's anchor, and lists go by screen seat.
struct BettingSeatStyle {
    static BettingSeatStyle xiTo();
    static BettingSeatStyle lieng();

    int potMarks = 0;
    Vec2 potMarkOffset;
    /// The offset's y at the own seat, while the own user sits there.
    float ownPotMarkRaise = 0;
    std::vector<Vec2> betPlaces;
    const char* betFont = kRegularFont;

    CardFan ownCards;
    CardFan otherCards;
    /// Hands stay face down until the end, so a newcomer is shown three backs a player, with the card panels of the
    /// others moved by `hiddenHandOffsets`. Otherwise all but one card lie open.
    bool hidesHands = false;
    std::vector<Vec2> hiddenHandOffsets;

    /// Thrown chips lie at this z on the anchor, this far above the bet label.
    int thrownChipZ = 2;
    float thrownChipLift = 5;

    bool clearsDealerMark = false;
    /// Between matches, chips leave the table when somebody comes or goes; otherwise they are only forgotten.
    bool removesIdleChips = false;
    /// The bottom seat is in the middle for a spectator, and makes room for the hand of a player.
    bool movesBottomSeat = false;
};

/// One seat's anchor in the layout, with the cards, the bet, the chips and the pot marks on it.
class BettingSeat {
public:
    /// The id of a card that this client sees face down.
    static constexpr int kHiddenCard = 52;

    /// Adds the decorations, hidden.
    BettingSeat(Node& anchor, Node& cardPanel, int screenSeat, const BettingSeatStyle& style);

    Node& anchor() const { return *anchor_; }
    Node& cardPanel() const { return *cardPanel_; }
    const Node& betPlate() const { return *betPlate_; }

    /// Pots are numbered from 1.
    void showPotMark(int pot);
    void raisePotMarks(float raise);
    void moveBet(Vec2 place);
    void showBet(double amount);
    /// Puts a chip on the stack over the bet, as its `height`-th from 0. A stack shows ten chips at most.
    Sprite* stackChip(int denomination, int height);

    /// Throws a chip from `from` (in the anchor's space) onto the pile over the bet, as the `index`-th since the pots
    /// were last gathered, from 0. The pile has three columns of five; later chips are not shown.
    Sprite* throwChip(int denomination, int index, Vec2 from);
    /// The bet label fades out, as its chips go to the pot.
    void fadeBet(float seconds);

    Sprite* layCard(int cardId, int slot, const CardFan& fan);
    /// Moves the card panel away from where the layout has it.
    void offsetCardPanel(Vec2 offset) { cardPanel_->setPosition(cardPanelHome_ + offset); }
    /// Beside an open hand, or small and on top of a hidden one.
    void showFoldMark();

    /// Takes away the bet and its chips.
    void clearBet();
    /// Takes away the cards, the fold mark, the bet, the chips and the marks.
    void clear();

private:
    const BettingSeatStyle* style_;
    Node* anchor_;
    Node* cardPanel_;
    Vec2 cardPanelHome_;
    std::vector<Sprite*> potMarks_;
    NineSlice* betPlate_;
    Label* betLabel_;
};
