#pragma once

#include "ui/tables/phom/ControlUI.h"

/// Action codes of the buttons.
namespace PhomButton {
constexpr int Discard = 1;
constexpr int Send = 2;
constexpr int Eat = 3;
constexpr int LayDown = 4;
constexpr int DeclareU = 5;
constexpr int ChangeMeld = 6;
constexpr int Draw = 7;
} // namespace PhomButton

/// The own hand while the user plays: face up along the bottom, selected by taps, with the discards, the melds and
/// the four buttons of the game (discard, eat or lay down; send or draw; swap melds; declare U).
class ControlME final : public ControlUI {
public:
    static constexpr float kHandScale = 110.0F / 119.0F;
    static constexpr float kLowered = 90, kRaised = 110, kProposed = 120;

    ControlME() : ControlUI({"ControlME.csb", 0}) {}

    void setListenGetListSelectedCard(IGetListSelectedCard* listener) { selectionListener_ = listener; }

    void turnOnOff_BICH(bool visible) override;
    void turnOnOff_TOTAL(bool visible, int count) override;
    void pushControlList(const CardIds& cards, int row) override;
    void pushControlNoE(int card, int row) override;
    void pushControl(int card, int row) override;
    void popControl(int card, int row) override;
    void updateControl() override;
    void clearAll() override;
    void clearP() override;
    /// Hides or shows button "B" as it is.
    void turnOnOff_BTN(bool visible) override;
    bool isturnOnOff_BTN() const override { return false; }
    void sortMinMaxPHOMDOWN() override;
    void controlActionEffectAnPhom(int target, int own, int card) override;
    void controlActionEffectSendCard(int target, int own, int card) override;
    void poplistControl(const CardIds& cards, int row);

    void turnOnOff_BTN(bool visible, int code);
    void turnOnOff_BTN2(bool visible, int code);
    void turnOnOff_BTN3(bool visible, int code);
    void turnOnOff_BTN4(bool visible, int code);
    Vec2 getPosCard(int card) const;
    void setCardThrowDown(int card) { throwPosition_ = getPosCard(card); }
    void ChangeCardControl(int card, int row, int oldCard);
    void sortMinMax();
    void sortAndUpdateMinMax();
    void sortAndUpdateMinMaxWithE();
    void updateControlWithE();
    void updateControlDOWNCARD();
    void haphom() { touchLock_ = true; }
    void downAllCard();
    CardIds getSelectList() const { return selection_; }
    void upList(const CardIds& cards);
    void pushControl_cb(int card, int row);
    void pushCardGet(int card);
    /// A card of the player's own that flies back into the hand, as a drawn one would; it is no draw, so the next
    /// draw still shows its placeholder.
    void returnToHand(int card);

    /// For what the player sees: the button of that name ("B" to "B4"), and whether it shows.
    Button& button(std::string_view name) const;

protected:
    void setUp() override;

private:
    void leftEdgeAndSpacing();
    float spacingFor(int cards) const;
    Sprite* addHandCard(int id);
    /// Face up from the middle of the screen; -1 shows the back.
    void addDrawnCard(int card, bool logged = false);
    void showBorder(Sprite& card, bool shown);
    void renewFace(Sprite& card);
    void tapAt(Vec2 world);
    void setButton(Button& button, bool visible, int code, std::initializer_list<std::pair<int, const char*>> known,
                   Vec2 place);
    void layDiscards();

    PhomCardRow& hand() { return hand_; }
    CardIds selection_;
    float x0_ = 0;
    float sp_ = 110;
    bool touchLock_ = false;
    bool drawFlag_ = false;
    Vec2 throwPosition_;
    Button* buttons_[4] = {};
    IGetListSelectedCard* selectionListener_ = nullptr;
};
