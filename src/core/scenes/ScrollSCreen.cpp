/*
 * Shows a screen through a band that closes from top and bottom towards the middle, with a lock
 * layer against touches, and removes itself after half a second.
 */
#include "core/scenes/ScrollSCreen.h"

#include "core/scenes/LockLayer.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr float kDuration = 0.5F;
constexpr const char* kEdgePicture = "res/lineEffBackground.png";

} // namespace

ScrollSCreen::ScrollSCreen(engine::Size size, engine::Node* screen) : screen_(screen)
{
    setSize(size);
}

void ScrollSCreen::setUp()
{
    addChild(screen_);
    add<LockLayer>();
    topEdge_ = add<engine::Sprite>({.anchor = {0, 1}}, kEdgePicture);
    bottomEdge_ = add<engine::Sprite>({.anchor = {0, 0}}, kEdgePicture);
    placeBand();
    everyFrame("close", [this](float seconds) { update(seconds); });
}

void ScrollSCreen::update(float seconds)
{
    elapsed_ += seconds;
    // Checked before placing, so the clip height never falls below 0.
    if (elapsed_ > kDuration)
        removeFromParent();
    else
        placeBand();
}

void ScrollSCreen::placeBand()
{
    // At height 600 after 0.25 s, 300 is closed: the band starts at 150 and is 300 high.
    const float closed = height() * elapsed_ / kDuration;
    setClipRect({0, closed / 2, width(), height() - closed});
    topEdge_->setY(height() - closed / 2);
    bottomEdge_->setY(closed / 2);
}
