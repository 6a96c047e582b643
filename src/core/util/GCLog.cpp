/*
 * Formats a trace, puts the Vietnamese time of day in front and hands it to the debug log.
 */
#include "core/util/GCLog.h"

#include "base/Text.h"

namespace {

constexpr std::size_t kLineCapacity = 8192;
constexpr std::chrono::hours kVietnamOffset{7};

} // namespace

std::string GCLog::stamp(std::chrono::system_clock::time_point time, std::string_view message)
{
    using namespace std::chrono;
    // Shifting the time first makes the day begin at local midnight: 18:30 UTC becomes 1:30.
    const auto local = floor<seconds>(time + kVietnamOffset);
    const hh_mm_ss clock(local - floor<days>(local));
    return fmt::format("Time:{:2}:{:02}:{:02} {}", clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count(), text::cut(message, kLineCapacity - 1));
}

void GCLog::write(fmt::string_view format, fmt::format_args args)
{
    // The level is tested first, so a disabled trace costs no formatting.
    if (logs::enabled(logs::Level::Debug) && format.size() <= kLineCapacity)
        logs::debug("{}", stamp(std::chrono::system_clock::now(), fmt::vformat(format, args)));
}
