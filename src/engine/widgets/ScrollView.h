#pragma once

#include "engine/widgets/Widget.h"

#include <deque>

namespace engine {

enum class Direction { Vertical, Horizontal };

/// A window on a larger `content()`, moved by dragging, flinging and the wheel. Its size is the view's; it is anchored
/// at its bottom-left corner. A drag may start on a widget inside, whose touch is then cancelled.
class ScrollView : public Widget {
public:
    explicit ScrollView(Size viewSize = {}, Direction direction = Direction::Vertical);

    /// The parent of whatever scrolls.
    Node* content() const { return content_.get(); }
    Size contentSize() const { return content_->size(); }
    /// Keeps the distance that has been scrolled from the start.
    void setContentSize(Size size);
    Direction direction() const { return direction_; }

    /// The content's position. Vertically it is view height minus content height at the top and 0 at the bottom;
    /// horizontally 0 at the left and negative from there. Content that is too short to scroll stays at the start.
    Vec2 offset() const { return content_->position(); }
    /// Held within the ends.
    void setOffset(Vec2 offset);
    /// How far the view is from the top, or from the left, and how far it can be.
    float scrolled() const;
    float maxScrolled() const;
    void setScrolled(float distance);
    void scrollToStart() { setScrolled(0); }
    void scrollToEnd() { setScrolled(maxScrolled()); }
    /// Like `setScrolled`, but smoothly.
    void glideTo(float distance);

    /// Whether the user can pull the content past its ends, from where it springs back. On at first.
    void setBounces(bool bounces) { bounces_ = bounces; }
    /// With a length, drags and the wheel come to rest on whole pages.
    void setPageLength(float length) { pageLength_ = length; }
    /// Where a view let go of at that distance comes to rest, if it is not flung: the nearest page, or anywhere
    /// within the ends without a page length.
    float restingPlace(float distance) const;
    /// The offset has changed, by the user or by code.
    void onScroll(std::function<void()> handler) { onScroll_ = std::move(handler); }

protected:
    void setUp() override;
    void onExit() override;
    void onResized() override;
    void drawWithChildren(Canvas& canvas) override;

    /// The view shows another part of the content. Comes before the handler.
    virtual void onViewChanged() {}
    /// Resizes and scrolls in one step.
    void resetContent(Size size, float distance);
    /// Whether the latest press only stopped a fling, and so is no tap.
    bool pressStoppedFling() const { return pressStoppedFling_; }
    float along(Size size) const { return direction_ == Direction::Vertical ? size.height : size.width; }

private:
    struct Sample {
        double time;
        float scrolled;
    };
    struct Glide {
        float target;
        /// The time in which the remaining way shrinks to a third or so.
        float seconds;
    };

    bool watchPress(const Touch& touch);
    void watchMove(const Touch& touch);
    void watchRelease();
    bool takesDrag(const Touch& touch) const;
    bool turnWheel(const Wheel& wheel);
    /// How far a finger that goes from one world position to another scrolls.
    float scrollBetween(Vec2 from, Vec2 to) const;
    float flingSpeed() const;
    float heldWithinEnds(float distance) const;

    void moveTo(float distance);
    void startGlide(Glide glide);
    void advanceGlide(float seconds);
    void stopGlide();
    void drawThumb(Canvas& canvas) const;

    Direction direction_;
    RefPtr<Node> content_;
    /// Lies in front of the content, and so sees every touch before the widgets in it do.
    RefPtr<Node> watcher_;
    float scrolled_ = 0;
    bool bounces_ = true;
    float pageLength_ = 0;
    bool dragging_ = false;
    bool pressStoppedFling_ = false;
    std::deque<Sample> samples_;
    std::optional<Glide> glide_;
    std::function<void()> onScroll_;
};

} // namespace engine
