#pragma once

#include "ui/tables/tienlen/CardSprite.h"
#include "ui/tables/tienlen/SheddingStyle.h"

/// The player's cards, strongest on the left. A tap or a sweep raises and lowers them. A card keeps its slot for the
/// whole match, so that a play which the server refuses goes back to where it was.
class OwnHand : public Node {
public:
    static constexpr float kRaiseSeconds = 0.1F;

    explicit OwnHand(const HandStyle& style) : style_(style) {}

    /// A tap has raised that card.
    std::function<void(int id)> onCardTapped;
    /// A tap or a sweep is over, whatever it changed.
    std::function<void()> onGestureEnded;

    /// Replaces the hand. Until `turnUp` or `sortMyCard`, the new cards are out of sight.
    void setCards(const CardIds& ids);
    void turnUp(int slot);
    /// Centres the row.
    void sortMyCard();
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

    /// By slot, with `kEmptySlot` where a card has gone.
    CardIds myCards() const;
    int count() const;
    /// Null when the hand lacks it.
    CardSprite* card(int id) const;

    /// In the order of the slots.
    CardIds selectedCards() const;
    /// The raised cards that the player tapped, in that order.
    CardIds selectedOrder() const;
    /// Counts all raised cards as tapped.
    void adoptSelection() { tapped_ = selectedCards(); }
    void raise(int slot) { setRaised(slots_.at(slot), true); }
    void lowerAll(float seconds = kRaiseSeconds);

    /// Takes a card out of the hand until the play is confirmed or taken back, and says where its middle was.
    std::optional<Vec2> takeOut(int id);
    CardIds pendingPlay() const;
    void confirmPlay();
    void takeBackPlay();

protected:
    void setUp() override;

private:
    struct Slot {
        int id = kEmptySlot;
        /// Null once the card is played.
        CardSprite* card = nullptr;
        bool pending = false;
        bool selected = false;
        /// What `selected` becomes when the sweep under way ends.
        bool swept = false;
        bool raisedBySweep = false;
    };

    void createpocket(Slot& slot);
    Vec2 placeOf(const Slot& slot) const;
    void setRaised(Slot& slot, bool raised, float seconds = kRaiseSeconds);
    static float heightOf(const CardSprite& card, bool raised);
    static void snap(Slot& slot, bool raised);

    void beginTouch();
    void tap(Vec2 point);
    void sweep(const Touch& touch);
    void endSweep();

    HandStyle style_;
    std::vector<Slot> slots_;
    CardIds tapped_;
    bool touchEnabled_ = true;
    bool dragging_ = false;
};
