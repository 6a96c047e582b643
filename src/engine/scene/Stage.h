#pragma once

#include "base/ListenerList.h"
#include "base/Singleton.h"
#include "engine/graphics/Damage.h"
#include "engine/scene/Input.h"
#include "engine/scene/Layer.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <vector>

namespace engine {

class Scheduler;

inline constexpr float kDesignWidth = 1136;

/// Hears the window being minimised and restored.
class LifecycleListener {
public:
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;

protected:
    ~LifecycleListener() = default;
};

/// The running scene, time and chance. It needs no window: whoever owns one calls `frame` and draws.
class Stage : public Singleton<Stage> {
public:
    /// Seconds since any fixed moment.
    using Clock = std::function<double()>;

    /// The design size: 1136 wide, and as high as the shape of the window at start makes it.
    Size size() const { return size_; }
    void setWindowShape(Size pixels);

    Scene* scene() const { return scene_.get(); }
    /// The scene that takes over at the end of this frame, or null.
    Scene* nextScene() const { return nextScene_.get(); }
    void show(Scene* scene) { nextScene_ = scene; }

    Input& input() { return input_; }

    /// A timer that belongs to no node and runs for as long as the result lives. Its rules are those of Node::every.
    Registration every(float interval, Node::TimerCallback callback);
    /// Calls back once, whatever scene is running by then.
    void after(float seconds, std::function<void()> callback);
    /// Calls back on the main thread in the next frame. The only member that other threads may use.
    void post(std::function<void()> callback);

    void setClock(Clock clock);
    /// The clock's reading, which also moves on in the background.
    double now() const { return clock_(); }
    /// The calendar time: the system's, unless `setDate` has tied it to the clock.
    std::chrono::system_clock::time_point date() const;
    void setDate(std::chrono::system_clock::time_point date);

    void seed(unsigned seed) { chance_.seed(seed); }
    std::mt19937& chance() { return chance_; }

    /// Runs one frame for the time that the clock has moved since the last: posted calls, HTTP replies, timers,
    /// actions, and then the change of scene. Does nothing in the background.
    void frame();
    /// The same for a given time.
    void step(float seconds);
    /// How many frames have run.
    std::uint64_t frameNumber() const { return framesRun_; }
    /// Destroys the nodes that were removed and that nothing else holds. The engine does so after each callback that
    /// it makes; code that delivers several events from one callback may do so between them.
    void releaseRemovedNodes();

    /// Whether anything visible has changed since the last `draw`.
    bool needsDrawing() const { return needsDrawing_; }
    /// Asks for the whole picture to be drawn again.
    void invalidate()
    {
        damage_.addWhole();
        needsDrawing_ = true;
    }
    /// Asks for a part of it, in pixels of the target, to be drawn again.
    void invalidate(const Rect& pixels)
    {
        damage_.add(pixels);
        needsDrawing_ = true;
    }
    /// Draws the running scene, and returns where the picture has changed: where the nodes that have changed were
    /// before, and where they are now.
    Damage draw(Canvas& canvas);

    Registration listenToLifecycle(LifecycleListener* listener) { return lifecycle_.subscribe(listener); }
    bool isInBackground() const { return inBackground_; }
    void setInBackground(bool inBackground);

    /// Asks the main loop to end.
    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }
    /// Ends the scene and all timers and lets go of every node, while the other singletons still exist.
    void clear();

private:
    friend class Singleton<Stage>;
    friend class Canvas;
    friend class Node;

    Stage();
    ~Stage();

    std::vector<std::function<void()>> takePosted();
    void changeScene();
    void releaseNodes();

    Size size_;
    RefPtr<Scene> scene_;
    RefPtr<Scene> nextScene_;
    /// Always on stage and never drawn: it carries the timers that belong to no node.
    RefPtr<Node> backstage_;
    std::vector<RefPtr<Node>> madeNodes_;
    std::vector<RefPtr<Node>> removedNodes_;
    std::unique_ptr<Scheduler> scheduler_;
    Input input_{*this};
    ListenerList<LifecycleListener> lifecycle_;

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;

    Clock clock_;
    double lastFrameAt_ = 0;
    std::optional<std::chrono::system_clock::time_point> dateAtClockZero_;
    std::mt19937 chance_;
    unsigned timersMade_ = 0;
    std::uint64_t framesRun_ = 0;
    bool needsDrawing_ = true;
    Damage damage_;
    bool inBackground_ = false;
    bool quitting_ = false;
};

inline Stage& stage()
{
    return *Stage::getInstance();
}

inline Size screenSize()
{
    return stage().size();
}

/// From the stage's source of chance. Both ends are possible.
int randomInt(int lowest, int highest);
float randomFloat(float lowest, float highest);

} // namespace engine
