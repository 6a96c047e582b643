#pragma once

#include "ui/framework/dialogs/Z708BaseDialog.h"

/// The two ways to leave a table, of which exactly one is chosen.
class OptionExitGame : public Node {
public:
    static constexpr int kAfterMatch = 100;
    static constexpr int kNow = 200;

    int getCheck() const { return afterMatch_->isChecked() ? kAfterMatch : kNow; }
    void setCheckbox(bool afterMatch);

protected:
    void setUp() override;

private:
    CheckBox* addRow(float y, const char* captionKey, bool afterMatch);

    CheckBox* afterMatch_ = nullptr;
    CheckBox* now_ = nullptr;
};

/// Asks how to leave the table. Its OK carries `OptionExitGame::getCheck`; it removes itself once answered.
class DialogExitGameLayer : public Z708BaseDialog {
public:
    DialogExitGameLayer() : Z708BaseDialog(DialogTag::LeaveTable) {}

    void showDialog(IDialogActionListener* listener);

protected:
    void setUp() override;
};
