#pragma once

/// The seconds before the next match, as the table counts them down between matches. It stops at 0 and never
/// goes below.
class Countdown {
public:
    static constexpr int kSeconds = 5;

    void restart() { seconds_ = kSeconds; }
    /// The server says how long the wait is; a negative wait is none.
    void set(int seconds) { seconds_ = seconds > 0 ? seconds : 0; }
    int seconds() const { return seconds_; }
    /// One second passed. Says whether the count goes on; at 0 it ends, and stays at 0.
    bool tick()
    {
        if (seconds_ <= 0)
            return false;
        --seconds_;
        return true;
    }

private:
    int seconds_ = kSeconds;
};
