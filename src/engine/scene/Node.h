#pragma once

#include "base/Ref.h"
#include "engine/Geometry.h"
#include "engine/scene/Action.h"
#include "engine/scene/Events.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Canvas;
class Damage;
class Node;
class Stage;
struct Listener;
struct RunningAction;
struct Timer;

/// Makes a node and calls its `setUp`. The node lives to the end of the frame, and after that for as long as a parent
/// or a RefPtr holds it.
template <class T, class... Args>
T* make(Args&&... args);

/// Where a child goes: `add<Sprite>({.at = {20, 40}, .anchor = anchors::kLeft, .z = 2}, "chip.png")`.
/// What is left out stays as the child has it.
struct Placement {
    /// An optional point that can be written `{x, y}`.
    struct Point : std::optional<Vec2> {
        Point() = default;
        Point(Vec2 point) : std::optional<Vec2>(point) {}
        template <class X, class Y>
        Point(X x, Y y) : Point(Vec2(x, y))
        {}
    };

    Point at;
    Point anchor;
    std::optional<float> scale;
    std::optional<int> z;
    std::optional<int> tag;
    std::string name;
    std::optional<bool> visible;
};

/// One element of the scene's tree. A plain node shows nothing and groups its children.
class Node : public RefCounted {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    /// How many nodes exist, for finding leaks.
    static int liveCount();

    // The tree

    template <class T, class... Args>
    T* add(Args&&... args) requires(!(std::same_as<std::decay_t<Args>, Placement> || ...))
    {
        return addChild(make<T>(std::forward<Args>(args)...));
    }
    template <class T, class... Args>
    T* add(const Placement& placement, Args&&... args)
    {
        return addChild(make<T>(std::forward<Args>(args)...), placement);
    }
    /// A child that has a parent already moves here alive: it does not leave the stage, and its timers and actions
    /// go on. Null is ignored.
    template <class T>
    T* addChild(T* child, const Placement& placement = {})
    {
        adopt(child, placement);
        return child;
    }
    template <class T>
    T* addChild(const RefPtr<T>& child, const Placement& placement = {})
    {
        return addChild(child.get(), placement);
    }

    /// A removed node leaves the stage at once, and is let go when the callback that is running has returned.
    void removeFromParent();
    void removeChild(Node* child);
    void removeChildByTag(int tag) { removeChild(child(tag)); }
    void removeChildByName(std::string_view name) { removeChild(child(name)); }
    void removeAllChildren();

    Node* parent() const { return parent_; }
    /// In drawing order: by z, then by order of adding. Copy it before a loop that adds or removes.
    const std::vector<RefPtr<Node>>& children() const;
    /// Whether this is `ancestor` or lies below it.
    bool isWithin(const Node* ancestor) const;

    /// The first direct child with this tag or name; null if there is none or it is no T.
    template <class T = Node>
    T* child(int tag) const
    {
        return dynamic_cast<T*>(childWithTag(tag));
    }
    template <class T = Node>
    T* child(std::string_view name) const
    {
        return dynamic_cast<T*>(childWithName(name));
    }
    /// The first T with this tag or name at any depth, direct children first.
    template <class T = Node>
    T* find(int tag) const
    {
        return findIf<T>([tag](const Node& node) { return node.tag() == tag; });
    }
    template <class T = Node>
    T* find(std::string_view name) const
    {
        return findIf<T>([name](const Node& node) { return node.name() == name; });
    }
    template <class T = Node, class Predicate>
    T* findIf(Predicate matches) const
    {
        return dynamic_cast<T*>(search([&](Node& node) {
            T* typed = dynamic_cast<T*>(&node);
            return typed && matches(*typed);
        }));
    }
    /// The nearest ancestor that is a T.
    template <class T>
    T* ancestor() const
    {
        for (Node* node = parent_; node; node = node->parent_)
            if (T* typed = dynamic_cast<T*>(node))
                return typed;
        return nullptr;
    }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// Negative z is behind the parent. A node whose z changes goes in front of the siblings with that z.
    int z() const { return z_; }
    void setZ(int z);

