#pragma once

#include "ui/framework/dialogs/Z708BaseDialog.h"

/// An invitation as a notice, whose close listener hears the answer. The lobby asks with `DialogNotifyDataLayer`
/// instead, so no screen opens it.
class InviteJoinResponseDialog : public Z708BaseNotifyDialog {
public:
    /// What the close listener hears: this tag, and one of the two values.
    static constexpr int kAnswerTag = 99;
    static constexpr int kAccepted = 0;
    static constexpr int kRefused = 1;

    InviteJoinResponseDialog(int tag, IDialogCloseListener* listener) : Z708BaseNotifyDialog(tag), listener_(listener)
    {}

    using Z708BaseNotifyDialog::show;
    void show(const std::string& title, double bet, const std::string& name, const std::string& rules);

protected:
    void setUp() override;
    void onBtnCloseClicked() override { answer(kRefused); }

private:
    void answer(int value);

    WeakListener<IDialogCloseListener> listener_;
    Layout* layout_ = nullptr;
};
