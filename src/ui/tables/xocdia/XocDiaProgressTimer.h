#pragma once

#include "ui/framework/Ui.h"

/// The tint of the match clock's ring over a run of whole seconds: the red channel moves towards its end value in the
/// first half and the green one in the second, once a second; blue keeps its start value. Channels are held within
/// 0..255, for a run of an odd number of seconds takes red one step past its end.
class ColourRun {
public:
    void start(float seconds, Color from, Color to);
    /// The tint after one more second; nothing while idle.
    std::optional<Color> tick(float elapsed);
    bool running() const { return elapsed_ >= 0; }

private:
    float total_ = 30;
    float elapsed_ = -1;
    Color from_{0, 255, 0};
    float redStep_ = 0;
    float greenStep_ = 0;
    float red_ = 0;
    float green_ = 0;
};

/// The ring around the match clock, emptied by the scene's actions while its colour runs.
class XocDiaProgressTimer : public RadialProgress {
public:
    explicit XocDiaProgressTimer(Picture picture);

    /// Starts a colour run from `from` to `to` over `seconds`.
    void progressToTime(float seconds, Color from, Color to);

private:
    void onColourTick(float elapsed);

    ColourRun run_;
};
