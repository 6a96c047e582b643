/*
 * Gives running timers, then actions, their share of a frame's time. A frame calls beginFrame,
 * advance and sweep in that order. Ended entries are skipped but stay listed until the sweep, so
 * callbacks can start and stop things without shifting the indexes.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Stage.h"

namespace engine {

namespace {

bool hasEnded(const Scheduled& entry)
{
    return entry.ended;
}

} // namespace

void Scheduler::beginFrame()
{
    timersThisFrame_ = timers_.size();
    actionsThisFrame_ = actions_.size();
}

void Scheduler::advance(float seconds)
{
    for (std::size_t i = 0; i < timersThisFrame_; ++i) {
        advanceTimer(*timers_[i], seconds);
        stage_.releaseRemovedNodes();
    }
    for (std::size_t i = 0; i < actionsThisFrame_; ++i) {
        advanceAction(*actions_[i], seconds);
        stage_.releaseRemovedNodes();
    }
}

void Scheduler::sweep()
{
    timersThisFrame_ = actionsThisFrame_ = 0;
    endWhere(timers_, hasEnded);
    endWhere(actions_, hasEnded);
}

void Scheduler::advanceTimer(Timer& timer, float seconds)
{
    if (timer.ended)
        return;
    // The callback may drop the last other reference to the node.
    const RefPtr<Node> node(timer.node);
    timer.waited += seconds;
    // With interval 0.5 and 1.2 waited, it calls back twice and keeps 0.2.
    while (!timer.ended && timer.waited + kTimeTolerance >= timer.interval) {
        const bool everyFrame = timer.interval <= kTimeTolerance;
        timer.waited = everyFrame ? 0 : timer.waited - timer.interval;
        // Stopped before the call, so that the callback can start a new timer of the same name.
        if (!timer.repeats)
            node->stopTimer(timer.name);
        const auto callback = timer.callback;
        (*callback)(everyFrame ? seconds : timer.interval);
        if (everyFrame)
            break;
    }
}

void Scheduler::advanceAction(RunningAction& action, float seconds)
{
    if (action.ended)
        return;
    const RefPtr<Node> node(action.node);
    double timeLeft = seconds;
    if (action.step->advance(action, timeLeft))
        endWhere(node->actions_, [&](const RunningAction& other) { return &other == &action; });
    if (std::exchange(action.removesNode, false))
        node->removeFromParent();
}

} // namespace engine
