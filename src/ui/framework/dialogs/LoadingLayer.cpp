/*
 * Shows a spinner and blocks input until the caller, the close button or the timeout ends it.
 * Calls do not nest: a single hideLoading ends the wait, however often showLoading was called.
 */
#include "ui/framework/dialogs/LoadingLayer.h"

namespace {

constexpr float kGiveUpSeconds = 15;
constexpr int kGiveUpAction = 111;

} // namespace

void LoadingLayer::setUp()
{
    const Rect frame = add<NineSlice>({.at = center()}, "bg_loading.png", Size(kDesignWidth / 3 * 1.3F, 100))->bounds();
    add<Label>({.at = {frame.left() + 30, center().y}, .anchor = anchors::kLeft, .scale = 0.7F}, tr("title_loading"),
               "fonts/roboto_normal.fnt");
    spinner_ = add<Sprite>({.z = 1}, "loadingEff.png");
    spinner_->setPosition(frame.right() - spinner_->width(), center().y);

    auto* close = add<Button>({.at = {frame.right(), frame.top()}, .name = "close"}, "btn_close.png");
    close->setPressZoom();
    close->onClick([this] { touchBtnCancel(); });
    setVisible(false);
}

void LoadingLayer::showLoading()
{
    // A second block taken while visible would overwrite the first one's id, which could then no
    // longer be removed.
    if (!isVisible()) {
        inputBlock_ = blockInput();
        spinner_->run(forever(rotateBy(0.5F, 360)));
        setVisible(true);
    }
    // Each call restarts the limit: one made 10 seconds in lets the layer stay until second 25.
    stopActions(kGiveUpAction);
    after(
        kGiveUpSeconds, [this] { hideLoading(); }, kGiveUpAction);
}

void LoadingLayer::hideLoading()
{
    stopActions(kGiveUpAction);
    spinner_->stopAllActions();
    // The id becomes 0 as it is used, so hiding twice does not pass the old one again.
    removeListener(std::exchange(inputBlock_, 0));
    setVisible(false);
}

void LoadingLayer::touchBtnCancel()
{
    playClick();
    if (ICancelLoaddingListener* listener = listener_.get())
        listener->onCancelLoading();
    hideLoading();
}
