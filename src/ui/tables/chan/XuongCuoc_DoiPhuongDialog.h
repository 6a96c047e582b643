#pragma once

#include "games/models/ChanResultModels.h"
#include "games/rules/CardIds.h"
#include "ui/framework/dialogs/Z708BaseDialog.h"

/// What every player sees of a won hand: the winner's fan with the winning cards framed, the stock that was left, the
/// declarations judged right and wrong, each player's result, and the declarations read aloud one by one.
class XuongCuoc_DoiPhuongDialog : public Z708BaseDialog {
public:
    using Z708BaseDialog::Z708BaseDialog;

    /// Whether the next `setdata` reads the declarations aloud.
    void setSpeak(bool speak) { speak_ = speak; }
    void setdata(const EndMathChanModel& model, const CardIds& winningCards);
    void showbaiNoc(const CardIds& stock);
    void onoffBTN(bool shown);
    void showbaiXoeA(CardIds hand, const CardIds& winningCards);
    void speakData(const CardIds& ids);

    /// The stock panel's width once the cards are laid, and their step.
    float stockStep() const { return stockStep_; }

protected:
    void setUp() override;

private:
    void speakOneData(CardIds ids);

    Layout* rootNode_ = nullptr;
    int speakIndex_ = 0;
    bool speak_ = false;
    float stockStep_ = 0;
};
