#pragma once

#include "ui/framework/dialogs/Z708BaseDialog.h"

class CustomControlSwitch;

/// Sound, vibration and refusing invitations. Each switch is stored as it is flipped.
class SettingDialog : public Z708BaseDialog {
public:
    using Z708BaseDialog::Z708BaseDialog;

protected:
    void setUp() override;

private:
    static CustomControlSwitch* addSwitch(Panel& row, Switch::Entry entry, std::function<void(bool)> then = {});
};
