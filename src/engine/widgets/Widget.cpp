/*
 * Turns a node's touches into a pressed state and handler calls. A touch enters at begin(), passes
 * through follow() and ends in finish(), and tracking_ ties the three together: without a touch
 * that begin() took, the other two return at once. report() gives each phase to the widget itself,
 * then to the touch handler, and after Ended to the click handler.
 */
#include "engine/widgets/Widget.h"

#include "engine/widgets/ScrollView.h"

namespace engine {

void Touchable::onClick(std::function<void()> handler)
{
    onClick_ = std::move(handler);
    setTouchable(true);
}

void Touchable::onTouch(std::function<void(TouchPhase)> handler)
{
    onTouch_ = std::move(handler);
    setTouchable(true);
}

void Touchable::setTouchable(bool touchable)
{
    touchable_ = touchable;
    // Registers once. Switching touchable off later keeps the listener, and begin() then refuses
    // through reacts().
    if (!touchable || listener_ != 0)
        return;
    listen();
    node_.listenToWheel([this](const Wheel& wheel) { return blocksWheelAt(wheel.position); });
}

void Touchable::setEnabled(bool enabled)
{
    if (std::exchange(enabled_, enabled) != enabled)
        onStateChanged();
}

void Touchable::setSwallows(bool swallows)
{
    if (std::exchange(swallows_, swallows) == swallows || listener_ == 0)
        return;
    // The listener got the old value when it was registered, so it is replaced. The touch under
    // way is dropped first, and no Cancelled is reported for it.
    dropTouch();
    node_.removeListener(listener_);
    listen();
}

bool Touchable::reacts() const
{
    // Starts at the node itself and skips ancestors that are not Touchable. Only the node's own
    // touchable_ counts, so an untouchable parent does not silence its children.
    for (const Node* node = &node_; node; node = node->parent())
        if (const auto* widget = dynamic_cast<const Touchable*>(node); widget && !widget->enabled_)
            return false;
    return touchable_ && node_.isShown();
}

void Touchable::dropTouch()
{
    tracking_ = false;
    setPressed(false);
}

void Touchable::listen()
{
    listener_ = node_.listenToTouches({
        .began = [this](const Touch& touch) { return begin(touch); },
        .moved = [this](const Touch& touch) { follow(touch); },
        .ended = [this](const Touch& touch) { finish(touch, true); },
        .cancelled = [this](const Touch& touch) { finish(touch, false); },
        .swallows = swallows_,
    });
}

bool Touchable::blocksWheelAt(Vec2 world) const
{
    // A list that lies behind the widget is covered by it; one that holds it is not.
    return swallows_ && covers(world) && reacts() && !dynamic_cast<ScrollView*>(&node_) &&
           !node_.ancestor<ScrollView>();
}

bool Touchable::begin(const Touch& touch)
{
    if (!covers(touch.position) || !reacts())
        return false;
    touch_ = touch;
    tracking_ = true;
    setPressed(true);
    report(TouchPhase::Began);
    return true;
}

void Touchable::follow(const Touch& touch)
{
    if (!tracking_)
        return;
    // A widget disabled or hidden during a drag is cancelled at the next move.
    if (!reacts())
        return finish(touch, false);
    touch_ = touch;
    setPressed(covers(touch.position));
    report(TouchPhase::Moved);
}

void Touchable::finish(const Touch& touch, bool released)
{
    if (!tracking_)
        return;
    touch_ = touch;
    // Comes before the report, so handlers already see isPressed() as false.
    dropTouch();
    report(released && covers(touch.position) && reacts() ? TouchPhase::Ended : TouchPhase::Cancelled);
}

void Touchable::report(TouchPhase phase)
{
    // A handler may remove the node from the scene; this reference keeps it alive until onClick_
    // has been read and called.
    const RefPtr<Node> keepAlive(&node_);
    handleTouch(phase);
    fire(onTouch_, phase);
    if (phase == TouchPhase::Ended)
        fire(onClick_);
}

void Touchable::setPressed(bool pressed)
{
    if (std::exchange(pressed_, pressed) != pressed)
        onStateChanged();
}

Widget::Widget(Size size) : Touchable(static_cast<Node&>(*this))
{
    setSize(size);
}

Text::Text(std::string text, TextStyle style)
    : Label(std::move(text), std::move(style)), Touchable(static_cast<Node&>(*this))
{}

Text::Text(std::string text, std::string font, float fontSize, Color color)
    : Text(std::move(text), {.font = std::move(font), .size = fontSize, .color = color})
{}

void Text::onExit()
{
    Label::onExit();
    dropTouch();
}

} // namespace engine
