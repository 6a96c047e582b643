/*
 * Turns action recipes into running steps. An Action holds only a starter function; each start
 * builds a fresh tree of steps, which carries the progress of that one run. A step's advance takes
 * the time it uses from `seconds`, leaves the rest for whatever follows, and returns true once it
 * is finished. Easings travel down the tree at the start, but a timed step reads its node only at
 * its first advance, so it sets out from where earlier steps left the node.
 */
#include "engine/scene/Action.h"

#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

using Apply = std::function<void(float)>;
using Begin = std::function<Apply(Node&)>;

class InstantStep : public ActionStep {
public:
    explicit InstantStep(std::function<void(RunningAction&)> effect) : effect_(std::move(effect)) {}

    bool advance(RunningAction& run, double&) override
    {
        effect_(run);
        return true;
    }

private:
    std::function<void(RunningAction&)> effect_;
};

class TimedStep : public ActionStep {
public:
    // A negative duration counts as zero, and an empty easing as linear.
    TimedStep(float duration, Begin begin, const Easing& easing)
        : duration_(duration > 0 ? duration : 0), begin_(std::move(begin)), easing_(easing ? easing : ease::linear)
    {}

    bool advance(RunningAction& run, double& seconds) override
    {
        if (!apply_)
            apply_ = begin_(*run.node);
        elapsed_ += seconds;
        const bool finished = elapsed_ + kTimeTolerance >= duration_;
        // With a duration of 0.5 and 0.4 elapsed, a frame of 0.3 reaches 0.7 and hands on 0.2; an
        // unfinished step hands on 0.
        seconds = std::max(0.0, elapsed_ - duration_);
        // The end is exactly 1, whatever the easing gives there. A zero duration finishes at the
        // first advance, so the division is not reached.
        apply_(finished ? 1 : easing_(static_cast<float>(elapsed_ / duration_)));
        return finished;
    }

private:
    double duration_;
    double elapsed_ = 0;
    Begin begin_;
    Apply apply_;
    Easing easing_;
};

using Steps = std::vector<std::unique_ptr<ActionStep>>;

class SequenceStep : public ActionStep {
public:
    explicit SequenceStep(Steps steps) : steps_(std::move(steps)) {}

    bool advance(RunningAction& run, double& seconds) override
    {
        // Steps that finish within the frame follow one another on the time left. `run.ended` is
        // read again before each, as it may change during the one before.
        while (next_ < steps_.size() && !run.ended && steps_[next_]->advance(run, seconds))
            ++next_;
        return next_ == steps_.size();
    }

private:
    Steps steps_;
    std::size_t next_ = 0;
};

class ParallelStep : public ActionStep {
public:
    explicit ParallelStep(Steps steps) : steps_(std::move(steps)) {}

    bool advance(RunningAction& run, double& seconds) override
    {
        // Parts run side by side, so each gets the whole frame. With 0.3 given, parts that need
        // 0.1 and 0.2 leave 0.2 and 0.1; the smaller, 0.1, goes on to what follows.
        const double given = seconds;
        for (auto& step : steps_) {
            double left = given;
            if (!run.ended && step->advance(run, left))
                step.reset();
            seconds = std::min(seconds, left);
        }
        std::erase(steps_, nullptr);
        return steps_.empty();
    }

private:
    Steps steps_;
};

class RepeatStep : public ActionStep {
public:
    /// Without a count it never ends.
    RepeatStep(Action action, std::optional<int> rounds, Easing easing)
        : action_(std::move(action)), roundsLeft_(rounds), easing_(std::move(easing))
    {}

    bool advance(RunningAction& run, double& seconds) override
    {
        while (!run.ended && roundsLeft_.value_or(1) > 0) {
            // Only a round that starts and finishes in this call shows how long a round takes; one
            // carried over may need just a sliver of the frame. Without the check below, endless
            // instant rounds would never leave this loop.
            const bool fresh = !round_;
            // A new step reads the node's values again, so a repeated moveBy goes on from where
            // the last round ended.
            if (fresh)
                round_ = action_.start(easing_);
            const double before = seconds;
            if (!round_->advance(run, seconds))
                return false;
            round_.reset();
            if (roundsLeft_)
                --*roundsLeft_;
            else if (fresh && before - seconds <= kTimeTolerance)
                return false; // endless rounds that take no time: one a frame
        }
        return true;
    }

private:
    Action action_;
    std::optional<int> roundsLeft_;
    Easing easing_;
    std::unique_ptr<ActionStep> round_;
};

Action instant(std::function<void(RunningAction&)> effect)
{
    return Action([effect = std::move(effect)](const Easing&) { return std::make_unique<InstantStep>(effect); });
}

template <class Step>
Action composed(std::vector<Action> parts)
{
    return Action([parts = std::move(parts)](const Easing& easing) {
        Steps steps;
        for (const Action& part : parts)
            steps.push_back(part.start(easing));
        return std::make_unique<Step>(std::move(steps));
    });
}

Action repeated(Action action, std::optional<int> rounds)
{
    return Action([action = std::move(action), rounds](const Easing& easing) {
        return std::make_unique<RepeatStep>(action, rounds, easing);
    });
}

Apply scaling(Node& node, Vec2 to)
{
    return [&node, from = Vec2(node.scaleX(), node.scaleY()), to](float t) {
        const Vec2 scale = mix(from, to, t);
        node.setScale(scale.x, scale.y);
    };
}

