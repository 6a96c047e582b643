/*
 * Keeps a tree of nodes with their place and look, and tells the stage which areas need a new
 * picture. A parent holds its children by counted references while a child points back with a
 * plain pointer, so adopt and unlink change both ends together. Entering the stage hands a node's
 * timers and actions to the scheduler; leaving ends them. Geometry setters drop the cached
 * transform and call invalidate, but only when the value really changes.
 */
#include "engine/scene/Node.h"

#include "base/Log.h"
#include "engine/graphics/Canvas.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Stage.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

int liveNodes = 0;

/// Stores the value and says whether that changed anything.
template <class T>
bool change(T& member, const T& value)
{
    return std::exchange(member, value) != value;
}

} // namespace

Node::Node()
{
    ++liveNodes;
}

Node::~Node()
{
    // The entries are shared, so one held elsewhere can outlive the node; the mark says that its
    // node pointer is no longer good.
    for (const auto& listener : listeners_)
        listener->ended = true;
    stopAllActions();
    stopAllTimers();
    // Before the children leave, so that a WeakPtr or guarded callback used on the way already
    // finds this node gone.
    lifetime_.reset();
    for (const auto& child : std::exchange(children_, {})) {
        child->parent_ = nullptr;
        child->leave(); // it may have been moved here alive
    }
    --liveNodes;
}

int Node::liveCount()
{
    return liveNodes;
}

void Node::finishMaking()
{
    // Keeps the node once make's own reference has gone, so that the raw pointer make returns can
    // still be used.
    stage().madeNodes_.emplace_back(this);
    setUp();
}

std::weak_ptr<void> Node::lifetime() const
{
    // Made on first request. Its value is not read: what counts is that it goes when the node
    // does.
    if (!lifetime_)
        lifetime_ = std::make_shared<bool>();
    return lifetime_;
}

// The tree

void Node::adopt(Node* child, const Placement& placement)
{
    if (!child)
        return;
    // True also when the child is this node or one of its ancestors, either of which would close
    // the tree into a ring.
    if (isWithin(child)) {
        logs::error("Node \"{}\" cannot be added below itself", child->name_);
        return;
    }
    // The old parent may hold the last reference, which unlink drops.
    const RefPtr<Node> held(child);
    if (child->parent_)
        child->parent_->unlink(*child);
    // Placed while it has no parent, so that setZ only stores the z; the order among the new
    // siblings is settled below.
    child->place(placement);
    child->parent_ = this;
    child->arrival_ = ++arrivals_;
    // The newcomer has the highest arrival number, so only a lower z puts it out of order: after a
    // last child with z 2, z 1 needs a sort and z 2 does not.
    if (!children_.empty() && children_.back()->z_ > child->z_)
        childrenSorted_ = false;
    children_.push_back(held);
    // A child moved from one staged parent to another has its stage already, and enter returns at
    // once, so its timers go on.
    if (stage_)
        child->enter(*stage_);
    child->invalidate();
}

void Node::unlink(Node& child)
{
    // While the parent is still known, so that a hidden ancestor counts in isShown.
    child.invalidate();
    child.parent_ = nullptr;
    std::erase(children_, &child);
}

void Node::removeFromParent()
{
    if (parent_)
        parent_->removeChild(this);
}

void Node::removeChild(Node* child)
{
    if (!child || child->parent_ != this)
        return;
    const RefPtr<Node> held(child);
    // Must come before leave, which clears the stage that invalidate reports to.
    child->invalidate();
    child->leave();
    // onExit may itself have removed the child or moved it elsewhere.
    if (child->parent_ == this)
        unlink(*child);
    stage().removedNodes_.push_back(held);
}

void Node::removeAllChildren()
{
    // A copy, because removeChild changes the list. A child that has gone elsewhere meanwhile is
    // passed over there.
    for (const auto& child : std::vector(children()))
        removeChild(child.get());
}

const std::vector<RefPtr<Node>>& Node::children() const
{
    // Sorted only when asked for after a change. Pairs of z and arrival (0, 3), (-1, 4), (0, 1)
    // come out as (-1, 4), (0, 1), (0, 3).
    if (!std::exchange(childrenSorted_, true))
        std::ranges::sort(children_, {},
                          [](const RefPtr<Node>& child) { return std::pair(child->z_, child->arrival_); });
    return children_;
}

