#pragma once

#include "engine/Geometry.h"
#include "engine/scene/Easing.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ActionStep;
class Node;

inline constexpr int kNoTag = -1;

/// A recipe for something that a node does over time. It is a value: one action can be run often and on many nodes.
///
///     card->run(sequence(delay(0.5F), moveTo(0.2F, pile).eased(ease::out), call([this] { dealNext(); })));
class Action {
public:
    using Starter = std::function<std::unique_ptr<ActionStep>(const Easing&)>;

    /// Does nothing and takes no time.
    Action();
    explicit Action(Starter starter);

    /// On a sequence, a parallel or a repeat, eases each part that has no easing of its own.
    [[nodiscard]] Action eased(Easing easing) const;
    std::unique_ptr<ActionStep> start(const Easing& inherited = {}) const;

private:
    std::shared_ptr<const Starter> starter_;
};

Action delay(float seconds);
Action call(std::function<void()> callback);
/// Calls back with the node that runs the action.
Action callWith(std::function<void(Node&)> callback);
/// Removes the node. Steps that follow at the same instant still run.
Action removeSelf();
Action setShown(bool visible);

Action sequence(std::vector<Action> steps);
/// Ends when the longest part has.
Action parallel(std::vector<Action> parts);
Action repeat(Action action, int times);
Action forever(Action action);

template <std::same_as<Action>... More>
Action sequence(Action first, More... more)
{
    return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}
template <std::same_as<Action>... More>
Action parallel(Action first, More... more)
{
    return parallel(std::vector<Action>{std::move(first), std::move(more)...});
}

/// Takes the position over from moves that began earlier; they keep their timing.
Action moveTo(float seconds, Vec2 position);
/// Adds to whatever else moves the node.
Action moveBy(float seconds, Vec2 offset);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
/// Turns the shorter way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
/// Opacity is 0 to 255.
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
/// Hides and shows the node `times` times, and leaves it as it was.
Action blink(float seconds, int times);
/// Shows the pictures one after another on a Sprite, and stays on the last.
Action animate(std::vector<std::string> pictures, float secondsEach);
/// For a Progress node; 0 to 100.
Action progressTo(float seconds, float percent);
Action progressFromTo(float seconds, float from, float to);
Action tween(float seconds, float from, float to, std::function<void(float value)> apply);

/// What every timed action is made of. `begin` is called as the step starts; it reads the start values and returns
/// the function that is then given the eased part of the way, ending on exactly 1.
Action timed(float seconds, std::function<std::function<void(float)>(Node&)> begin);

} // namespace engine
