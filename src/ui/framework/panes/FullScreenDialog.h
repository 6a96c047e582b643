#pragma once

#include "ui/framework/dialogs/Z708BaseDialog.h"
#include "ui/framework/panes/WebReplies.h"

/// How the frame of a full-screen dialog is cut.
struct FrameStyle {
    enum class Exit { Close, Back };

    /// Already translated.
    std::string title;
    /// How much lower than the window the panel is: room for the title bar, the tabs and the margins.
    float panelInset = 110;
    float barHeight = 80;
    float titleSize = 35;
    /// A close button in the top right corner, or a back button in the top left.
    Exit exit = Exit::Close;
};

/// The frame of the wallet, social and guild dialogs: the lobby's background stretched to the window's height, the
/// light panel, the title bar with its title, and the way out. It is as large as the window.
class FullScreenFrame : public Node {
public:
    /// The panel's margin from the window's left, right and bottom edges.
    static constexpr float kMargin = 15;

    FullScreenFrame(FrameStyle style, std::function<void()> onExit);

    /// Its bounds are the panel's place in the frame.
    NineSlice& panel() const { return *panel_; }
    Label& title() const { return *title_; }
    Button& exitButton() const { return *exit_; }

private:
    NineSlice* panel_;
    Label* title_;
    Button* exit_;
};

/// A dialog that covers the window: it keeps every touch from the screen behind and hears the web service for as long
/// as it exists. It appears at once, without the pop of the smaller dialogs.
///
///     class ListEventDialog : public FullScreenDialog {
///         ListEventDialog(int tag) : FullScreenDialog(tag, {.title = tr("title_notify_up"), .panelInset = 95}) {}
///     };
class FullScreenDialog : public Z708BaseDialog, public ScopedWebListener {
public:
    FullScreenDialog(int tag, FrameStyle style);

protected:
    /// Builds the frame; a subclass builds its content after calling it.
    void setUp() override;
    FullScreenFrame& frame() const { return *frame_; }
    /// What the close or back button does, after its click: the dialog leaves its parent.
    virtual void close() { removeFromParent(); }

private:
    FrameStyle style_;
    FullScreenFrame* frame_ = nullptr;
};
