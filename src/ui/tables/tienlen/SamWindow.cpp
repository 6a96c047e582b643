/*
 * Times the declaration with a label that counts down and a prompt added beside it in the parent.
 * The label ticks unseen while the prompt is up and is shown when the player declines.
 * `watchPrompt` checks each frame whether the prompt has gone, and if no answer was noted by then
 * it blocks input for a moment.
 */
#include "ui/tables/tienlen/SamWindow.h"

#include "ui/framework/Tags.h"
#include "ui/framework/dialogs/DialogBaoSam.h"
#include "ui/tables/common/CardTableStyles.h"

namespace {

constexpr int kWindowSeconds = 12;
constexpr int kPromptSeconds = 10;
constexpr const char* kTick = "tick";
constexpr const char* kWatch = "watchPrompt";
constexpr int kShieldAction = 2105;

} // namespace

SamWindow::SamWindow() : Label("", {.font = kBoldFont, .size = 70, .color = colors::kRed})
{
    setVisible(false);
}

void SamWindow::open(IDialogActionListener* listener)
{
    // Ends an earlier prompt, which may raise the shield; hence `lowerShield` follows.
    close();
    lowerShield();
    seconds_ = kWindowSeconds;
    answered_ = false;
    every(kTick, 1, [this](float) { updateTimeNotifySam(); });
    prompt_ = parent()->add<DialogBaoSam>({.z = ZOrder::Dialog, .tag = CardTableStyles::kSamBoxTag}, kPromptSeconds);
    prompt_->showDialog(listener);
    everyFrame(kWatch, [this](float) { watchPrompt(); });
}

void SamWindow::close()
{
    stopCountdown();
    removePrompt();
}

void SamWindow::hideCountdown()
{
    // While hidden it must keep ticking, since the player may still decline and see it.
    if (isVisible())
        stopCountdown();
}

void SamWindow::stopCountdown()
{
    stopTimer(kTick);
    setVisible(false);
}

void SamWindow::removePrompt()
{
    if (prompt_) {
        prompt_->removeFromParent();
        // Run at once rather than on the next frame, so that no touch slips through in between.
        watchPrompt();
    }
}

void SamWindow::watchPrompt()
{
    if (prompt_ && prompt_->isOnStage())
        return;
    stopTimer(kWatch);
    prompt_ = nullptr;
    if (!answered_)
        raiseShield();
}

void SamWindow::raiseShield()
{
    lowerShield();
    shield_ = blockInput();
    after(
        kShieldSeconds, [this] { lowerShield(); }, kShieldAction);
}

void SamWindow::lowerShield()
{
    stopActions(kShieldAction);
    // The exchange leaves 0 behind, so a second call does not remove the same listener again.
    removeListener(std::exchange(shield_, 0));
}

void SamWindow::updateTimeNotifySam()
{
    // From 12 the first tick shows 11, the twelfth shows 0 and the thirteenth hides the label.
    if (seconds_ < 1)
        stopCountdown();
    else
        setText(std::to_string(--seconds_));
}
