/*
 * Keeps pending timers in a map sorted by deadline, where each timer holds the iterator of its own
 * entry so that it can remove itself.
 */
#include "sandbox/support/Timer.h"

#include <algorithm>

namespace sandbox {

void Scheduler::runDue()
{
    // Read once, so a timer started by a call, due at least 1 ms later, waits for the next run.
    const Millis time = now();
    while (!queue_.empty() && queue_.begin()->first <= time) {
        Timer& timer = *queue_.begin()->second;
        // Moved out and unlinked first, because the call may restart or destroy the timer; nothing
        // touches it afterwards.
        const auto call = std::move(timer.call_);
        timer.cancel();
        call();
    }
}

std::optional<Millis> Scheduler::untilNext() const
{
    if (queue_.empty())
        return std::nullopt;
    return std::max(Millis(0), queue_.begin()->first - now());
}

void Timer::start(Millis delay, std::function<void()> call)
{
    cancel();
    call_ = std::move(call);
    // Never due at once, so that a timer that restarts itself cannot hold the loop.
    entry_ = scheduler_.queue_.emplace(scheduler_.now() + std::max(delay, Millis(1)), this);
}

void Timer::cancel()
{
    if (entry_)
        scheduler_.queue_.erase(*entry_);
    entry_.reset();
}

Millis Timer::remaining() const
{
    return entry_ ? std::max(Millis(0), (*entry_)->first - scheduler_.now()) : Millis(0);
}

} // namespace sandbox
