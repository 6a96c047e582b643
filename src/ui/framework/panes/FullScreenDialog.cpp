#include "ui/framework/panes/FullScreenDialog.h"

namespace {

/// The background is drawn for a window of the design height.
constexpr float kBackgroundHeight = 640;

} // namespace

FullScreenFrame::FullScreenFrame(FrameStyle style, std::function<void()> onExit)
{
    const Size window = screenSize();
    setSize(window);
    add<Sprite>({.anchor = anchors::kBottomLeft}, "spr_temp_lobby.png")->setScaleY(window.height / kBackgroundHeight);
    panel_ = add<NineSlice>({.at = {kMargin, kMargin}, .anchor = anchors::kBottomLeft}, "createroom/bg_light.png",
                            Size(window.width - 2 * kMargin, window.height - style.panelInset));
    add<NineSlice>({.at = {window.width / 2, window.height - style.barHeight}, .anchor = anchors::kBottom},
                   "spr_lobby_item_2.png", Size(window.width, style.barHeight));
    title_ = add<Label>({.at = {window.width / 2, window.height - style.barHeight / 2}, .z = 1}, std::move(style.title),
                        kBoldFont, style.titleSize);
    if (style.exit == FrameStyle::Exit::Close) {
        exit_ = addButton(*this, {.at = {window.width, window.height}, .anchor = anchors::kTopRight, .z = 2},
                          "btn_close.png", std::move(onExit));
    } else {
        exit_ = addButton(*this, {.anchor = anchors::kTopLeft, .z = 2}, "login/btn_back.png", std::move(onExit));
        exit_->setPosition({10, window.height - exit_->height() / 4});
    }
    exit_->setName("close");
}

FullScreenDialog::FullScreenDialog(int tag, FrameStyle style) : Z708BaseDialog(tag), style_(std::move(style)) {}

void FullScreenDialog::setUp()
{
    Z708BaseDialog::setUp();
    frame_ = content().add<FullScreenFrame>({}, std::move(style_), [this] { close(); });
    addTouchEventListener();
}
