#pragma once

#include <functional>
#include <vector>

/// What one frame cost, in milliseconds.
struct FrameCost {
    /// The main thread's processor time for input, traffic, timers, drawing and copying pictures to the card. It leaves
    /// out only the driver's work on the frame, from the switch back to the window to the presenting: with software
    /// OpenGL that is the rasteriser.
    double client = 0;
    /// On the wall clock, until the last pixel is drawn.
    double whole = 0;
};

using FrameCosts = std::vector<FrameCost>;

/// Adds up the stretches of work that make a frame.
class FrameMeter {
public:
    void measure(const std::function<void()>& work);
    /// The cost since the last call.
    FrameCost endFrame();

private:
    FrameCost cost_;
};

/// The value that this share (0 to 1) of the frames does not exceed. Both throw if there are no frames.
double percentile(const FrameCosts& frames, double FrameCost::*part, double share);
double mean(const FrameCosts& frames, double FrameCost::*part);

/// The processor time of all threads so far.
double processMilliseconds();
double wallMilliseconds();