Apply turning(Node& node, float from, float to)
{
    return [&node, from, to](float t) { node.setRotation(mix(from, to, t)); };
}

} // namespace

Action::Action() : Action(sequence(std::vector<Action>())) {}

Action::Action(Starter starter) : starter_(std::make_shared<const Starter>(std::move(starter))) {}

// Ignores the easing handed in, so the innermost one wins: `a.eased(ease::in).eased(ease::out)`
// runs with `ease::in`.
Action Action::eased(Easing easing) const
{
    return Action([plain = *this, easing = std::move(easing)](const Easing&) { return plain.start(easing); });
}

std::unique_ptr<ActionStep> Action::start(const Easing& inherited) const
{
    return (*starter_)(inherited);
}

Action timed(float seconds, Begin begin)
{
    return Action([seconds, begin = std::move(begin)](const Easing& easing) {
        return std::make_unique<TimedStep>(seconds, begin, easing);
    });
}

Action delay(float seconds)
{
    return timed(seconds, [](Node&) { return [](float) {}; });
}

Action call(std::function<void()> callback)
{
    return instant([callback = std::move(callback)](RunningAction&) {
        if (callback)
            callback();
    });
}

Action callWith(std::function<void(Node&)> callback)
{
    return instant([callback = std::move(callback)](RunningAction& run) { callback(*run.node); });
}

Action removeSelf()
{
    return instant([](RunningAction& run) { run.removesNode = true; });
}

Action setShown(bool visible)
{
    return callWith([visible](Node& node) { node.setVisible(visible); });
}

Action sequence(std::vector<Action> steps)
{
    return composed<SequenceStep>(std::move(steps));
}

Action parallel(std::vector<Action> parts)
{
    return composed<ParallelStep>(std::move(parts));
}

Action repeat(Action action, int times)
{
    return repeated(std::move(action), times);
}

Action forever(Action action)
{
    return repeated(std::move(action), {});
}

Action moveTo(float seconds, Vec2 position)
{
    return timed(seconds, [position](Node& node) {
        // Each moveTo takes the next number as it begins. If one holds 5 and another begins with
        // 6, the first no longer matches and stops writing the position, though its time runs on.
        return [&node, from = node.position(), position, move = ++node.latestMove_](float t) {
            if (move == node.latestMove_)
                node.setPosition(mix(from, position, t));
        };
    });
}

Action moveBy(float seconds, Vec2 offset)
{
    return timed(seconds, [offset](Node& node) {
        const Vec2 start = node.position();
        return [&node, offset, from = start, last = start, move = node.latestMove_](float t) mutable {
            // moveBy reads the number without raising it, so several can run together, but a
            // moveTo that begins later silences them.
            if (move != node.latestMove_)
                return;
            // Takes in what others did to the position since the last frame. Halfway through an
            // offset of 10 from 0 the node is at 5; if it is pushed to 8, `from` becomes 3, and at
            // 0.6 of the way the node goes to 9.
            from += node.position() - last;
            last = from + offset * t;
            node.setPosition(last);
        };
    });
}

Action scaleTo(float seconds, float scale)
{
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY)
{
    return timed(seconds, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

Action scaleBy(float seconds, float factor)
{
    return timed(seconds, [=](Node& node) { return scaling(node, Vec2(node.scaleX(), node.scaleY()) * factor); });
}

Action rotateTo(float seconds, float degrees)
{
    return timed(seconds, [=](Node& node) {
        // `remainder` gives the shorter turn, from -180 to 180. From 350 to 10 the difference is
        // -340 and the turn 20, so the start is restated as -10, the same angle, and the end is
        // exactly 10.
        return turning(node, degrees - std::remainder(degrees - node.rotation(), 360.F), degrees);
    });
}

Action rotateBy(float seconds, float degrees)
{
    // This turn is not shortened: 720 makes two full turns.
    return timed(seconds, [=](Node& node) { return turning(node, node.rotation(), node.rotation() + degrees); });
}

Action fadeTo(float seconds, int opacity)
{
    return timed(seconds, [to = static_cast<float>(opacity)](Node& node) {
        return [&node, from = static_cast<float>(node.opacity()), to](float t) {
            node.setOpacity(static_cast<int>(std::lround(mix(from, to, t))));
        };
    });
}

Action fadeIn(float seconds)
{
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds)
{
    return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color color)
{
    return timed(seconds, [color](Node& node) {
        return [&node, from = node.color(), color](float t) { node.setColor(mix(from, color, t)); };
    });
}

Action blink(float seconds, int times)
{
    return timed(seconds, [times = static_cast<float>(times)](Node& node) {
        return [&node, times, wasVisible = node.isVisible()](float t) {
            // Each blink is a hidden half, then a shown half: with 2 times, the node hides until
            // 0.25 of the way, shows until 0.5, and so on. The final 1 restores the visibility
            // found at the start.
            node.setVisible(t == 1 ? wasVisible : std::fmod(t * times, 1.F) >= 0.5F);
        };
    });
}

Action tween(float seconds, float from, float to, std::function<void(float value)> apply)
{
    return timed(seconds, [from, to, apply = std::move(apply)](Node&) {
        return [from, to, apply](float t) { apply(mix(from, to, t)); };
    });
}

} // namespace engine
