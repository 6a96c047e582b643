#pragma once

#include "ui/framework/dialogs/Z708BaseDialog.h"

/// A form for a nickname and a phone number. The web service has no call for it, so no screen opens it.
class ThongBaoDialog : public Z708BaseDialog {
public:
    using Z708BaseDialog::Z708BaseDialog;

protected:
    void setUp() override
    {
        Z708BaseDialog::setUp();
        addTouchEventListener();
        onTap(content().add<Layout>("thongbao.csb")->get<Button>("buttonClose"), [this] { removeFromParent(); });
    }
};
