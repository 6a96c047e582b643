/*
 * Builds a hidden text box and later fills and shows it. initTextDialog must come before show,
 * which writes to the label made there. The accept button ends the dialog through
 * onBtnCloseClicked.
 */
#include "ui/framework/dialogs/NotifyTextDialog.h"

void NotifyTextDialog::initTextDialog(IDialogCloseListener* listener, Size size, bool showClose)
{
    initDialog(listener, size, showClose);
    auto* accept = content().add<Button>(
        {.at = {center().x, frame().bounds().bottom() + 10}, .anchor = anchors::kBottom, .scale = 0.8F, .z = 1},
        "btn_yellow.png");
    accept->setTitle(tr("accept_btn_upper"), {kBoldFont, 30, kOnYellow});
    accept->setPressZoom();
    accept->onClick([this] { onBtnCloseClicked(); });

    label_ = content().add<Label>({.at = center() + Vec2(0, accept->height() / 2), .z = 2}, "", kRegularFont, 25);
    // The text gets the height left above the button.
    label_->setBox({std::min(kDesignWidth * 0.48F, size.width - 40), size.height - accept->height() - 10});
    label_->setAlignment(Align::Center, VerticalAlign::Center);
    setVisible(false);
}

void NotifyTextDialog::show(const std::string& text)
{
    addTouchEventListener();
    setVisible(true);
    label_->setText(text);
    playAppear();
}

void NotifyTextDialog::onBtnCloseClicked()
{
    // The report comes first, because hide takes the dialog out of its parent.
    reportClosed();
    hide();
}