bool Node::isWithin(const Node* ancestor) const
{
    return this == ancestor || (parent_ && parent_->isWithin(ancestor));
}

Node* Node::childWithTag(int tag) const
{
    const auto found = std::ranges::find(children(), tag, [](const RefPtr<Node>& child) { return child->tag_; });
    // Nodes start with kNoTag, so a search for it would return an arbitrary untagged child.
    return tag == kNoTag || found == children_.end() ? nullptr : found->get();
}

Node* Node::childWithName(std::string_view name) const
{
    const auto found =
        std::ranges::find_if(children(), [&](const RefPtr<Node>& child) { return child->name_ == name; });
    return name.empty() || found == children_.end() ? nullptr : found->get();
}

// Looks at all direct children, then searches below each in turn. With children A and B, a match
// among A's grandchildren is therefore found before one among B's children.
Node* Node::search(const std::function<bool(Node&)>& matches) const
{
    for (const auto& child : children())
        if (matches(*child))
            return child.get();
    for (const auto& child : children())
        if (Node* found = child->search(matches))
            return found;
    return nullptr;
}

void Node::setZ(int z)
{
    if (!change(z_, z) || !parent_)
        return;
    // Counts as newly added, which puts it in front of siblings that already have this z.
    arrival_ = ++parent_->arrivals_;
    parent_->childrenSorted_ = false;
    invalidate();
}

void Node::enter(Stage& stage)
{
    if (stage_)
        return;
    stage_ = &stage;
    // Before onEnter: what that starts goes to the scheduler by itself, and would be added twice
    // if this came later.
    for (const auto& timer : timers_)
        stage.scheduler_->add(timer);
    for (const auto& action : actions_)
        stage.scheduler_->add(action);
    onEnter();
    // Copied and checked at each step, because onEnter, here or in a child, may take this node off
    // the stage or move a child away.
    for (const auto& child : std::vector(children()))
        if (stage_ && child->parent_ == this)
            child->enter(stage);
}

void Node::leave()
{
    // Cleared first, so that a second call from within does nothing.
    if (!std::exchange(stage_, nullptr))
        return;
    for (const auto& child : std::vector(children_))
        if (child->parent_ == this)
            child->leave();
    onExit();
    // After onExit, so that what it started ends too.
    stopAllActions();
    stopAllTimers();
}

// Geometry

void Node::place(const Placement& placement)
{
    // For a part left out the setter gets the node's own value back and sees no change.
    setPosition(placement.at.value_or(position_));
    setAnchor(placement.anchor.value_or(anchor_));
    // A single number sets both axes, so passing the current one back would spoil an unequal scale
    // such as 2 by 1.
    if (placement.scale)
        setScale(*placement.scale);
    setZ(placement.z.value_or(z_));
    setTag(placement.tag.value_or(tag_));
    if (!placement.name.empty())
        setName(placement.name);
    setVisible(placement.visible.value_or(visible_));
}

void Node::moved()
{
    transform_.reset();
    invalidate();
}

void Node::setPosition(Vec2 position)
{
    if (change(position_, position))
        moved();
}

void Node::setAnchor(Vec2 anchor)
{
    if (change(anchor_, anchor))
        moved();
}

void Node::setPlacedByCorner(bool byCorner)
{
    if (change(placedByCorner_, byCorner))
        moved();
}

void Node::setSize(Size size)
{
    if (!change(size_, size))
        return;
    moved();
    onResized();
}

void Node::setScale(float scaleX, float scaleY)
{
    if (change(scale_, Vec2(scaleX, scaleY)))
        moved();
}

void Node::stretchTo(Size size)
{
    // Content of 50 by 20 stretched to 100 by 60 gets the scales 2 and 3. Empty content has
    // nothing to divide by and keeps its scale.
    if (!size_.empty())
        setScale(size.width / size_.width, size.height / size_.height);
}

void Node::setRotation(float degrees)
{
    if (change(rotation_, degrees))
        moved();
}

