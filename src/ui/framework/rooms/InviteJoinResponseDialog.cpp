/*
 * Shows an invitation and turns its buttons into one reported answer; show() fills labels that
 * setUp() must have loaded first.
 */
#include "ui/framework/rooms/InviteJoinResponseDialog.h"

#include "ui/framework/Money.h"

void InviteJoinResponseDialog::setUp()
{
    Z708BaseNotifyDialog::setUp();
    layout_ = make<Layout>("InviteJoinResponse.csb");
    // The layout is made first because the dialog takes its size.
    initDialog(nullptr, layout_->size(), true);
    content().addChild(layout_, {.at = center() - layout_->center()});
    onTap(layout_->get<Button>("Button_Ok"), [this] { answer(kAccepted); });
    onTap(layout_->get<Button>("Button_Cancel"), [this] { answer(kRefused); });
}

void InviteJoinResponseDialog::show(const std::string& title, double bet, const std::string& name,
                                    const std::string& rules)
{
    layout_->get<Label>("Text_Title")->setText(title);
    layout_->get<Label>("Text_Name")->setText(name);
    layout_->get<Label>("Text_Gold")->setText(formatGoldShort(bet));
    layout_->get<Label>("Text_Rule")->setText(rules);
    show();
}

void InviteJoinResponseDialog::answer(int value)
{
    // Hiding comes first, so the listener's reaction finds the notice already told to go.
    hide();
    if (IDialogCloseListener* listener = listener_.get())
        listener->onDialogClosed(kAnswerTag, value, nullptr);
}
