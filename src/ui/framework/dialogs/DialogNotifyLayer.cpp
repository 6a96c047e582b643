/*
 * Builds one message box, hidden, and adapts it to each message: text, frame height, and which
 * buttons show and where. The question tag is kept from the call until the answer, so that a
 * listener can tell which message was answered.
 */
#include "ui/framework/dialogs/DialogNotifyLayer.h"

namespace {

constexpr float kWidth = kDesignWidth * 0.45F;
constexpr float kMaxHeight = 500;
/// What the frame keeps free of text, for its rim and the buttons.
constexpr float kMargins = 200;

} // namespace

void DialogNotifyLayer::setUp()
{
    Z708BaseDialog::setUp();
    const auto accept = [this] {
        // Hiding comes before the report, so a listener that opens this box again from its answer
        // does not see it closed at once.
        hide();
        reportOK(question_);
    };
    const auto refuse = [this] {
        hide();
        reportCancel(question_);
    };
    frame_ = addFrame({kWidth, height() / 2});
    close_ = addCloseButtonOn(*frame_, refuse);
    ok_ = addButton(content(), {.anchor = anchors::kBottom, .scale = 0.8F}, "btn_yellow.png", accept);
    ok_->setTitle(tr("accept_btn_upper"), {kBoldFont, 30, kOnYellow});
    cancel_ = addButton(content(), {.anchor = anchors::kBottom, .scale = 0.8F}, "btnRED.png", refuse);
    cancel_->setTitle(tr("deny_btn_upper"), {kBoldFont, 30});
    label_ = content().add<Label>({.z = 2}, "", kRegularFont, 25);
    label_->setAlignment(Align::Center);
    setVisible(false);
}

void DialogNotifyLayer::showDialog(const std::string& text, bool twoButtons, IDialogActionListener* listener,
                                   int question)
{
    if (text.empty())
        return;
    show();
    setActionDialogListener(listener);
    question_ = question;
    fitFrameTo(text);

    // A forced update shows OK alone and centred, whatever twoButtons says. Otherwise the buttons
    // stand 5 to each side of the centre.
    const bool okOnly = question == Question::ForcedUpdate;
    const Vec2 buttons(center().x, frame_->bounds().bottom() + 10);
    ok_->place(
        {.at = buttons - Vec2(okOnly ? 0 : ok_->bounds().size.width / 2 + 5, 0), .visible = twoButtons || okOnly});
    cancel_->place({.at = buttons + Vec2(cancel_->bounds().size.width / 2 + 5, 0), .visible = twoButtons && !okOnly});
    label_->setPosition(center() + Vec2(0, ok_->height() * (twoButtons ? 0.5F : 0.25F)));
}

void DialogNotifyLayer::fitFrameTo(const std::string& text)
{
    const float textWidth = kWidth - 40;
    // A height of 0 leaves the label free to grow, so that its full height can be measured before
    // it is limited below.
    label_->setBox({textWidth, 0});
    label_->setText(text);
    // An estimate from the byte count, 60000 / kWidth for 100 bytes. The larger of it and the
    // measured height counts; with the margins the frame stops at 500, which leaves the text 300.
    const float byLength = 30 * static_cast<float>(text.size()) * 20 / kWidth;
    const float frameHeight = std::min(kMargins + std::max(byLength, label_->height()), kMaxHeight);
    label_->setBox({textWidth, std::min(label_->height(), frameHeight - kMargins)});
    frame_->setSize({kWidth, frameHeight});
    // The close button was placed for the frame's first height and has to be moved by hand.
    close_->setPosition(center() + frame_->center() - kCloseInset);
}
