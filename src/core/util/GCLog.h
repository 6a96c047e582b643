#pragma once

#include "base/Log.h"

#include <chrono>
#include <string>
#include <string_view>

/// Request and reply traces: debug lines stamped with the time of day in Vietnam.
class GCLog {
public:
    template <class... Args>
    static void writeLog(fmt::format_string<const Args&...> format, const Args&... args)
    {
        write(format, fmt::make_format_args(args...));
    }

    static std::string stamp(std::chrono::system_clock::time_point time, std::string_view message);

private:
    static void write(fmt::string_view format, fmt::format_args args);
};
