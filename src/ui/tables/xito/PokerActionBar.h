#pragma once

#include "games/rules/PokerPreActions.h"
#include "ui/framework/Ui.h"

/// The own player's four buttons at the Poker table. On the own turn they bet, check, call and fold; while another
/// player is to act, three of them are toggles that arm a move for the own turn (follow every bet, check, fold).
class PokerActionBar {
public:
    struct Handlers {
        std::function<void()> bid, check, call, fold;
    };

    /// Takes "Button_Bid", "Button_NotBid", "Button_AcceptBid" and "Button_GiveUp" from the layout, hidden.
    PokerActionBar(Layout& layout, Handlers handlers);

    poker::PreActions& preActions() { return pre_; }
    const poker::PreActions& preActions() const { return pre_; }

    /// The plain buttons of a next-action code; code 53 hides them, and other codes only restore their looks.
    void showFor(int nextAction);
    void hide();
    /// Bid, check and fold as toggles, with their marks off.
    void showToggles();
    /// The marks of the toggles, from what is armed.
    void redrawMarks();

    /// The bid button's amount, unless it is the follow-every-bet toggle.
    void setBidTitle(long long amount);
    void setCallTitle(double amount);

    /// Of "bid", "check", "call" and "fold", those shown.
    std::vector<std::string> shown() const;

private:
    enum class Look { Plain, Toggle };

    void restore(Look look);
    void tapped(Button* button, poker::PreAction toggle, const std::function<void()>& action);
    Sprite* markOf(Button* button) const { return button->child<Sprite>("Sprite_OnOff"); }

    Button* bid_;
    Button* check_;
    Button* call_;
    Button* fold_;
    Handlers handlers_;
    poker::PreActions pre_;
    Look look_ = Look::Plain;
};
