#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Label.h"

#include <functional>
#include <string>

namespace engine {

/// `Ended` is a release inside; a release outside, or a list taking the drag over, is `Cancelled`.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Makes a node answer touches on its content, while it is enabled and visible with all its ancestors.
/// Here and in every widget, an `on...` function replaces the previous handler.
class Touchable {
public:
    Touchable(const Touchable&) = delete;
    Touchable& operator=(const Touchable&) = delete;

    /// Both also make the node touchable.
    void onClick(std::function<void()> handler);
    void onTouch(std::function<void(TouchPhase)> handler);

    /// A node that is not touchable lets touches through, and neither looks different nor affects its children.
    bool isTouchable() const { return touchable_; }
    void setTouchable(bool touchable);
    /// A disabled widget shows it, and no widget below it reacts either.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Whether what lies behind is kept from a touch that this node takes. On at first.
    void setSwallows(bool swallows);

    /// Whether the finger is down, and on the node.
    bool isPressed() const { return pressed_; }
    /// The touch under way, or the last one.
    const Touch& touch() const { return touch_; }
    /// Whether a drag that starts here stays here, even inside a list.
    virtual bool keepsDrags() const { return false; }

protected:
    explicit Touchable(Node& node) : node_(node) {}
    virtual ~Touchable() = default;

    /// Whether the node would take a touch now.
    bool reacts() const;
    /// Forgets the touch under way without telling the handlers.
    void dropTouch();

    virtual bool covers(Vec2 world) const { return node_.hitTest(world); }
    /// The widget's own answer, which comes before the handlers.
    virtual void handleTouch(TouchPhase) {}
    /// It was pressed, released, enabled or disabled.
    virtual void onStateChanged() {}

    /// Calls a copy, so that a handler may replace itself.
    template <class Handler, class... Args>
    static void fire(Handler handler, Args&&... args)
    {
        if (handler)
            handler(std::forward<Args>(args)...);
    }

private:
    void listen();
    bool blocksWheelAt(Vec2 world) const;
    bool begin(const Touch& touch);
    void follow(const Touch& touch);
    void finish(const Touch& touch, bool released);
    void report(TouchPhase phase);
    void setPressed(bool pressed);

    Node& node_;
    ListenerId listener_ = 0;
    std::function<void()> onClick_;
    std::function<void(TouchPhase)> onTouch_;
    Touch touch_;
    bool touchable_ = false;
    bool enabled_ = true;
    bool swallows_ = true;
    bool tracking_ = false;
    bool pressed_ = false;
};

/// A node that can be made touchable. By itself it shows nothing: with a size and `onClick` it is an invisible button.
class Widget : public Node, public Touchable {
public:
    explicit Widget(Size size = {});

protected:
    void onExit() override { dropTouch(); }
    void onStateChanged() override { invalidate(); }
};

/// A label that can be made touchable.
class Text : public Label, public Touchable {
public:
    explicit Text(std::string text = {}, TextStyle style = {});
    Text(std::string text, std::string font, float fontSize = TextStyle().size, Color color = colors::kWhite);

protected:
    void onExit() override;
};

} // namespace engine
