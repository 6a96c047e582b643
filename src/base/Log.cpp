#include "base/Log.h"

#include <cstdio>
#include <utility>

namespace logs {
namespace {

Level threshold = Level::Info;
Sink currentSink;

} // namespace

void setLevel(Level level)
{
    threshold = level;
}

bool enabled(Level level)
{
    return level >= threshold;
}

Sink setSink(Sink sink)
{
    return std::exchange(currentSink, std::move(sink));
}

void write(Level level, fmt::string_view format, fmt::format_args args)
{
    if (!enabled(level))
        return;
    const std::string line = fmt::vformat(format, args);
    if (currentSink)
        currentSink(level, line);
    else // whole, though it hold a NUL from outside
        std::fwrite((line + '\n').data(), 1, line.size() + 1, stderr);
}

} // namespace logs
