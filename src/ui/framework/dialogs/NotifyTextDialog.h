#pragma once

#include "ui/framework/dialogs/Z708BaseDialog.h"

/// One text with an accept button. It is made for one message and removes itself.
class NotifyTextDialog : public Z708BaseNotifyDialog {
public:
    using Z708BaseNotifyDialog::show;
    using Z708BaseNotifyDialog::Z708BaseNotifyDialog;

    void initTextDialog(IDialogCloseListener* listener, Size size, bool showClose);
    void show(const std::string& text);
    void hide() override { removeFromParent(); }

protected:
    void onBtnCloseClicked() override;

private:
    Label* label_ = nullptr;
};
