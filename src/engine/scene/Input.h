#pragma once

#include "base/ListenerList.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// One registered listener; those of its callbacks that are empty hear nothing.
struct Listener {
    TouchListener touch;
    WheelListener wheel;
    BackKeyListener backKey;
    /// Null for a listener of fixed priority.
    Node* node = nullptr;
    ListenerId id = 0;
    int priority = 0;
    bool ended = false;
};

/// Hands the user's input to listeners. The window and the test driver feed it; positions are world coordinates.
class Input {
public:
    /// Told where text is being edited, or that none is, so that the system's input method can follow.
    using EditAreaHandler = std::function<void(const std::optional<Rect>&)>;

    explicit Input(Stage& stage) : stage_(stage) {}

    /// A listener without a node. These run after those of all nodes, the lowest priority first.
    Registration listenToTouches(int priority, TouchListener listener);
    /// Cancels the touch under way for every claimer but `keeper`'s listeners: a list does so once a press is a drag.
    void cancelTouch(const Node* keeper = nullptr);
    /// The nodes whose listeners hold the touch under way.
    std::vector<Node*> claimers() const;

    /// Gives the keyboard to `receiver`, whose text is shown in the world rectangle `area`.
    void focus(TextReceiver& receiver, const Rect& area);
    /// Takes the keyboard from `receiver`, if it has it, without telling it. It must do so before it is destroyed.
    void releaseFocus(const TextReceiver& receiver);
    /// Takes the keyboard from whoever has it, and tells them.
    void dropFocus();
    TextReceiver* focused() const { return focused_; }
    void setEditAreaHandler(EditAreaHandler handler) { editAreaHandler_ = std::move(handler); }

    void press(Vec2 position);
    void move(Vec2 position);
    void release(Vec2 position);
    void turnWheel(const Wheel& wheel);
    /// Ends the edit if there is one; else goes to the back-key listeners.
    void pressBack();
    void typeText(std::string_view text);
    void compose(std::string_view text);
    void pressKey(EditKey key);

private:
    using Listeners = std::vector<std::shared_ptr<Listener>>;
    using TouchPhase = std::function<void(const Touch&)> TouchListener::*;

    static void collect(const Node& node, Listeners& listeners);
    Listeners frontToBack() const;
    void notify(const Listeners& listeners, TouchPhase phase);
    void tellFocused(const std::function<void(TextReceiver&)>& event);

    Stage& stage_;
    Listeners fixed_;
    Listeners claimers_;
    Touch touch_;
    TextReceiver* focused_ = nullptr;
    EditAreaHandler editAreaHandler_;
};

} // namespace engine
