#pragma once

#include "games/rules/CardIds.h"
#include "ui/framework/Ui.h"

/// Row codes of the push and pop operations.
namespace PhomRow {
constexpr int Melds = 1;
constexpr int Hand = 2;
constexpr int Discards = 3;
} // namespace PhomRow

/// The face-down card.
constexpr int kPhomFaceDown = kDeckSize;

/// Phom cards on a panel: each tagged with its id, ace low, the back for any id that is no card, with a hidden
/// selection border tagged 1.
class PhomCardRow {
public:
    static constexpr int kBorderTag = 1;

    /// Scaled to `width`, anchored at the bottom left and added to the panel; not yet in the row.
    static Sprite* makeCard(Node& panel, int id, float width, int z = 0);
    static void scaleToWidth(Node& card, float width);
    static float heightAt(float width);

    std::vector<Sprite*> cards;

    int size() const { return static_cast<int>(cards.size()); }
    bool empty() const { return cards.empty(); }
    CardIds ids() const;
    Sprite* first(int id) const;
    Sprite* last(int id) const;
    /// Removes the node from the row and from its panel.
    void remove(Sprite* card);
    void clear();
};

/// What the scene asks of every card area.
class IGetActionBTN {
public:
    virtual ~IGetActionBTN() = default;
    virtual void onActionBTN(int code) = 0;
};

class IGetListSelectedCard {
public:
    virtual ~IGetListSelectedCard() = default;
    virtual void onSelectedCard(const CardIds& selected) = 0;
};

/// Where a seat area lays its rows. Positions are in its panel, W and H its size.
struct SeatPlacing {
    const char* layout;
    /// The client position of the seat: 0 bottom, 1 right, 2 top, 3 left.
    int position;
};

/// One player's card area: the hidden hand, the discards, two rows of melds, a number badge and, but for the
/// bottom seat, the button with which the own player eats from this seat. `Control0` to `Control3` name its placings.
class ControlUI : public Node {
public:
    /// The screen points to which eaten and sent cards fly, by the client position of their target.
    static Vec2 sendTarget(int position);
    static Vec2 eatTarget(int position, bool fromBottomSeat);

    void setListenGetActionBTN(IGetActionBTN* listener) { actionListener_ = listener; }

    virtual void turnOnOff_BICH(bool visible);
    virtual void turnOnOff_TOTAL(bool visible, int count);
    void PhomHightLight(const CardIds& meld, int card);
    void HightLightSENDCARD(const CardIds& cards);
    virtual void pushControlList(const CardIds& cards, int row);
    virtual void pushControlNoE(int card, int row);
    virtual void pushControl(int card, int row);
    void nextPlay(bool visible);
    virtual void popControl(int card, int row);
    virtual void updateControl();
    virtual void clearAll();
    virtual void clearP();
    virtual void turnOnOff_BTN(bool visible);
    virtual bool isturnOnOff_BTN() const;
    int getSizeCardDown() const { return discards_.size(); }
    /// The spade marker of the player who keeps the star.
    bool showsBich() const;
    virtual void sortMinMaxPHOMDOWN();
    virtual void controlActionEffectAnPhom(int target, int own, int card);
    virtual void controlActionEffectSendCard(int target, int own, int card);

    const PhomCardRow& handRow() const { return hand_; }
    const PhomCardRow& discardRow() const { return discards_; }
    /// The first (0) or second (1) row of melds.
    const PhomCardRow& meldRow(int row) const { return row == 0 ? melds1_ : melds2_; }
    CardIds meldCards() const;
    /// The number badge, for what the player sees.
    const Sprite& badge() const { return *badge_; }
    const Sprite& spadeMarker() const { return *spade_; }

protected:
    explicit ControlUI(SeatPlacing placing);
    void setUp() override;

    Node& panel() const { return *panel_; }
    float panelWidth() const { return panel_->width(); }
    float panelHeight() const { return panel_->height(); }
    Vec2 screenCentreInPanel() const;
    void placeBadge(Vec2 at);
    void outline(PhomCardRow& row, int id, const char* picture);

    SeatPlacing placing_;
    Node* panel_ = nullptr;
    PhomCardRow hand_, discards_, melds1_, melds2_;
    Sprite* badge_ = nullptr;
    Label* badgeText_ = nullptr;
    Sprite* spade_ = nullptr;
    NineSlice* lastDiscardFrame_ = nullptr;
    Button* button_ = nullptr;
    IGetActionBTN* actionListener_ = nullptr;
    bool laidDown_ = false;
    /// The hand lies face up, as the end of the match shows it.
    bool handShown_ = false;

private:
    Vec2 discardSlot(int index) const;
    /// The length a side seat's shown hand may take, from the seat to its discards.
    float sideShownRoom() const;
    /// The hidden card backs of the seat: where a drawn card flies to (0, with a shift at the sides), and where a
    /// discard starts (1).
    Vec2 cardBack(int index) const;
    Vec2 drawPoint() const;
    Vec2 discardStart() const;
    void layHand();
    void layDiscards();
    void frameLastDiscard();
};

class Control0 final : public ControlUI {
public:
    Control0() : ControlUI({"Control2.csb", 0}) {}
};
class Control1 final : public ControlUI {
public:
    Control1() : ControlUI({"Control1_3.csb", 1}) {}
};
class Control2 final : public ControlUI {
public:
    Control2() : ControlUI({"Control2.csb", 2}) {}
};
class Control3 final : public ControlUI {
public:
    Control3() : ControlUI({"Control1_3.csb", 3}) {}
};
