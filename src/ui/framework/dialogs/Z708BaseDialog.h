#pragma once

#include "ui/framework/Listeners.h"
#include "ui/framework/Tags.h"
#include "ui/framework/Ui.h"

/// A modal dialog: a veil over the screen, and a content layer that pops open and shut.
class Z708BaseDialog : public Layer {
public:
    explicit Z708BaseDialog(int tag) { setTag(tag); }

    virtual void show();
    /// Leaves the dialog in the tree, to be shown again.
    virtual void hide();
    void hideAndRemove();

    void setCloseDialogListener(IDialogCloseListener* listener) { closeListener_ = listener; }
    void setActionDialogListener(IDialogActionListener* listener) { actionListener_ = listener; }
    void toogleFadeBlackLayer(bool visible) { veil_->setVisible(visible); }

protected:
    /// How far the close button's middle lies inside the frame's corner.
    static constexpr Vec2 kCloseInset{10, 10};

    void setUp() override;
    Node& content() const { return *content_; }
    ColorLayer& veil() const { return *veil_; }

    /// Keeps every touch from what lies behind.
    void addTouchEventListener();
    void removeTouchEventListener();

    /// The common frame, in the middle of the screen.
    NineSlice* addFrame(Size size, Picture picture = "bg_dialog.png");
    /// The close button on a frame's corner.
    Button* addCloseButtonOn(const Node& frame, std::function<void()> handler);

    /// These tell the listener, if it has not been told yet.
    void reportOK(int tag, int value = 0);
    void reportCancel(int tag, int value = 0);
    void reportClosed();

private:
    void shrink(const Action& then);

    ColorLayer* veil_ = nullptr;
    Layer* content_ = nullptr;
    ListenerId inputBlock_ = 0;
    WeakListener<IDialogCloseListener> closeListener_;
    WeakListener<IDialogActionListener> actionListener_;
};

/// A dialog with the common frame and its close button.
class Z708BaseNotifyDialog : public Z708BaseDialog {
public:
    using Z708BaseDialog::Z708BaseDialog;

    void initDialog(IDialogCloseListener* listener, Size size, bool showClose);

protected:
    /// Comes after the click sound.
    virtual void onBtnCloseClicked() = 0;
    const Node& frame() const { return *frame_; }

private:
    NineSlice* frame_ = nullptr;
};
