#pragma once

#include "ui/framework/rooms/MenuRateBet.h"

class NumberBox;

/// The bet of the room dialog: its box, the buttons that add to it, and their unit. The nodes are the layout's.
class BetEditor {
public:
    BetEditor(Layout& layout, IMenuCreateRoomListener& listener);
    BetEditor(const BetEditor&) = delete;
    BetEditor& operator=(const BetEditor&) = delete;

    /// Of limits that cross, the minimum holds.
    void setLimits(long long minimum, long long maximum);
    long long minimum() const { return minimum_; }
    long long maximum() const { return maximum_; }
    /// Brings it within the limits, and down to whole thousands as far as the minimum allows.
    void setBet(long long bet);
    /// The bet to send, with whatever has just been typed.
    long long settle();

    void setStep(long long step) { step_ = step; }
    MenuRateBet& units() const { return *units_; }
    void disable();

private:
    void addSteps(int count);
    void clear();

    NumberBox* box_ = nullptr;
    MenuRateBet* units_ = nullptr;
    std::vector<Button*> buttons_;
    long long minimum_ = 0;
    long long maximum_ = 0;
    long long bet_ = 0;
    long long step_ = MenuRateBet::kUnits[MenuRateBet::kThousand].amount;
};