const Transform& Node::transformToParent() const
{
    if (!transform_) {
        const Vec2 pivot = size_.at(anchor_);
        Transform transform = Transform::of(placedByCorner_ ? position_ + pivot : position_, rotation_, scale_);
        // Finds where the content's corner lands, to serve as the offset. With size 100 by 50, a
        // centre anchor, position (200, 100) and scale 2, the pivot is (50, 25) and the corner
        // lands on (100, 50).
        const Vec2 corner = transform.apply(-pivot);
        transform.tx = corner.x;
        transform.ty = corner.y;
        transform_ = transform;
    }
    return *transform_;
}

Transform Node::transformToWorld() const
{
    return parent_ ? parent_->transformToWorld() * transformToParent() : transformToParent();
}

Rect Node::bounds() const
{
    return transformToParent().apply(Rect({}, size_));
}

Rect Node::worldBounds() const
{
    return transformToWorld().apply(Rect({}, size_));
}

Vec2 Node::toWorld(Vec2 local) const
{
    return transformToWorld().apply(local);
}

Vec2 Node::toLocal(Vec2 world) const
{
    constexpr Vec2 kNowhere{-1e6F, -1e6F};
    const auto inverse = transformToWorld().inverse();
    return inverse ? inverse->apply(world) : kNowhere;
}

bool Node::hitTest(Vec2 world) const
{
    if (size_.empty() || !Rect({}, size_).contains(toLocal(world)))
        return false;
    // Starts with the node itself, whose clip may be smaller than its content. Each clip is in its
    // own node's space, so the point is converted anew.
    for (const Node* node = this; node; node = node->parent_)
        if (const auto area = node->clipArea(); area && !area->contains(node->toLocal(world)))
            return false;
    return true;
}

// Appearance

void Node::invalidate() const
{
    if (!stage_ || !isShown())
        return;
    // Set on every call, while the area last covered is added just once, as it stays the same
    // until the next drawing.
    stage_->needsDrawing_ = true;
    // Where it will be is added as it is drawn.
    if (!std::exchange(changed_, true))
        addCoveredTo(stage_->damage_);
}

void Node::addCoveredTo(Damage& damage) const
{
    // Otherwise covered_ takes in the children already.
    if (!coveredInParts_) {
        damage.add(covered_);
        return;
    }
    for (const Rect& part : coveredParts_)
        damage.add(part);
    // The children are not in the parts.
    for (const auto& child : children_)
        if (child->visible_)
            damage.add(child->covered_);
}

bool Node::isShown() const
{
    return stage_ && visible_ && (!parent_ || parent_->isShown());
}

void Node::setVisible(bool visible)
{
    if (visible == visible_)
        return;
    // Only one of the two calls gets through, the one made while the node is visible: this one
    // when hiding, the later one when showing.
    invalidate();
    visible_ = visible;
    invalidate();
}

void Node::setOpacity(int opacity)
{
    // Clamped before it is narrowed: 300 becomes 255, where a bare cast would give 44.
    if (change(tint_.a, static_cast<std::uint8_t>(std::clamp(opacity, 0, 255))))
        invalidate();
}

void Node::setColor(Color color)
{
    if (change(tint_, color.withAlpha(tint_.a)))
        invalidate();
}

void Node::setPassesOpacity(bool passes)
{
    if (change(passesOpacity_, passes))
        invalidate();
}

void Node::setPassesColor(bool passes)
{
    if (change(passesColor_, passes))
        invalidate();
}

void Node::passOpacityDown()
{
    setPassesOpacity(true);
    for (const auto& child : children_)
        child->passOpacityDown();
}

void Node::setClipping(bool clips)
{
    clips_ = clips;
    // Forgets a rectangle given earlier, so that the clip follows the content's size again.
    clipRect_.reset();
    invalidate();
}

void Node::setClipRect(const Rect& rect)
{
    clips_ = true;
    // While clipping is off no rectangle is stored, so switching it on here always counts as a
    // change.
    if (change(clipRect_, std::optional(rect)))
        invalidate();
}

std::optional<Rect> Node::clipArea() const
{
    if (!clips_)
        return {};
    return clipRect_.value_or(Rect({}, size_));
}

void Node::drawWithChildren(Canvas& canvas)
{
    // The live list, not a copy: a change to the tree during drawing would break the iterator.
    const auto& ordered = children();
    auto child = ordered.begin();
    for (; child != ordered.end() && (*child)->z_ < 0; ++child)
        canvas.drawNode(**child);
    draw(canvas);
    for (; child != ordered.end(); ++child)
        canvas.drawNode(**child);
}

