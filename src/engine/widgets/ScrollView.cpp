/*
 * Scrolls a content node by touch, wheel or code, with one distance, scrolled_, as the shared
 * state: 0 shows the start and maxScrolled the end. A watcher node above the content follows
 * touches without swallowing them; a press stops any glide, moves drag, and the release starts a
 * glide to a resting place. A frame timer advances that glide. All these ways end in moveTo, which
 * positions the content and tells the listener.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/graphics/Canvas.h"
#include "engine/scene/Stage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float kDragThreshold = 10;
constexpr float kResistancePastTheEnd = 0.5F;
constexpr float kWheelStep = 90;
constexpr double kSpeedWindowSeconds = 0.1;
constexpr double kShortestSpeedSample = 0.01;
constexpr float kTopSpeed = 6000;
// This and kSettleSeconds also serve as marks: watchPress and turnWheel compare a glide's seconds
// with them to tell a fling from a settling move, so the two must differ.
constexpr float kFlingSeconds = 0.3F;
constexpr float kSettleSeconds = 0.07F;
constexpr float kRestDistance = 0.5F;
/// A fling with less than this to go looks still, so a press on it is meant as a tap.
constexpr float kNoticeableFling = 30;
constexpr std::string_view kGlideTimer = "scrollView.glide";

} // namespace

ScrollView::ScrollView(Size viewSize, Direction direction) : Widget(viewSize), direction_(direction)
{
    setClipping(true);
    setPassesOpacity(true);
    setTouchable(true);
}

void ScrollView::setUp()
{
    content_ = add<Node>();
    content_->setSize(size());
    content_->setPassesOpacity(true);
    // The highest z puts the watcher above the content.
    watcher_ = add<Node>({.z = std::numeric_limits<int>::max()});
    watcher_->listenToTouches({
        .began = [this](const Touch& touch) { return watchPress(touch); },
        .moved = [this](const Touch& touch) { watchMove(touch); },
        .ended = [this](const Touch&) { watchRelease(); },
        .cancelled = [this](const Touch&) { watchRelease(); },
        .swallows = false,
    });
    listenToWheel([this](const Wheel& wheel) { return turnWheel(wheel); });
}

void ScrollView::onExit()
{
    Widget::onExit();
    dragging_ = false;
    stopGlide();
}

void ScrollView::onResized()
{
    // The content is made in setUp, so a resize may come before there is any.
    if (content_)
        setScrolled(scrolled_);
}

void ScrollView::setContentSize(Size size)
{
    resetContent(size, scrolled_);
}

void ScrollView::resetContent(Size size, float distance)
{
    content_->setSize(size);
    // Stops motion only when the distance changes or no longer fits the new size, which is why the
    // size is set first.
    if (distance != scrolled_ || distance != heldWithinEnds(distance))
        return setScrolled(distance);
    // A list that grows under a fling goes on moving.
    if (glide_)
        glide_->target = heldWithinEnds(glide_->target);
    // Needed even at an unchanged distance, since a vertical position depends on the content's
    // height.
    moveTo(distance);
}

void ScrollView::setOffset(Vec2 offset)
{
    // The inverse of the position set in moveTo. With content 500 high in a view of 200, an offset
    // of 0 is a distance of 300, the end, and -300 is the start.
    setScrolled(direction_ == Direction::Vertical ? offset.y + content_->height() - height() : -offset.x);
}

float ScrollView::scrolled() const
{
    return scrolled_;
}

float ScrollView::maxScrolled() const
{
    return std::max(along(content_->size()) - along(size()), 0.0F);
}

float ScrollView::heldWithinEnds(float distance) const
{
    return distance > 0 ? std::min(distance, maxScrolled()) : 0;
}

void ScrollView::setScrolled(float distance)
{
    stopGlide();
    // Old samples would make the jump count as finger speed.
    samples_.clear();
    moveTo(heldWithinEnds(distance));
}

void ScrollView::glideTo(float distance)
{
    startGlide({heldWithinEnds(distance), kSettleSeconds});
}

// Does not limit the distance, because a bouncing drag may go past an end; callers that must stay
// inside use heldWithinEnds first.
void ScrollView::moveTo(float distance)
{
    const Vec2 before = offset();
    scrolled_ = distance;
    invalidate(); // the thumb
    content_->setPosition(direction_ == Direction::Vertical ? Vec2(0, distance - (content_->height() - height()))
                                                            : Vec2(-distance, 0));
    onViewChanged();
    if (offset() != before)
        fire(onScroll_);
}

bool ScrollView::watchPress(const Touch& touch)
{
    if (!hitTest(touch.position) || !reacts())
        return false;
    // Has to be worked out before stopGlide, which clears the glide.
    pressStoppedFling_ =
        glide_ && glide_->seconds == kFlingSeconds && std::abs(glide_->target - scrolled_) > kNoticeableFling;
    stopGlide();
    dragging_ = false;
    samples_ = {{stage().now(), scrolled_}};
    return true;
}

void ScrollView::watchMove(const Touch& touch)
{
    const bool starts = !dragging_ && takesDrag(touch);
    if (starts) {
        dragging_ = true;
        stage().input().cancelTouch(watcher_.get());
    }
    if (!dragging_)
        return;
    // The first step counts from where the touch began, so the way spent reaching the threshold is
    // not lost.
    const float wanted = scrolled_ + scrollBetween(starts ? touch.start : touch.previous, touch.position);
    const float held = heldWithinEnds(wanted);
    // Resistance applies only to the part beyond the end. With an end at 300, going from 290 to a
    // wanted 320 gives 310, halfway from 300; a further 10 wants 320 again and gives 315, halfway
    // from 310.
    const float lastFree = (wanted - held) * (scrolled_ - held) > 0 ? scrolled_ : held;
    const float distance = bounces_ && wanted != held ? mix(lastFree, wanted, kResistancePastTheEnd) : held;

    samples_.push_back({stage().now(), distance});
    while (stage().now() - samples_.front().time > kSpeedWindowSeconds)
        samples_.pop_front();
    moveTo(distance);
}

bool ScrollView::takesDrag(const Touch& touch) const
{
    if (std::abs(scrollBetween(touch.start, touch.position)) < kDragThreshold)
        return false;
    // Leaves the drag to a widget that keeps drags, or to a scroll view inside the content that
    // runs the same way and has something to scroll.
    return std::ranges::none_of(stage().input().claimers(), [this](Node* claimer) {
        if (const auto* widget = dynamic_cast<Touchable*>(claimer); widget && widget->keepsDrags())
            return true;
        const auto* inner = dynamic_cast<ScrollView*>(claimer->parent());
        return inner && inner->isWithin(content_.get()) && inner->direction_ == direction_ && inner->maxScrolled() > 0;
    });
}

// Also runs after a plain tap or a cancelled touch, so content that the press stopped midway still
// reaches a resting place.
void ScrollView::watchRelease()
{
    const bool dragged = std::exchange(dragging_, false);
    const bool pastTheEnd = scrolled_ != heldWithinEnds(scrolled_);
    // A glide that decays with this time constant covers speed times seconds, so it starts at the
    // finger's speed: 1000 units a second carries 300 further.
    const float flung = dragged && !pastTheEnd ? flingSpeed() * kFlingSeconds : 0;
    // Half a page at most keeps a fling to neighbouring pages: with pages of 400 at 450, the range
    // of 250 to 650 rounds to 400 or 800.
    if (pageLength_ > 0)
        startGlide({restingPlace(scrolled_ + std::clamp(flung, -pageLength_ / 2, pageLength_ / 2)), kSettleSeconds});
    else
        startGlide({restingPlace(scrolled_ + flung), pastTheEnd ? kSettleSeconds : kFlingSeconds});
}

bool ScrollView::turnWheel(const Wheel& wheel)
{
    if (!hitTest(wheel.position) || !reacts() || maxScrolled() == 0)
        return false;
    // A horizontal view also takes the vertical wheel.
    const float notches = direction_ == Direction::Horizontal ? wheel.notches.x - wheel.notches.y : -wheel.notches.y;
    // Notches add up from the target of a settling glide, so two quick ones go 180 units; during a
    // fling they count from the current place.
    const float from = glide_ && glide_->seconds == kSettleSeconds ? glide_->target : scrolled_;
    if (!dragging_)
        glideTo(restingPlace(from + notches * (pageLength_ > 0 ? pageLength_ : kWheelStep)));
    return true;
}

float ScrollView::scrollBetween(Vec2 from, Vec2 to) const
{
    const Vec2 way = toLocal(to) - toLocal(from);
    return direction_ == Direction::Vertical ? way.y : -way.x;
}

float ScrollView::flingSpeed() const
{
    // Samples come only from moves, so a finger that rested before lifting gives no fling.
    if (samples_.empty() || stage().now() - samples_.back().time > kSpeedWindowSeconds)
        return 0;
    const double seconds = stage().now() - samples_.front().time;
    if (seconds < kShortestSpeedSample)
        return 0;
    return std::clamp(static_cast<float>((scrolled_ - samples_.front().scrolled) / seconds), -kTopSpeed, kTopSpeed);
}

float ScrollView::restingPlace(float distance) const
{
    if (pageLength_ <= 0)
        return heldWithinEnds(distance);
    // The last page may be a short one.
    const float page = heldWithinEnds(std::round(distance / pageLength_) * pageLength_);
    // With pages of 400 and an end at 1000, a distance of 950 rounds to 800, but the end is nearer
    // and wins.
    return std::abs(maxScrolled() - distance) < std::abs(page - distance) ? maxScrolled() : page;
}

void ScrollView::startGlide(Glide glide)
{
    if (glide.target == scrolled_)
        return stopGlide();
    glide_ = glide;
    everyFrame(kGlideTimer, [this](float seconds) { advanceGlide(seconds); });
}

void ScrollView::advanceGlide(float seconds)
{
    // A copy, because stopGlide clears the original before the target is used below.
    const Glide glide = *glide_;
    // Exponential decay depends on elapsed time and not on the frame rate: 300 units to go at 0.3
    // seconds leave about 110 after 0.3 seconds.
    const float remaining = (glide.target - scrolled_) * std::exp(-seconds / glide.seconds);
    const bool arrived = std::abs(remaining) < kRestDistance;
    // Stops before the last moveTo, so a glide started by a scroll listener is not cancelled.
    if (arrived)
        stopGlide();
    moveTo(arrived ? glide.target : glide.target - remaining);
}

void ScrollView::stopGlide()
{
    glide_.reset();
    stopTimer(kGlideTimer);
}

void ScrollView::drawWithChildren(Canvas& canvas)
{
    Widget::drawWithChildren(canvas);
    // Having more than the threshold to scroll also keeps drawThumb from dividing by zero.
    if (direction_ == Direction::Vertical && maxScrolled() > kDragThreshold)
        drawThumb(canvas);
}

void ScrollView::drawThumb(Canvas& canvas) const
{
    constexpr float kWidth = 3;
    constexpr float kShortest = 24;
    constexpr Color kColor{255, 255, 255, 70};
    // A view of 200 over content of 800 gives a thumb of 50; at 300 of 600 scrolled it lies 75
    // below the top.
    const float length = std::max(height() * height() / content_->height(), kShortest);
    const float fromTop = (height() - length) * heldWithinEnds(scrolled_) / maxScrolled();
    canvas.fill({width() - kWidth - 1, height() - length - fromTop, kWidth, length}, kColor);
}

} // namespace engine
