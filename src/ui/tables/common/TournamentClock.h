#pragma once

#include "ui/framework/Ui.h"

/// The time left in a tournament. Blank until the server has named it.
class TournamentClock : public Label {
public:
    TournamentClock() : Label("", kBoldFont, 40) {}

    /// "00:59", "1:00:05", "2:0:00:00"; empty when no time is left.
    static std::string format(long long seconds);

    /// Takes the parameters of the tournament event, and passes them on to the application for other screens.
    void apply(const std::string& json);

private:
    void updateCountDown();

    long long countdownSeconds_ = 0;
};
