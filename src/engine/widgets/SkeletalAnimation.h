#pragma once

#include "engine/scene/Node.h"
#include "engine/widgets/Skeleton.h"

namespace engine {

/// Pictures on keyframed bones, drawn around the node's position. The node itself has no size, so its anchor changes
/// nothing and its children are placed from that same point. It shows the rest pose until a clip is played.
///
///     add<SkeletalAnimation>({.at = seat}, "effect/win.json", "effect/win.atlas")->play("animation");
class SkeletalAnimation : public Node {
public:
    SkeletalAnimation();
    /// Without an atlas name, the data's name ending in ".atlas" is taken. `scale` applies to the bones alone, not to
    /// the children.
    explicit SkeletalAnimation(std::string data, std::string atlas = {}, float scale = 1);

    /// Plays a clip from its start and holds its last pose.
    void play(std::string_view clip, std::function<void()> onFinished = {});
    void loop(std::string_view clip);
    /// Skips that many seconds of the clip that is playing.
    void seek(float seconds);
    /// Back to the rest pose.
    void stop();
    /// 2 plays twice as fast.
    void setTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }
    /// Moves on in one frame of every `frames` only, the same frames as every other node that does: for slow, soft
    /// motion, which looks no different at that rate and costs a fraction to draw.
    void setFrameInterval(int frames);

    const std::string& dataName() const { return dataName_; }
    /// The width and height that the file gives.
    Size dataSize() const { return skeleton_->size; }
    /// The clip that is playing or held; empty in the rest pose.
    bool isPlaying() const;
    /// Of every bone, each in its parent's space.
    std::vector<Pose> poses() const;
    /// The box that the pictures of the present pose cover, in the node's own space (around its position).
    Rect drawnBounds() const;

protected:
    void draw(Canvas& canvas) override;

private:
    /// Each picture of the present pose that shows, with its place, in the order drawn.
    void forEachPicture(const std::function<void(const Transform&, const Picture&, const Paint&)>& visit) const;
    void start(std::string_view clip, bool loop, std::function<void()> onFinished);
    void advance(float seconds);

    std::string dataName_;
    std::shared_ptr<const Skeleton> skeleton_;
    std::vector<Picture> pictures_;
    float boneScale_ = 1;

    const Skeleton::Motion* motion_ = nullptr;
    float time_ = 0;
    float timeScale_ = 1;
    int frameInterval_ = 1;
    bool loops_ = false;
    std::function<void()> onFinished_;
};

} // namespace engine
