#pragma once

#include <chrono>
#include <ctime>
#include <string>
#include <string_view>

namespace sandbox {

/// The moment in the machine's own time zone, in which the sandbox writes every date that a player reads.
std::tm localCalendar(std::chrono::system_clock::time_point when);
/// Now, or `ago` before now, written in a chrono format of fmt such as "{:%d/%m/%Y %H:%M}".
std::string localTime(std::string_view format, std::chrono::hours ago = {});

} // namespace sandbox
