#pragma once

#include "fuzz/support/FreshClient.h"

#include <optional>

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

private:
    int nodesBefore_;
    std::optional<FreshClient> client_;
    double now_ = 0;
};
