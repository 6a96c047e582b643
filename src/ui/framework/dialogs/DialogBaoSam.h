#pragma once

#include "ui/framework/dialogs/Z708BaseDialog.h"

/// Asks whether to declare Sam. It stays out of sight for two ticks while the cards are dealt, counts down, and then
/// goes without an answer.
class DialogBaoSam : public Z708BaseDialog {
public:
    /// The value of both answers.
    static constexpr int kAnswer = 1000;

    explicit DialogBaoSam(int seconds);

    void showDialog(IDialogActionListener* listener);

protected:
    void setUp() override;

private:
    void tick();

    int seconds_;
    long long remaining_;
    Label* countdown_ = nullptr;
};
