#pragma once

#include "engine/Geometry.h"

#include <functional>
#include <string_view>

namespace engine {

/// The one finger, in world coordinates.
struct Touch {
    Vec2 delta() const { return position - previous; }

    Vec2 position;
    Vec2 previous;
    Vec2 start;
};

/// Hears every touch that reaches it, wherever it falls and also on a hidden node: `began` does its own hit test.
struct TouchListener {
    /// True claims the touch; only then do the other three follow.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    /// Whether a claimed touch is kept from the listeners behind.
    bool swallows = true;
};

struct Wheel {
    Vec2 position;
    /// Notches; y is positive when the wheel turns away from the user.
    Vec2 notches;
};

/// These two answer true to keep the event from the listeners behind.
using WheelListener = std::function<bool(const Wheel&)>;
using BackKeyListener = std::function<bool()>;

/// Names a listener on its node. 0 is none.
using ListenerId = int;

enum class EditKey { Backspace, Delete, Left, Right, Up, Down, Home, End, Enter, Tab };

/// Whatever has the keyboard: see Input::focus.
class TextReceiver {
public:
    /// Typed, pasted or finally composed text.
    virtual void onText(std::string_view text) = 0;
    /// What the input method is still composing. It replaces the previous composition.
    virtual void onComposition(std::string_view text) = 0;
    virtual void onEditKey(EditKey key) = 0;
    /// Whether a press at this world position leaves the focus where it is.
    virtual bool keepsFocusAt(Vec2 position) const = 0;
    /// The focus went elsewhere, or the user pressed outside or on the back key.
    virtual void onFocusLost() = 0;

protected:
    ~TextReceiver() = default;
};

} // namespace engine
