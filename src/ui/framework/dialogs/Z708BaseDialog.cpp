#include "ui/framework/dialogs/Z708BaseDialog.h"

namespace {

constexpr float kPopSeconds = 0.1F;

} // namespace

void Z708BaseDialog::setUp()
{
    veil_ = add<ColorLayer>({.z = -1}, colors::kBlack.withAlpha(127));
    content_ = add<Layer>();
}

void Z708BaseDialog::addTouchEventListener()
{
    removeTouchEventListener();
    inputBlock_ = blockInput();
}

void Z708BaseDialog::removeTouchEventListener()
{
    removeListener(std::exchange(inputBlock_, 0));
}

void Z708BaseDialog::show()
{
    content_->stopAllActions();
    setVisible(true);
    addTouchEventListener();
    content_->setScale(0);
    content_->run(scaleTo(kPopSeconds, 1));
    playAppear();
}

void Z708BaseDialog::hide()
{
    shrink(call([this] {
        setVisible(false);
        removeTouchEventListener();
    }));
}

void Z708BaseDialog::hideAndRemove()
{
    shrink(call([this] { removeFromParent(); }));
}

void Z708BaseDialog::shrink(const Action& then)
{
    content_->stopAllActions();
    content_->setScale(1);
    content_->run(sequence(scaleTo(kPopSeconds, 0), then));
}

NineSlice* Z708BaseDialog::addFrame(Size size, Picture picture)
{
    return content_->add<NineSlice>({.at = center()}, std::move(picture), size);
}

Button* Z708BaseDialog::addCloseButtonOn(const Node& frame, std::function<void()> handler)
{
    const Vec2 corner(frame.bounds().right(), frame.bounds().top());
    return addCloseButton(*content_, {.at = corner - kCloseInset, .z = 1}, std::move(handler));
}

void Z708BaseDialog::reportOK(int tag, int value)
{
    if (IDialogActionListener* listener = actionListener_.take())
        listener->onDialogOK(tag, value, nullptr);
}

void Z708BaseDialog::reportCancel(int tag, int value)
{
    if (IDialogActionListener* listener = actionListener_.take())
        listener->onDialogCancel(tag, value, nullptr);
}

void Z708BaseDialog::reportClosed()
{
    if (IDialogCloseListener* listener = closeListener_.take())
        listener->onDialogClosed(tag(), 0, nullptr);
}

void Z708BaseNotifyDialog::initDialog(IDialogCloseListener* listener, Size size, bool showClose)
{
    setCloseDialogListener(listener);
    frame_ = addFrame(size);
    addCloseButton(content(), {.at = center() + size.center(), .anchor = {0.75F, 0.75F}, .z = 1, .visible = showClose},
                   [this] { onBtnCloseClicked(); });
}
