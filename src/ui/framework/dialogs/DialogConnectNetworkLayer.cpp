/*
 * Drives automatic retries and the box that tells of them from a single one-second tick.
 * showDialog clears retrying_, which lets the tick work; a retry that rests, or a restored
 * connection, sets it and so silences the tick. shown_ records that the box is wanted, which is
 * true before it can be seen.
 */
#include "ui/framework/dialogs/DialogConnectNetworkLayer.h"

#include "core/platform/PlatformHelper.h"

namespace {

constexpr int kCountSeconds = 5;
constexpr float kRevealSeconds = 2;

} // namespace

void DialogConnectNetworkLayer::setUp()
{
    Z708BaseDialog::setUp();
    const NineSlice* frame = addFrame({kDesignWidth * 0.45F, height() * 0.35F});
    addCloseButtonOn(*frame, [this] {
        if (IDialogConnectListener* listener = listener_.get())
            listener->onClose();
        hide();
    });

    retryButton_ = content().add<Button>(
        {.at = {center().x, frame->bounds().bottom() + 10}, .anchor = anchors::kBottom, .z = 1}, "btn_yellow.png");
    retryButton_->setTitle(tr("btn_retry"), {kRegularFont, 25, {109, 48, 0}});
    retryButton_->setPressZoom();
    retryButton_->onClick([this] {
        // Right after the counter starts over, a click does nothing and the button stays. Later
        // the click hides the button until the next showDialog.
        if (counter_ <= 1)
            return;
        playClick();
        retryButton_->setVisible(false);
        retry(true);
    });

    const Vec2 aboveButton = center() + Vec2(0, retryButton_->height() / 2);
    message_ = content().add<Label>({.at = aboveButton + Vec2(0, 20), .z = 2}, "", kRegularFont, 25);
    message_->setBox({kDesignWidth * 0.4F, frame->height() - retryButton_->height() - 10});
    message_->setAlignment(Align::Center, VerticalAlign::Center);
    countdown_ = content().add<Label>({.at = aboveButton - Vec2(0, 10), .z = 2}, "", kRegularFont, 25);

    setVisible(false);
    every("tick", 1, [this](float) { tick(); });
}

void DialogConnectNetworkLayer::showDialog(IDialogConnectListener* listener, int retryTag)
{
    retryButton_->setVisible(true);
    retrying_ = false;
    retryTag_ = retryTag;
    listener_ = listener;
    // A further failure while the box is up must not call show again, which would restart the
    // count and the two-second wait.
    if (!shown_)
        show();
}

void DialogConnectNetworkLayer::show()
{
    // Drops a reveal still pending from an earlier call, so that the full delay counts from now.
    stopAllActions();
    shown_ = true;
    counter_ = 0;
    countdown_->setText("");
    after(kRevealSeconds, [this] { setVisible(true); });
    playAppear();
}

void DialogConnectNetworkLayer::hide()
{
    // Without this, a box hidden within its first two seconds would still appear when the delay
    // ends.
    stopAllActions();
    shown_ = false;
    setVisible(false);
}

void DialogConnectNetworkLayer::connectSuccess()
{
    hide();
    // Hiding alone does not stop the tick; this flag does.
    retrying_ = true;
}

void DialogConnectNetworkLayer::webServiceIsBack()
{
    hide();
    if (retryTag_ == Retry::WebService)
        retrying_ = true;
}

// Shown or hidden alike: a box the player closed goes on retrying until the call gets through.
void DialogConnectNetworkLayer::tick()
{
    if (retrying_)
        return;
    // Ticks one to four may retry and leave 4 down to 1 on the label. The fifth makes no attempt,
    // resets the counter and leaves 5.
    if (++counter_ >= kCountSeconds) {
        showRetrying();
        counter_ = 0;
    } else if (PlatformHelper::getInstance()->isInternetConnection() && !app().isKicked) {
        // A reconnection reports its own failure, which shows the box anew; a web call is simply made again.
        retry(retryTag_ != Retry::WebService);
    }
    countdown_->setText(std::to_string(kCountSeconds - counter_));
}

void DialogConnectNetworkLayer::retry(bool rest)
{
    // With no listener the flag stays as it was, so the tick keeps trying.
    IDialogConnectListener* listener = listener_.get();
    if (!listener)
        return;
    // Set first: a retry that fails at once calls showDialog, and that must have the last word.
    retrying_ = rest;
    showRetrying();
    listener->onRetry(retryTag_);
}

void DialogConnectNetworkLayer::showRetrying()
{
    message_->setText(tr("disconnecting_network"));
    countdown_->setText("");
}
