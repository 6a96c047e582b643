#pragma once

#include "fuzz/support/FreshClient.h"

#include <optional>
#include <string_view>

/// The program as far as its screens, for the time of one input: the core, the texts, the pictures and every
/// registered screen and dialog, on a stage without a window whose clock only the fuzzer moves. No first screen is
/// shown. At its end the stage is cleared, and no node may outlive it.
class LiveClient {
public:
    LiveClient();
    LiveClient(const LiveClient&) = delete;
    LiveClient& operator=(const LiveClient&) = delete;
    ~LiveClient();

    /// Runs the frames of that many seconds, a tenth of a second each.
    void pass(double seconds);
    /// The player's finger at a point of the design, "[568,320]", kept within the screen.
    void tap(std::string_view point);
    /// The player's finger on a widget that a touch would reach: "3" is the fourth, the front-most first, counting
    /// round.
    void press(std::string_view which);
    /// The player's finger drawn from one thing on the screen to another: "3 7" goes down on the fourth of the
    /// pictures and widgets that are shown, the front-most first, counting round, moves to the eighth in a few steps,
    /// a frame apart, and is lifted there. "3 3" touches the fourth, which may be a card that is no widget.
    void drag(std::string_view between);

private:
    int nodesBefore_;
    std::optional<FreshClient> client_;
    double now_ = 0;
};
