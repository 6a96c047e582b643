/*
 * Shows a count of seconds as text and lowers it once a second on a named timer.
 */
#include "ui/framework/widgets/TournamentClock.h"

namespace {

constexpr std::string_view kTickTimer = "countDown";
constexpr long long kMinute = 60;
constexpr long long kHour = 60 * kMinute;
constexpr long long kDay = 24 * kHour;

} // namespace

std::string TournamentClock::format(long long seconds)
{
    seconds = std::max(seconds, 0LL);
    const std::string days = seconds >= kDay ? fmt::format("{}:", seconds / kDay) : "";
    // Hours are not padded: 93725 seconds give "1:2:02:05".
    const std::string hours = seconds >= kHour ? fmt::format("{}:", seconds % kDay / kHour) : "";
    return fmt::format("{}{}{:02}:{:02}", days, hours, seconds % kHour / kMinute, seconds % kMinute);
}

bool TournamentClock::readRemaining(const JsonReader& in)
{
    // A reply without a number here leaves the old count as it was.
    if (!in["rm"].isNumber())
        return false;
    seconds_ = text::toInt64(in["rm"].asDouble()) / 1000;
    return true;
}

void TournamentClock::start()
{
    every(kTickTimer, 1, [this](float) { updateCountDown(); });
}

void TournamentClock::restart()
{
    // Stopped first, so that the new timer begins a beat of its own.
    stopTimer(kTickTimer);
    start();
}

void TournamentClock::clear()
{
    stopTimer(kTickTimer);
    setText("");
}

void TournamentClock::updateCountDown()
{
    // The text is set before the count drops, so remaining() is then one below what is shown;
    // after 0 the next tick shows 01:00.
    setText(blankAtZero_ && seconds_ <= 0 ? "" : format(seconds_));
    seconds_ = seconds_ > 0 ? seconds_ - 1 : kMinute;
}
