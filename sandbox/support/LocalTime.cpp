/*
 * Breaks a moment into local calendar fields and writes it in a format that fmt checks only at run
 * time, throwing if it is malformed.
 */
#include "sandbox/support/LocalTime.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

namespace sandbox {

std::tm localCalendar(std::chrono::system_clock::time_point when)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    // Fills the caller's own structure, where localtime would share one.
    localtime_r(&seconds, &local);
    return local;
}

std::string localTime(std::string_view format, std::chrono::hours ago)
{
    return fmt::format(fmt::runtime(format), localCalendar(std::chrono::system_clock::now() - ago));
}

} // namespace sandbox
