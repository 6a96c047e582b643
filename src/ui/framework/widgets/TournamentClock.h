#pragma once

#include "ui/framework/Ui.h"

/// Counts down to a tournament's next round. It never stops at zero, but starts again at one minute.
class TournamentClock : public Label {
public:
    explicit TournamentClock(long long seconds) : Label("", kBoldFont, 40), seconds_(seconds) {}

    /// "01:30", "1:02:05" or, with days, "1:0:02:05".
    static std::string format(long long seconds);

    /// Takes the server's "rm", and says whether it was there.
    bool readRemaining(const JsonReader& in);
    long long remaining() const { return seconds_; }
    /// Shows nothing in place of "00:00".
    void blankAtZero() { blankAtZero_ = true; }
    /// A clock that runs already keeps its beat.
    void start();
    void restart();
    /// Stops it, and shows nothing.
    void clear();

private:
    void updateCountDown();

    long long seconds_;
    bool blankAtZero_ = false;
};
