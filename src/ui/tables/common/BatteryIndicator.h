#pragma once

#include "ui/framework/Ui.h"

/// The battery's charge as a bar, which turns red once it has run low.
class BatteryIndicator : public Sprite {
public:
    BatteryIndicator() : Sprite("battery_body.png") {}

    void setLevel(int percent)
    {
        bar_->setPercent(static_cast<float>(percent));
        if (percent <= kLowPercent)
            bar_->setColor(colors::kRed);
    }

protected:
    void setUp() override
    {
        bar_ = add<BarProgress>({.at = center()}, "battery_full.png");
        bar_->setColor(colors::kGreen);
        bar_->setPercent(100);
    }

private:
    static constexpr int kLowPercent = 20;

    BarProgress* bar_ = nullptr;
};
