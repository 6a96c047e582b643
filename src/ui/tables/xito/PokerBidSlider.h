#pragma once

#include "ui/framework/Ui.h"

/// The panel at the right edge with which the own player chooses a raise: from the least raise at the bottom to all
/// the table gold at the top, with the amount on a badge that follows the knob. It slides in for the own turn.
class PokerBidSlider {
public:
    /// Takes "Panel_Bid" and its "Slider" from the layout, and slides the panel out.
    explicit PokerBidSlider(Layout& layout);

    /// The chosen amount, each time the player moves the knob.
    void onAmount(std::function<void(long long amount)> handler) { onAmount_ = std::move(handler); }

    /// Back to 0 %, showing the least raise in short.
    void reset(double minRaise);
    /// Slides in at 0 %, offering from the least raise, capped at the table gold, to all of it. Gives the least raise.
    double offer(double minRaise, double tableGold);
    void slideOut();
    bool isIn() const { return in_; }
    int percent() const { return slider_->percent(); }
    /// The amount that the player would bet at `percent`.
    long long amountAt(int percent) const;

private:
    void moved(int percent);
    void moveBadge(int percent);
    void showOnBadge(const std::string& text, float fontSize);
    void slideTo(float x);

    Panel* panel_;
    Slider* slider_;
    Node* badge_;
    Label* badgeText_;
    double minRaise_ = 0;
    double tableGold_ = 0;
    bool in_ = false;
    std::function<void(long long)> onAmount_;
};
