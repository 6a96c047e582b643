/*
 * Runs a timed question that reports OK, Cancel or, when time runs out, nothing. One tick a second
 * drives both the reveal and the end, through a counter that starts two above the seconds to show.
 * The buttons report first and then remove the dialog.
 */
#include "ui/framework/dialogs/DialogBaoSam.h"

// The long long literal makes the sum 64 bits wide, so a very large number of seconds cannot
// overflow.
DialogBaoSam::DialogBaoSam(int seconds)
    : Z708BaseDialog(DialogTag::DeclareSam), seconds_(seconds), remaining_(seconds + 2LL)
{}

void DialogBaoSam::setUp()
{
    Z708BaseDialog::setUp();
    const NineSlice* frame = addFrame({kDesignWidth * 0.45F, height() / 2}, "res/samloc/bg_pp.png");
    const NineSlice* panel = content().add<NineSlice>({.at = center() + Vec2(0, 20)}, "res/samloc/bg_content.png",
                                                      Size(frame->width() * 0.75F, frame->height() * 0.45F));
    content().add<Label>({.at = center() + Vec2(0, frame->height() * 0.35F), .anchor = anchors::kBottom},
                         tr("title_baosam"), kBoldFont, 30, Color{112, 72, 16});
    content().add<Label>({.at = panel->position() + Vec2(0, panel->height() / 4), .anchor = anchors::kBottom},
                         tr("content_baosam"), kRegularFont, 25);
    countdown_ = content().add<Label>({.at = center()}, std::to_string(seconds_), kBoldFont, 45, colors::kYellow);

    const auto declare = [this] {
        reportOK(DialogTag::DeclareSam, kAnswer);
        removeFromParent();
    };
    const auto pass = [this] {
        reportCancel(DialogTag::DeclareSam, kAnswer);
        removeFromParent();
    };
    addCloseButtonOn(*frame, pass);
    const float y = frame->bounds().bottom() + 12;
    addButton(content(), {.at = {center().x - 5, y}, .anchor = anchors::kBottomRight, .scale = 0.8F}, "btn_dlg.png",
              declare)
        ->setTitle(tr("baosam_btn_upper"), {kBoldFont, 30});
    addButton(content(), {.at = {center().x + 5, y}, .anchor = anchors::kBottomLeft, .scale = 0.8F}, "btnRED.png", pass)
        ->setTitle(tr("pass_btn_upper"), {kBoldFont, 30});

    content().setPosition(0, 80); // clear of the hand, by which the player decides
    every("tick", 1, [this](float) { tick(); });
}

void DialogBaoSam::showDialog(IDialogActionListener* listener)
{
    show();
    setActionDialogListener(listener);
    // This has to follow show, so that the box stays hidden until tick reveals it.
    setVisible(false);
}

void DialogBaoSam::tick()
{
    // With 10 seconds the counter starts at 12. The first tick makes it 11 and shows nothing, the
    // second reveals the box at 10, the twelfth shows 0 and the thirteenth removes the dialog.
    if (remaining_ < 1) {
        removeFromParent();
    } else if (--remaining_ <= seconds_) {
        setVisible(true);
        countdown_->setText(std::to_string(remaining_));
    }
}
