/*
 * Takes a tournament event's remaining milliseconds, shares them with the application as whole
 * seconds and counts them down on the label once a second.
 */
#include "ui/tables/common/TournamentClock.h"

#include "base/Json.h"

namespace {

constexpr long long kMinute = 60;
constexpr long long kHour = 60 * kMinute;
constexpr long long kDay = 24 * kHour;
constexpr std::string_view kTick = "countdown";

} // namespace

std::string TournamentClock::format(long long seconds)
{
    if (seconds <= 0)
        return {};
    std::string shown;
    if (seconds >= kDay)
        shown += fmt::format("{}:", seconds / kDay);
    // The hour is not padded, and a whole number of days keeps it: 172800 gives "2:0:00:00", while
    // 3605 gives "1:00:05".
    if (seconds >= kHour)
        shown += fmt::format("{}:", seconds % kDay / kHour);
    return shown + fmt::format("{:02}:{:02}", seconds % kHour / kMinute, seconds % kMinute);
}

void TournamentClock::apply(const std::string& json)
{
    const JsonDocument in(json);
    if (double milliseconds = 0; in.read("rm", milliseconds)) {
        countdownSeconds_ = ::text::toInt64(milliseconds) / 1000;
        app().remainingSeconds = static_cast<int>(countdownSeconds_);
        // A later event starts the one-second beat again from its own figure.
        stopTimer(kTick);
        every(kTick, 1, [this](float) { updateCountDown(); });
    }
    in.read("tid", app().tid);
}

void TournamentClock::updateCountDown()
{
    // Zero shows as blank for one tick; the next tick opens the new minute with "01:00".
    setText(format(countdownSeconds_));
    // Overtime runs a minute at a time, until the server names the next deadline.
    countdownSeconds_ = countdownSeconds_ > 0 ? countdownSeconds_ - 1 : kMinute;
}
