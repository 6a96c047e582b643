#pragma once

#include "engine/scene/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Frame times are sums of floats: what is due within this many seconds is due now.
inline constexpr double kTimeTolerance = 1e-5;

/// What timers and running actions share. The node and the scheduler both hold one; either may end it.
struct Scheduled {
    Node* node = nullptr;
    bool ended = false;
};

struct Timer : Scheduled {
    std::string name;
    float interval = 0;
    bool repeats = true;
    double waited = 0;
    /// Shared, because a callback may replace itself while it runs.
    std::shared_ptr<const Node::TimerCallback> callback;
};

struct RunningAction : Scheduled {
    std::unique_ptr<ActionStep> step;
    int tag = kNoTag;
    bool removesNode = false;
};

/// One run of an Action.
class ActionStep {
public:
    virtual ~ActionStep() = default;
    /// Uses as much of `seconds` as it needs, leaves the rest there, and says whether it has finished.
    virtual bool advance(RunningAction& run, double& seconds) = 0;
};

/// Moves the timers and actions of the nodes on stage, in the order in which they were started.
class Scheduler {
public:
    explicit Scheduler(Stage& stage) : stage_(stage) {}

    void add(std::shared_ptr<Timer> timer) { timers_.push_back(std::move(timer)); }
    void add(std::shared_ptr<RunningAction> action) { actions_.push_back(std::move(action)); }

    /// What is added after this gets its first time in the next frame.
    void beginFrame();
    void advance(float seconds);
    /// Lets go of what has ended, and so of all that its callbacks hold.
    void sweep();

private:
    static void advanceTimer(Timer& timer, float seconds);
    static void advanceAction(RunningAction& action, float seconds);

    Stage& stage_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::size_t timersThisFrame_ = 0;
    std::size_t actionsThisFrame_ = 0;
};

/// Takes the entries that match out of the list and marks them as ended. They are destroyed only once the list is in
/// order again, for that may destroy a node whose destructor comes back to it.
template <class Entry, class Predicate>
void endWhere(std::vector<std::shared_ptr<Entry>>& entries, Predicate matches)
{
    std::vector<std::shared_ptr<Entry>> taken;
    for (auto& entry : entries) {
        if (matches(*entry)) {
            entry->ended = true;
            taken.push_back(std::move(entry));
        }
    }
    if (!taken.empty())
        std::erase(entries, nullptr);
}

} // namespace engine
