#pragma once

#include "games/rules/LogicGameChan.h"
#include "ui/tables/chan/CardChan.h"

/// Hears the own cards that a touch selected.
class IGetListenCardSelected {
public:
    virtual void onListenCardSelected(std::vector<int> ids) = 0;

protected:
    ~IGetListenCardSelected() = default;
};

/// Hears that the fan has opened after a deal.
class IGetXoeBaiSuccess {
public:
    virtual void onXoeBaiSuccess() = 0;

protected:
    ~IGetXoeBaiSuccess() = default;
};

/// The own Chan hand: a fan of cards about one pivot, sorted into its groups. A touch on a card selects it while
/// `isSelect` holds (the own turn); a sliding finger selects each card that it crosses, in either mode. At most one
/// card is selected by touch at a time.
class NodeCard : public Node {
public:
    /// The turn from one card to the next, in degrees, whatever the size of the hand: the outer cards of a full hand
    /// turn past the horizontal, and each card shows a wide strip of its face.
    static constexpr float kStep = 12.857142F;
    /// The angle of the first card, furthest counter-clockwise.
    static float startAngle(std::size_t count);
    /// Opens card `index` of `count` into the fan: from the start angle it turns to its place, the later cards
    /// taking longer. The own hand and the win dialogs fan their cards alike.
    static void openIntoFan(Node& card, std::size_t index, std::size_t count);

    void setIGetListenCardSelected(IGetListenCardSelected* listener) { cardSelectedListener_ = listener; }
    void setIGetXoeBaiSuccess(IGetXoeBaiSuccess* listener) { xoeBaiListener_ = listener; }
    void setIsSelect(bool isSelect) { isSelect_ = isSelect; }

    /// Deals the cards into the fan, sorted, and opens it; `onXoeBaiSuccess` follows 1.1 s later, also for no cards.
    void chiabai(const CardIds& ids);
    void xoebai();
    /// Puts the cards in the order of their groups; `updateCard` lays them out again.
    void SORTCard();
    /// The groups again, in the same order.
    void SORTALLLISTCard2();
    /// Lays the fan out at once, and forgets the selection.
    void updateCard();

    void pop1Card(int id);
    /// At most one card for each id, the last of them first.
    void popListCard(const CardIds& ids);
    void clearAllCard();

    /// Lowers the selected cards without telling.
    void downAllCard();
    /// Lowers every card, and tells the empty selection.
    void downAllList();
    /// Raises these cards as a hint; the selection stays, and is told.
    void upList(const CardIds& ids);

    /// The fan's pivot in world space, where the card turns about; (0, 0) without the card.
    Vec2 getPosCard(int id) const;
    float getRotationCard(int id) const;

    const CardIds& sortedIds() const { return sortedIds_; }
    const LogicGameChan::SortedHand& groups() const { return groups_; }
    const CardIds& selectedIds() const { return selectedIds_; }
    /// In the order of the fan.
    CardIds cardIds() const;
    const std::vector<CardChan*>& cards() const { return cards_; }

protected:
    void setUp() override;

private:
    static constexpr Vec2 kNormal{0.5F, -0.1F};
    static constexpr Vec2 kRaised{0.5F, -0.2F};

    CardChan* makeCard(int id);
    /// The topmost card under the point.
    CardChan* cardAt(Vec2 world) const;
    CardChan* lastCardWithId(int id) const;
    void removeCard(CardChan* card);
    void setRaised(CardChan& card, bool raised, bool border);
    void restack();
    void report();

    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded();

    Layout* rootNode_ = nullptr;
    Node* panel_ = nullptr;
    Vec2 pivot_;
    IGetListenCardSelected* cardSelectedListener_ = nullptr;
    IGetXoeBaiSuccess* xoeBaiListener_ = nullptr;
    std::vector<CardChan*> cards_;
    CardChan* heldCard_ = nullptr;
    CardIds sortedIds_;
    LogicGameChan::SortedHand groups_;
    CardIds selectedIds_;
    float heldTime_ = 0;
    bool isSelect_ = false;
};
