/*
 * Drives the game by frames: `frame` turns the clock's movement into a span of seconds, and `step`
 * spends it on posted calls, HTTP replies, the scheduler and, last, a change of scene. `show`
 * merely notes a scene until then. Removed nodes wait in a list that is emptied between callbacks.
 * Work from other threads comes in through a locked queue that `step` empties.
 */
#include "engine/scene/Stage.h"

#include "engine/graphics/Canvas.h"
#include "engine/graphics/PictureCache.h"
#include "engine/scene/Scheduler.h"
#include "engine/services/Audio.h"
#include "engine/services/HttpClient.h"

#include <algorithm>
#include <cmath>
#include <malloc.h>

namespace engine {

namespace {

/// After a stall (a suspended machine, a debugger) timers catch up on no more than this.
constexpr double kLongestFrame = 1;

double steadySeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::chrono::system_clock::duration toDuration(double seconds)
{
    return std::chrono::round<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
}

} // namespace

Stage::Stage()
    : backstage_(makeRef<Node>()), scheduler_(std::make_unique<Scheduler>(*this)), chance_(std::random_device()())
{
    setWindowShape({16, 9});
    setClock(steadySeconds);
    backstage_->enter(*this);
}

Stage::~Stage()
{
    clear();
}

void Stage::clear()
{
    nextScene_.reset();
    if (scene_)
        scene_->leave();
    scene_.reset();
    backstage_->stopAllActions();
    backstage_->stopAllTimers();
    takePosted();
    releaseNodes();
}

void Stage::setWindowShape(Size pixels)
{
    if (!pixels.empty())
        size_ = {kDesignWidth, std::round(kDesignWidth * pixels.height / pixels.width)};
}

Registration Stage::every(float interval, Node::TimerCallback callback)
{
    // A running number gives this timer a name of its own on the shared node, and the registration
    // stops it by that name.
    const std::string name = std::to_string(++timersMade_);
    backstage_->every(name, interval, std::move(callback));
    return Registration(backstage_->guarded([node = backstage_.get(), name] { node->stopTimer(name); }));
}

void Stage::after(float seconds, std::function<void()> callback)
{
    backstage_->after(seconds, std::move(callback));
}

void Stage::post(std::function<void()> callback)
{
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(callback));
}

std::vector<std::function<void()>> Stage::takePosted()
{
    const std::lock_guard lock(postedMutex_);
    // The queue is swapped out under the lock and run without it, so a callback may itself call
    // `post`; that call waits for the next frame.
    return std::exchange(posted_, {});
}

void Stage::setClock(Clock clock)
{
    clock_ = std::move(clock);
    lastFrameAt_ = now();
}

std::chrono::system_clock::time_point Stage::date() const
{
    return dateAtClockZero_ ? *dateAtClockZero_ + toDuration(now()) : std::chrono::system_clock::now();
}

void Stage::setDate(std::chrono::system_clock::time_point date)
{
    // Setting a date when the clock reads 100 stores that date less 100 seconds; at 130 `date`
    // then gives it plus 30 seconds.
    dateAtClockZero_ = date - toDuration(now());
}

void Stage::frame()
{
    const double previous = std::exchange(lastFrameAt_, now());
    // A gap of 5 seconds becomes a step of 1, and a clock that has gone back gives 0 rather than a
    // negative step.
    step(static_cast<float>(std::clamp(lastFrameAt_ - previous, 0.0, kLongestFrame)));
}

void Stage::step(float seconds)
{
    if (inBackground_)
        return;
    ++framesRun_;
    scheduler_->beginFrame();
    for (const auto& callback : takePosted()) {
        callback();
        releaseRemovedNodes();
    }
    HttpClient::getInstance()->poll();
    releaseRemovedNodes();
    scheduler_->advance(seconds);
    const bool changing = nextScene_.get() != nullptr;
    if (changing)
        changeScene();
    releaseNodes();
    // Once the last screen's nodes are gone, the files that only it showed or played are read again if they are needed
    // again, and the memory that it held goes back to the system rather than waiting in the heap for a screen as large.
    if (changing) {
        pictures().dropUnused();
        Audio::getInstance()->dropUnused();
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    }
}

void Stage::changeScene()
{
    RefPtr<Scene> next = std::exchange(nextScene_, nullptr);
    // Showing the running scene again must not make it leave and enter.
    if (next == scene_)
        return;
    if (scene_)
        scene_->leave();
    // The old scene is destroyed first, so that its destructors cannot undo what the new one does on entering.
    scene_ = std::move(next);
    scheduler_->sweep();
    scene_->enter(*this);
    invalidate();
}

void Stage::releaseRemovedNodes()
{
    // The list is emptied before its nodes are destroyed, so nodes that are removed by their
    // destructors land in a fresh list and go on the next turn.
    while (!removedNodes_.empty())
        std::exchange(removedNodes_, {});
}

void Stage::releaseNodes()
{
    // Dropping nodes can fill either list again, so this repeats until both stay empty.
    do {
        std::exchange(madeNodes_, {});
        releaseRemovedNodes();
        scheduler_->sweep();
    } while (!madeNodes_.empty() || !removedNodes_.empty());
}

Damage Stage::draw(Canvas& canvas)
{
    // Cleared before drawing, so that an `invalidate` made meanwhile asks for another draw.
    needsDrawing_ = false;
    Damage damage = std::exchange(damage_, {});
    if (scene_)
        canvas.drawNode(*scene_);
    damage.add(canvas.changes());
    return damage;
}

void Stage::setInBackground(bool inBackground)
{
    if (std::exchange(inBackground_, inBackground) == inBackground)
        return;
    if (inBackground) {
        input_.cancelTouch();
        lifecycle_.broadcast([](LifecycleListener& listener) { listener.onBackground(); });
    } else {
        // The time spent in the background does not count towards the next frame.
        lastFrameAt_ = now();
        invalidate();
        lifecycle_.broadcast([](LifecycleListener& listener) { listener.onForeground(); });
    }
}

int randomInt(int lowest, int highest)
{
    // The distribution needs its ends in order; with 5 and 3 the result is 5.
    return std::uniform_int_distribution<int>(lowest, std::max(lowest, highest))(stage().chance());
}

float randomFloat(float lowest, float highest)
{
    return mix(lowest, highest, std::uniform_real_distribution<float>()(stage().chance()));
}

} // namespace engine
