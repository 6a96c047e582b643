#pragma once

#include "ui/framework/Listeners.h"
#include "ui/framework/Ui.h"

class DialogBaoSam;

/// The seconds after a deal in which a player may declare Sam: the prompt, and the countdown for who has declined.
class SamWindow : public Label {
public:
    SamWindow();

    /// Adds the prompt to the parent. Its answer goes to the listener.
    void open(IDialogActionListener* listener);
    void showCountdown() { setVisible(true); }
    void close();

private:
    void updateTimeNotifySam();

    int seconds_ = 0;
    WeakPtr<DialogBaoSam> prompt_;
};
