/*
 * Builds a node tree from a layout file, keeps parent-dependent nodes in place on resize, and
 * plays the file's timeline. setUp lets LayoutBuilder create the nodes and then ties each timeline
 * target to its node; playback applies the targets every frame. Resizing and playback both move
 * nodes, and share each one's shift to stay in step.
 */
#include "engine/widgets/Layout.h"

#include "engine/nodes/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/services/MissingAssets.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/LayoutBuilder.h"

#include <cmath>

namespace engine {

namespace {

constexpr std::string_view kTimelineTimer = "layout.timeline";

void showPicture(Node& node, const Picture& picture)
{
    if (auto* sprite = dynamic_cast<Sprite*>(&node))
        sprite->setPicture(picture);
    else if (auto* image = dynamic_cast<ImageView*>(&node))
        image->setPicture(picture);
}

} // namespace

Layout::Layout(std::string_view name) : file_(Layouts::getInstance()->get(name)) {}

void Layout::setUp()
{
    setPassesOpacity(true);
    if (!file_)
        return;
    const Vec2 extent = file_->size.within(screenSize());
    setSize({extent.x, extent.y});
    LayoutBuilder(*this).build();
    // Needs the built tree, because get looks the targets up by name.
    for (const Clip::Target& target : file_->timeline.targets)
        animated_.push_back({get(target.name), &target});
}

void Layout::onResized()
{
    for (const Placed& placed : relative_) {
        // The node may be gone or moved out of this layout since it was built.
        Node* node = placed.node.get();
        if (!node || !node->isWithin(this))
            continue;
        LayoutBuilder::arrange(*node, *placed.description, true);
        // Arranging sets the place afresh without the timeline's offset, so that is added back.
        for (const Animated& animated : animated_)
            if (animated.node.get() == node && placed.description->at.isRelative())
                node->setPosition(node->position() + animated.shift);
    }
}

void Layout::keepInPlaceOf(std::string_view path, Node* spare)
{
    // A damaged file has been reported as a whole.
    if (file_ && file_->usable)
        reportMissing(AssetKind::Layout, file_->name + ": " + std::string(path));
    spares_.emplace_back(spare);
}

void Layout::startTimeline(bool loop)
{
    if (animated_.empty())
        return;
    time_ = 0;
    // Shows the start at once instead of waiting for the first frame.
    showTimeline();
    everyFrame(kTimelineTimer, [this, loop](float seconds) {
        time_ = file_->timeline.advance(time_, seconds, loop);
        showTimeline();
        if (time_ >= file_->timeline.duration)
            stopTimeline();
    });
}

void Layout::stopTimeline()
{
    stopTimer(kTimelineTimer);
}

void Layout::showTimeline()
{
    for (Animated& animated : animated_) {
        Node* node = animated.node.get();
        if (!node)
            continue;
        Pose pose{{}, node->rotation(), {node->scaleX(), node->scaleY()}, static_cast<float>(node->opacity()) / 255};
        animated.target->apply(time_, pose);
        // The pose's position is an offset, so only its change is applied: from 10 to 15 moves the
        // node by 5 and keeps moves made by other code.
        node->setPosition(node->position() + (pose.position - std::exchange(animated.shift, pose.position)));
        node->setRotation(pose.rotation);
        node->setScale(pose.scale.x, pose.scale.y);
        node->setOpacity(static_cast<int>(std::lround(pose.opacity * 255)));
        if (pose.picture >= 0)
            showPicture(*node, file_->timelinePictures[pose.picture]);
    }
}

} // namespace engine
