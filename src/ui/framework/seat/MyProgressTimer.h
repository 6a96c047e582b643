#pragma once

#include "ui/framework/Ui.h"

/// The ring of a turn. Once a second its colour moves on: red rises for the first half, green falls for the second.
class MyProgressTimer : public RadialProgress {
public:
    using RadialProgress::RadialProgress;

    /// Starts the colours and the spark of a turn; the percentage is run by the owner.
    void progressToTime(float duration, Color from, Color to);
    /// Changes the ring's shape, also in the middle of a turn.
    void setNewSprite(Picture picture);
    /// The eleventh tick of a turn has come.
    void onWarning(std::function<void()> handler) { onWarning_ = std::move(handler); }
    /// Hides and empties the ring.
    void stop();

protected:
    void setUp() override;

private:
    void tick();
    void decorate();

    float totalTime_ = 30;
    /// Whole ticks; -1 outside a turn.
    int elapsed_ = -1;
    Color from_;
    Color to_;
    SkeletalAnimation* decoration_ = nullptr;
    std::function<void()> onWarning_;
};
