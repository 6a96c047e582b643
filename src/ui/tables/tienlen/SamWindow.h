#pragma once

#include "ui/framework/Listeners.h"
#include "ui/framework/Ui.h"

class DialogBaoSam;

/// The seconds after a deal in which a player may declare Sam: the prompt, and the countdown for who has declined.
class SamWindow : public Label {
public:
    /// A touch this soon after the prompt went without an answer was aimed at the prompt, and is swallowed.
    static constexpr float kShieldSeconds = 0.5F;

    SamWindow();

    /// Adds the prompt to the parent. Its answer goes to the listener.
    void open(IDialogActionListener* listener);
    /// The player has answered the prompt.
    void noteAnswer() { answered_ = true; }
    void showCountdown() { setVisible(true); }
    /// Stops the countdown if it is shown; the prompt stays.
    void hideCountdown();
    /// Takes the prompt away, if it is still there; the countdown goes on.
    void removePrompt();
    void close();

private:
    void stopCountdown();
    void updateTimeNotifySam();
    void watchPrompt();
    /// Keeps a finger that was on its way to the vanished prompt off the cards under it.
    void raiseShield();
    void lowerShield();

    int seconds_ = 0;
    bool answered_ = false;
    WeakPtr<DialogBaoSam> prompt_;
    ListenerId shield_ = 0;
};
