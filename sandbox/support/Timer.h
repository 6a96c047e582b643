#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>

namespace sandbox {

using Millis = std::chrono::milliseconds;
/// The time since any fixed moment.
using Clock = std::function<Millis()>;

class Timer;

/// Fires timers in the order of their deadlines. It must outlive them.
class Scheduler {
public:
    explicit Scheduler(Clock clock) : clock_(std::move(clock)) {}

    Millis now() const { return clock_(); }
    void runDue();
    std::optional<Millis> untilNext() const;

private:
    friend class Timer;
    using Queue = std::multimap<Millis, Timer*>;

    Clock clock_;
    Queue queue_;
};

/// At most one pending call, which dies with the timer. The call may restart or destroy its own timer.
class Timer {
public:
    explicit Timer(Scheduler& scheduler) : scheduler_(scheduler) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { cancel(); }

    void start(Millis delay, std::function<void()> call);
    void cancel();
    bool pending() const { return entry_.has_value(); }
    Millis remaining() const;

private:
    friend class Scheduler;

    Scheduler& scheduler_;
    std::optional<Scheduler::Queue::iterator> entry_;
    std::function<void()> call_;
};

} // namespace sandbox
