#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

/// The program's log. Formats are fmt's ("{}") and are checked when compiling; no outside text is ever a format.
namespace logs {

enum class Level { Debug, Info, Error, Off };
using Sink = std::function<void(Level, std::string_view line)>;

/// Lines below the level are not even formatted. Info at start.
void setLevel(Level level);
bool enabled(Level level);
/// Replaces the destination and returns the previous one. An empty sink means standard error.
Sink setSink(Sink sink);
void write(Level level, fmt::string_view format, fmt::format_args args);

/// Traffic and parsing: what is only wanted when hunting a fault.
template <class... Args>
void debug(fmt::format_string<const Args&...> format, const Args&... args)
{
    write(Level::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void info(fmt::format_string<const Args&...> format, const Args&... args)
{
    write(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void error(fmt::format_string<const Args&...> format, const Args&... args)
{
    write(Level::Error, format, fmt::make_format_args(args...));
}

} // namespace logs