// Actions and timers

void Node::run(const Action& action, int tag)
{
    const auto running = std::make_shared<RunningAction>();
    running->node = this;
    running->step = action.start();
    running->tag = tag;
    actions_.push_back(running);
    if (stage_)
        stage_->scheduler_->add(running);
}

void Node::after(float seconds, std::function<void()> callback, int tag)
{
    run(sequence(delay(seconds), call(std::move(callback))), tag);
}

void Node::stopActions(int tag)
{
    // Ends all that share the tag; kNoTag ends those started without one.
    endWhere(actions_, [tag](const RunningAction& action) { return action.tag == tag; });
}

void Node::stopAllActions()
{
    endWhere(actions_, [](const RunningAction&) { return true; });
}

bool Node::hasAction(int tag) const
{
    return std::ranges::any_of(actions_, [tag](const auto& action) { return action->tag == tag; });
}

int Node::actionCount() const
{
    return static_cast<int>(actions_.size());
}

Timer& Node::timerNamed(std::string_view name)
{
    for (const auto& timer : timers_)
        if (timer->name == name)
            return *timer;
    // The timer has no callback yet: the caller must set one before the next advance.
    const auto& timer = timers_.emplace_back(std::make_shared<Timer>());
    timer->node = this;
    timer->name = name;
    if (stage_)
        stage_->scheduler_->add(timer);
    return *timer;
}

void Node::every(std::string_view name, float interval, TimerCallback callback)
{
    Timer& timer = timerNamed(name);
    timer.interval = interval;
    // A pending once() of this name may have switched it off.
    timer.repeats = true;
    timer.callback = std::make_shared<const TimerCallback>(std::move(callback));
}

void Node::everyFewFrames(std::string_view name, int frames, TimerCallback callback)
{
    // Also keeps zero out of the division below.
    if (frames <= 1) {
        everyFrame(name, std::move(callback));
        return;
    }
    // The time saved lives in the callback, so setting the timer anew starts it from zero. With 3
    // frames of 0.02 seconds, a full round passes on 0.06.
    everyFrame(name, [frames, callback = std::move(callback), saved = 0.0F](float seconds) mutable {
        saved += seconds;
        if (stage().frameNumber() % static_cast<unsigned>(frames) == 0)
            callback(std::exchange(saved, 0.0F));
    });
}

// A pending timer of this name keeps the time it has waited: after 2 of 3 seconds, setting it
// again for 3 fires it in 1.
void Node::once(std::string_view name, float seconds, std::function<void()> callback)
{
    every(name, seconds, [callback = std::move(callback)](float) { callback(); });
    timerNamed(name).repeats = false;
}

void Node::stopTimer(std::string_view name)
{
    endWhere(timers_, [name](const Timer& timer) { return timer.name == name; });
}

void Node::stopAllTimers()
{
    endWhere(timers_, [](const Timer&) { return true; });
}

bool Node::hasTimer(std::string_view name) const
{
    return std::ranges::any_of(timers_, [name](const auto& timer) { return timer->name == name; });
}

// Input

ListenerId Node::addListener(Listener listener)
{
    listener.node = this;
    // Counted per node from 1, so an id means something only to the node that gave it out.
    listener.id = ++lastListener_;
    listeners_.push_back(std::make_shared<Listener>(std::move(listener)));
    return lastListener_;
}

ListenerId Node::listenToTouches(TouchListener listener)
{
    return addListener({.touch = std::move(listener)});
}

ListenerId Node::listenToWheel(WheelListener listener)
{
    return addListener({.wheel = std::move(listener)});
}

ListenerId Node::listenToBackKey(BackKeyListener listener)
{
    return addListener({.backKey = std::move(listener)});
}

// One listener serves both, so a single id lifts the block. The back key is not held back.
ListenerId Node::blockInput()
{
    return addListener(
        {.touch = {.began = [](const Touch&) { return true; }}, .wheel = [](const Wheel&) { return true; }});
}

void Node::removeListener(ListenerId id)
{
    endWhere(listeners_, [id](const Listener& listener) { return listener.id == id; });
}

} // namespace engine