    // Geometry

    void place(const Placement& placement);
    /// Where the anchor lies, from the parent's bottom-left corner.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setX(float x) { setPosition(x, position_.y); }
    void setY(float y) { setPosition(position_.x, y); }

    /// The point that is placed, scaled about and turned about, as fractions of the size.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor);
    /// Whether the position is that of the bottom-left corner whatever the anchor, as for a layer.
    void setPlacedByCorner(bool byCorner);

    /// The size of the content, before scaling.
    Size size() const { return size_; }
    void setSize(Size size);
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    /// The middle of the content, in the space in which children are placed.
    Vec2 center() const { return size_.center(); }

    float scale() const { return scale_.x; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    void setScaleY(float scale) { setScale(scale_.x, scale); }
    /// Scales each axis so that the content covers exactly `size`.
    void stretchTo(Size size);
    float rotation() const { return rotation_; }
    void setRotation(float degrees);

    /// The scaled and turned content in the parent's space, and in the world.
    Rect bounds() const;
    Rect worldBounds() const;
    const Transform& transformToParent() const;
    Transform transformToWorld() const;
    Vec2 toWorld(Vec2 local) const;
    /// At scale 0 the result lies far outside any content.
    Vec2 toLocal(Vec2 world) const;
    /// Whether a world position lies on the content and is not clipped away by an ancestor.
    bool hitTest(Vec2 world) const;

    // Appearance

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    /// On stage, and visible with all its ancestors.
    bool isShown() const;
    /// 0 to 255.
    int opacity() const { return tint_.a; }
    void setOpacity(int opacity);
    /// Multiplies what the node draws. Its alpha is ignored.
    Color color() const { return tint_.withAlpha(255); }
    void setColor(Color color);
    /// Whether the opacity, or the colour, also reaches the direct children. Both are off at first.
    void setPassesOpacity(bool passes);
    void setPassesColor(bool passes);
    /// `setPassesOpacity(true)` on this node and all that are now below it, so that they fade as one.
    void passOpacityDown();
    /// Cuts the node and its children off at the content's rectangle, or at the given one in the node's space.
    void setClipping(bool clips);
    void setClipRect(const Rect& rect);

    /// The text that a user reads on this very node.
    virtual std::string shownText() const { return {}; }

    // Actions and timers. They wait while the node is not yet on stage, and end when it leaves.

    void run(const Action& action, int tag = kNoTag);
    /// Short for running a delay and a call.
    void after(float seconds, std::function<void()> callback, int tag = kNoTag);
    void stopActions(int tag);
    void stopAllActions();
    bool hasAction(int tag) const;
    int actionCount() const;

    using TimerCallback = std::function<void(float elapsed)>;
    /// Calls back every `interval` seconds with exactly that interval; with 0, every frame with the frame's time.
    /// A timer of that name that is already running keeps its phase and takes the new interval and callback.
    void every(std::string_view name, float interval, TimerCallback callback);
    void everyFrame(std::string_view name, TimerCallback callback) { every(name, 0, std::move(callback)); }
    /// Calls back in one frame of every `frames`, with the time since the last call. The frames are counted on the
    /// stage, so that all such timers with one count fire in the same frames and the frames between are still.
    void everyFewFrames(std::string_view name, int frames, TimerCallback callback);
    /// A timer that fires once. Unlike `after`, it outlives `stopAllActions`.
    void once(std::string_view name, float seconds, std::function<void()> callback);
    void stopTimer(std::string_view name);
    void stopAllTimers();
    bool hasTimer(std::string_view name) const;

    // Input. Listeners belong to the node and hear only while it is on stage, the front-most node first.

    ListenerId listenToTouches(TouchListener listener);
    ListenerId listenToWheel(WheelListener listener);
    ListenerId listenToBackKey(BackKeyListener listener);
    /// Keeps every touch and turn of the wheel from what lies behind, until the listener is removed.
    ListenerId blockInput();
    void removeListener(ListenerId id);

    // Life

    bool isOnStage() const { return stage_ != nullptr; }
    /// Expires when the node is destroyed.
    std::weak_ptr<void> lifetime() const;
    /// Wraps a callback that may outlive this node: it is skipped once the node is gone.
    template <class Callback>
    auto guarded(Callback callback) const
    {
        return [alive = lifetime(), callback = std::move(callback)](auto&&... args) {
            if (!alive.expired())
                callback(std::forward<decltype(args)>(args)...);
        };
    }

protected:
    /// Called by `make` right after construction, when virtual calls and `RefPtr(this)` work.
    virtual void setUp() {}
    /// A parent enters before its children and leaves after them. Node's own versions do nothing.
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void onResized() {}

    /// Draws the node's own content, in its own space. It must not change the tree.
    virtual void draw(Canvas&) {}
    /// Draws the children behind, the node, and the children in front.
    virtual void drawWithChildren(Canvas& canvas);
    /// For a node that draws many small things far apart, such as particles: a change asks for new pictures only where
    /// each of them was and will be, not over all that lies between.
    void setCoveredInParts(bool inParts) { coveredInParts_ = inParts; }
    /// Asks for a new picture of the node and its children, where they were last drawn and where they will be. Call it
    /// when something that `draw` reads has changed.
    void invalidate() const;

private:
    template <class T, class... Args>
    friend T* make(Args&&...);
    friend class Canvas;
    friend class Input;
    friend class MaskNode;
    friend class Scheduler;
    friend class Stage;
    friend Action moveTo(float, Vec2);
    friend Action moveBy(float, Vec2);

    void finishMaking();
    void adopt(Node* child, const Placement& placement);
    void unlink(Node& child);
    void enter(Stage& stage);
    void leave();
    void moved();
    void addCoveredTo(Damage& damage) const;
    std::optional<Rect> clipArea() const;
    ListenerId addListener(Listener listener);
    Timer& timerNamed(std::string_view name);
    Node* childWithTag(int tag) const;
    Node* childWithName(std::string_view name) const;
    Node* search(const std::function<bool(Node&)>& matches) const;

    Stage* stage_ = nullptr;
    Node* parent_ = nullptr;
    mutable std::vector<RefPtr<Node>> children_;
    mutable bool childrenSorted_ = true;
    int z_ = 0;
    unsigned arrival_ = 0;
    unsigned arrivals_ = 0;
    int tag_ = kNoTag;
    std::string name_;

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    bool placedByCorner_ = false;
    mutable std::optional<Transform> transform_;
    unsigned latestMove_ = 0;

    /// The pixels of the target that the node and its children took up when they were last drawn.
    Rect covered_;
    /// What the node itself drew, piece by piece, when it is covered in parts.
    std::vector<Rect> coveredParts_;
    bool coveredInParts_ = false;
    /// Whether the node has asked for a new picture since then.
    mutable bool changed_ = false;

    Color tint_;
    bool visible_ = true;
    bool passesOpacity_ = false;
    bool passesColor_ = false;
    bool clips_ = false;
    std::optional<Rect> clipRect_;

    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::shared_ptr<Listener>> listeners_;
    ListenerId lastListener_ = 0;
    mutable std::shared_ptr<void> lifetime_;
};

template <class T, class... Args>
T* make(Args&&... args)
{
    const RefPtr<T> node = makeRef<T>(std::forward<Args>(args)...);
    static_cast<Node&>(*node).finishMaking();
    return node.get();
}

/// Points to a node without keeping it: null once the node is destroyed.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(T* node) : node_(node), alive_(node ? node->lifetime() : std::weak_ptr<void>()) {}

    T* get() const { return alive_.expired() ? nullptr : node_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* node_ = nullptr;
    std::weak_ptr<void> alive_;
};

} // namespace engine
