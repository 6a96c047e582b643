#pragma once

#include "ui/framework/dialogs/Z708BaseDialog.h"

/// Asks how much gold the player brings to a Xi To, Poker or Lieng table. It shows as soon as it is added.
class ChangeGoldLayer : public Z708BaseDialog {
public:
    /// Only the max variant lets the player bring more than ten bets.
    explicit ChangeGoldLayer(bool maxVariant) : Z708BaseDialog(DialogTag::BuyIn), maxVariant_(maxVariant) {}

    /// During a match, confirming closes the dialog; otherwise the table does that on the server's answer.
    void setIsPlaying(bool playing) { playing_ = playing; }
    /// Removes it.
    void hide() override { removeFromParent(); }

protected:
    void setUp() override;

private:
    double bet() const;
    void addAmount(double addition);
    void confirm();

    bool maxVariant_;
    bool playing_ = false;
    RefPtr<Z708Room> room_;
    double amount_ = 0;
    Button* confirmButton_ = nullptr;
};
