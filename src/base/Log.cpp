#include "base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace logs {
namespace {

std::atomic<Level> threshold = Level::Info;
/// Lines come from any thread, and reach the sink one at a time.
std::mutex sinkMutex;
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
    const std::lock_guard lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

void write(Level level, fmt::string_view format, fmt::format_args args)
{
    if (!enabled(level))
        return;
    const std::string line = fmt::vformat(format, args);
    const std::lock_guard lock(sinkMutex);
    if (currentSink)
        currentSink(level, line);
    else // whole, though it hold a NUL from outside
        std::fwrite((line + '\n').data(), 1, line.size() + 1, stderr);
}

} // namespace logs
