/*
 * Sends touches, the wheel and the back key to listeners from front to back, and text to the one
 * receiver that has the focus. Each event walks a snapshot of shared listeners, and each listener
 * is checked again right before its callback, so callbacks may end listeners or take nodes off the
 * stage. A press collects the claimers, and they alone hear the moves, until a release or a cancel
 * empties the list.
 */
#include "engine/scene/Input.h"

#include "engine/scene/Stage.h"

#include <algorithm>

namespace engine {

namespace {

bool hears(const Listener& listener)
{
    return !listener.ended && (!listener.node || listener.node->isOnStage());
}

/// Calls one of a listener's callbacks, if it has it, and gives its answer.
template <class Result, class... Args>
Result tell(const Listener& listener, const std::function<Result(Args...)>& callback, Args... args)
{
    if (!callback || !hears(listener))
        return Result();
    // Keeps the node alive until the callback returns, even if the callback removes it.
    const RefPtr<Node> held(listener.node);
    return callback(args...);
}

} // namespace

Registration Input::listenToTouches(int priority, TouchListener listener)
{
    std::erase_if(fixed_, [](const auto& other) { return other->ended; });
    const auto added = std::make_shared<Listener>(Listener{.touch = std::move(listener), .priority = priority});
    // Listeners of equal priority stay in the order of their registration.
    fixed_.insert(std::ranges::upper_bound(fixed_, priority, {}, &Listener::priority), added);
    return Registration([added] { added->ended = true; });
}

void Input::collect(const Node& node, Listeners& listeners)
{
    // Needs the children in ascending z: those at -1, 0 and 2 are heard as 2, 0, the node itself,
    // then -1.
    const auto& children = node.children();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->z() >= 0; ++child)
        collect(**child, listeners);
    listeners.insert(listeners.end(), node.listeners_.begin(), node.listeners_.end());
    for (; child != children.rend(); ++child)
        collect(**child, listeners);
}

Input::Listeners Input::frontToBack() const
{
    Listeners listeners;
    if (const Scene* scene = stage_.scene())
        collect(*scene, listeners);
    listeners.insert(listeners.end(), fixed_.begin(), fixed_.end());
    return listeners;
}

void Input::notify(const Listeners& listeners, TouchPhase phase)
{
    // Only a move needs the check against `claimers_`: for the other two phases the listeners were
    // taken out of it before this call.
    for (const auto& listener : listeners) {
        // An earlier listener may have taken the touch for itself.
        const bool lostIt = phase == &TouchListener::moved && std::ranges::count(claimers_, listener) == 0;
        if (!lostIt)
            tell<void, const Touch&>(*listener, listener->touch.*phase, touch_);
    }
}

void Input::press(Vec2 position)
{
    // Claimers of an unfinished touch are cancelled while `touch_` still holds their positions.
    cancelTouch();
    if (focused_ && !focused_->keepsFocusAt(position))
        dropFocus();
    touch_ = {position, position, position};
    for (const auto& listener : frontToBack()) {
        if (!tell<bool, const Touch&>(*listener, listener->touch.began, touch_))
            continue;
        claimers_.push_back(listener);
        if (listener->touch.swallows)
            break;
    }
    stage_.releaseRemovedNodes();
}

void Input::move(Vec2 position)
{
    if (position == touch_.position)
        return;
    touch_.previous = std::exchange(touch_.position, position);
    // Passes a copy, since a callback may call cancelTouch, which changes `claimers_`.
    notify(Listeners(claimers_), &TouchListener::moved);
    stage_.releaseRemovedNodes();
}

void Input::release(Vec2 position)
{
    move(position);
    // The list is emptied first, so a cancelTouch from an `ended` callback finds nobody to tell.
    notify(std::exchange(claimers_, {}), &TouchListener::ended);
    stage_.releaseRemovedNodes();
}

void Input::cancelTouch(const Node* keeper)
{
    Listeners losers;
    // Without the test for a null `keeper`, listeners of fixed priority, whose node is null, would
    // survive a plain cancel.
    for (auto& claimer : std::exchange(claimers_, {}))
        (keeper && claimer->node == keeper ? claimers_ : losers).push_back(std::move(claimer));
    notify(losers, &TouchListener::cancelled);
}

std::vector<Node*> Input::claimers() const
{
    std::vector<Node*> nodes;
    for (const auto& claimer : claimers_)
        if (claimer->node && !claimer->ended)
            nodes.push_back(claimer->node);
    return nodes;
}

void Input::turnWheel(const Wheel& wheel)
{
    for (const auto& listener : frontToBack())
        if (tell<bool, const Wheel&>(*listener, listener->wheel, wheel))
            break;
    stage_.releaseRemovedNodes();
}

void Input::pressBack()
{
    if (focused_) {
        dropFocus();
    } else {
        for (const auto& listener : frontToBack())
            if (tell(*listener, listener->backKey))
                break;
    }
    stage_.releaseRemovedNodes();
}

void Input::focus(TextReceiver& receiver, const Rect& area)
{
    if (focused_ != &receiver)
        dropFocus();
    focused_ = &receiver;
    if (editAreaHandler_)
        editAreaHandler_(area);
}

void Input::releaseFocus(const TextReceiver& receiver)
{
    if (focused_ != &receiver)
        return;
    focused_ = nullptr;
    if (editAreaHandler_)
        editAreaHandler_({});
}

void Input::dropFocus()
{
    // The focus is released before the receiver is told, so a dropFocus from within onFocusLost
    // finds nobody and does not recurse.
    if (TextReceiver* receiver = focused_) {
        releaseFocus(*receiver);
        receiver->onFocusLost();
    }
}

void Input::tellFocused(const std::function<void(TextReceiver&)>& event)
{
    if (focused_)
        event(*focused_);
    stage_.releaseRemovedNodes();
}

void Input::typeText(std::string_view text)
{
    // The view is not copied; that holds because tellFocused calls the event before it returns.
    tellFocused([text](TextReceiver& receiver) { receiver.onText(text); });
}

void Input::compose(std::string_view text)
{
    tellFocused([text](TextReceiver& receiver) { receiver.onComposition(text); });
}

void Input::pressKey(EditKey key)
{
    tellFocused([key](TextReceiver& receiver) { receiver.onEditKey(key); });
}

} // namespace engine
