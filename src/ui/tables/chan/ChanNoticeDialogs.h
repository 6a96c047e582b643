#pragma once

#include "ui/framework/dialogs/Z708BaseDialog.h"

// Two dialogs of the Chan set that the table does not open.

/// A list of four result rows in cells of 870 x 150, closed by its button.
class KetQuaDialog : public Z708BaseDialog {
public:
    static constexpr int kRows = 4;

    using Z708BaseDialog::Z708BaseDialog;

protected:
    void setUp() override;
};

/// A notice that counts its seconds down and then closes itself.
class XuongCuocDialog : public Z708BaseDialog {
public:
    using Z708BaseDialog::Z708BaseDialog;

    /// A time of 0 or less closes the notice at once.
    void settime(float seconds);
    void setdata() {}

protected:
    void setUp() override;

private:
    void updateClose();

    Layout* rootNode_ = nullptr;
    int countdown_ = 0;
};
