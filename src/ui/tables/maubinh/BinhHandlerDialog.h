#pragma once

#include "games/rules/CardIds.h"
#include "ui/framework/dialogs/Z708BaseDialog.h"

/// Where the player arranges the thirteen dealt cards into three chi: five in "Panel_1", five in "Panel_2" and three in
/// "Panel_3". It deals them in, arranges them once by itself, and then lets the player sort them, swap the two rows of
/// five or drag one card onto another. Every new arrangement goes to the server. A finished player may edit again while
/// the countdown runs.
class BinhHandlerDialog : public Z708BaseDialog {
public:
    static constexpr int kTag = 2222;
    static constexpr Size kCardSize{150, 200};

    BinhHandlerDialog() : Z708BaseDialog(kTag) {}

    /// Thirteen different cards, which is all that the dialog deals.
    static bool isHand(const CardIds& ids);
    /// A new deal: the own cards, the special hand that they make (0 for none) and the seconds to arrange them.
    void passCardData(const CardIds& ids, int specialHandCode, int seconds);
    /// Without an animation.
    void show() override;
    /// Also stops the countdown.
    void hide() override;
    /// Back to an empty arrangement.
    void reset();

    /// Chi 1, then chi 2, then the three-card chi.
    const CardIds& slotCards() const { return slotCards_; }
    /// The player is arranging, as opposed to finished.
    bool editMode() const { return editMode_; }
    int countdown() const { return countdown_; }
    /// Tells the server the arrangement again, in case the last change was lost with the line.
    void resendArrangement() const;
    /// Whether the dialog was passed these cards, in whatever order, since its last reset.
    bool holds(const CardIds& ids) const;

    /// The finished view has opened.
    std::function<void()> onFinished;
    /// The player declared the special hand.
    std::function<void()> onDeclared;

protected:
    void setUp() override;

private:
    Node& row(std::size_t slot) const;
    Vec2 homeOf(std::size_t slot) const;
    Sprite* spriteOf(int id) const;
    void addCardSprite(std::size_t slot, int id);
    void moveFinish(std::size_t index, int id);
    void addRowFrame(std::size_t rowIndex);
    /// Lays `slots` out afresh, and reports it.
    void rebuild(const CardIds& slots);
    void sendChangeCard() const;
    CardIds wireOrder() const;

    void onButtonArrangeCardTouch();
    void onButtonChangeTouch();
    void onButtonFinishCardTouch();
    void onButtonAutoWinTouch();
    void onButtonEditTouch();
    void processWhenBinhFinish();
    void handlerButton();
    /// Arrange, change and finish, with the board that they stand on.
    void showArrangingButtons(bool shown);
    void updateTime();
    void showTime(bool inGreen);

    bool beginDrag(const Touch& touch);
    void drag(const Touch& touch);
    void drop();
    void removeAllBorder();
    void removeBorderLayout();

    Node* mainPanel_ = nullptr;
    Node* cardPanel_ = nullptr;
    std::array<Node*, 3> rows_{};
    Button* arrangeButton_ = nullptr;
    Button* changeButton_ = nullptr;
    Button* finishButton_ = nullptr;
    Button* autoWinButton_ = nullptr;
    Button* editButton_ = nullptr;
    Node* buttonBoard_ = nullptr;
    Label* incorrectText_ = nullptr;
    Node* autoWinBox_ = nullptr;
    Sprite* autoWinPicture_ = nullptr;
    Label* timeText_ = nullptr;
    Sprite* timer_ = nullptr;
    Vec2 timerHome_;

    CardIds slotCards_;
    /// The cards passed, weakest first.
    CardIds dealt_;
    bool editMode_ = true;
    bool sortBySuitNext_ = false;
    bool warnPending_ = false;
    int countdown_ = 0;
    int specialHandCode_ = 0;
    int draggedId_ = kEmptySlot;
    int dropTargetId_ = kEmptySlot;
};
