/*
 * Plays clips on a shared skeleton and draws the pictures that its bones carry. start() picks the
 * clip and sets a timer, on whose ticks advance() moves time_ on. No pose is stored: poses() works
 * it out from the rest pose, motion_ and time_ whenever it is asked for. forEachPicture() turns
 * those poses into transforms, and both draw() and drawnBounds() go through it, so they agree on
 * what shows.
 */
#include "engine/widgets/SkeletalAnimation.h"

#include "engine/graphics/PictureCache.h"
#include "engine/services/Files.h"
#include "engine/services/MissingAssets.h"

#include <cmath>
#include <filesystem>

namespace engine {

namespace {
constexpr std::string_view kTimer = "skeletalAnimation";
}

SkeletalAnimation::SkeletalAnimation() : skeleton_(std::make_shared<Skeleton>())
{
    setCoveredInParts(true);
}

SkeletalAnimation::SkeletalAnimation(std::string data, std::string atlas, float scale)
    : dataName_(std::move(data)), skeleton_(SkeletonCache::getInstance()->get(dataName_)), boneScale_(scale)
{
    setCoveredInParts(true);
    if (atlas.empty())
        atlas = std::filesystem::path(dataName_).replace_extension(".atlas").string();
    const bool hasAtlas = Files::getInstance()->exists(atlas);
    // Every name gets an entry, in the same order, because the picture number of a pose indexes
    // pictures_. A name without a frame in the atlas is taken as a picture of its own.
    for (const std::string& name : skeleton_->pictureNames) {
        const Picture frame = hasAtlas ? pictures().frameOf(atlas, name) : Picture();
        pictures_.push_back(frame.empty() ? Picture(name) : frame);
    }
}

void SkeletalAnimation::play(std::string_view clip, std::function<void()> onFinished)
{
    start(clip, false, std::move(onFinished));
}

void SkeletalAnimation::loop(std::string_view clip)
{
    start(clip, true, {});
}

void SkeletalAnimation::seek(float seconds)
{
    // The seconds are clip time here; timeScale_ applies in advance() alone.
    if (motion_)
        time_ = motion_->clip.advance(time_, seconds, loops_);
    invalidate();
}

void SkeletalAnimation::stop()
{
    stopTimer(kTimer);
    motion_ = nullptr;
    // The handler is let go without being called, unlike at the end of a clip.
    onFinished_ = nullptr;
    invalidate();
}

bool SkeletalAnimation::isPlaying() const
{
    // False once a clip has ended and only its last pose is held, since advance() has stopped the
    // timer by then.
    return hasTimer(kTimer);
}

void SkeletalAnimation::start(std::string_view clip, bool loop, std::function<void()> onFinished)
{
    const auto motion = skeleton_->motions.find(clip);
    // Points into the skeleton's own map, which skeleton_ keeps alive.
    motion_ = motion == skeleton_->motions.end() ? nullptr : &motion->second;
    // Without bones nothing is reported here, as SkeletonCache has already reported a file that it
    // could not read.
    if (!motion_ && !skeleton_->bones.empty())
        reportMissing(AssetKind::Animation, dataName_ + ": " + std::string(clip));
    time_ = 0;
    loops_ = loop;
    onFinished_ = std::move(onFinished);
    everyFewFrames(kTimer, frameInterval_, [this](float seconds) { advance(seconds); });
    invalidate();
}

void SkeletalAnimation::setFrameInterval(int frames)
{
    frameInterval_ = frames;
    // A running timer still has the old interval, so it is set again; time_ and the handler stay
    // as they are.
    if (hasTimer(kTimer))
        everyFewFrames(kTimer, frameInterval_, [this](float seconds) { advance(seconds); });
}

void SkeletalAnimation::advance(float seconds)
{
    // A clip that is missing ends at once, so that whatever waits for it goes on.
    if (motion_) {
        time_ = motion_->clip.advance(time_, seconds * timeScale_, loops_);
        invalidate();
        if (time_ < motion_->clip.duration)
            return;
    }
    // The timer is stopped and onFinished_ emptied before the call, so that a handler that plays
    // another clip does not lose the new timer or the new handler.
    stopTimer(kTimer);
    if (const auto finished = std::exchange(onFinished_, nullptr))
        finished();
}

std::vector<Pose> SkeletalAnimation::poses() const
{
    std::vector<Pose> poses;
    poses.reserve(skeleton_->bones.size());
    for (const Skeleton::Bone& bone : skeleton_->bones)
        poses.push_back(bone.rest);
    // targets[i] moves the bone bones[i]. Bones that the clip does not name keep their rest pose.
    for (std::size_t i = 0; motion_ && i < motion_->bones.size(); ++i)
        motion_->clip.targets[i].apply(time_, poses[motion_->bones[i]]);
    return poses;
}

void SkeletalAnimation::forEachPicture(
    const std::function<void(const Transform&, const Picture&, const Paint&)>& visit) const
{
    struct Placed {
        Transform transform;
        float opacity = 1;
    };
    const Placed root{Transform::of({}, 0, {boneScale_, boneScale_})};
    std::vector<Placed> placed;
    placed.reserve(skeleton_->bones.size());
    for (const Pose& pose : poses()) {
        // The number of bones placed so far is the index of this one. Its parent comes earlier in
        // the list, so it is already in placed.
        const Skeleton::Bone& bone = skeleton_->bones[placed.size()];
        const Placed parent = bone.parent < 0 ? root : placed[bone.parent];
        placed.push_back({parent.transform * Transform::of(pose.position, pose.rotation, pose.scale),
                          parent.opacity * pose.opacity});

        Paint paint = bone.paint;
        // Opacity multiplies down the chain: a bone at 0.5 under a parent at 0.5 draws an alpha of
        // 255 as 64.
        paint.color.a = static_cast<std::uint8_t>(std::lround(paint.color.a * placed.back().opacity));
        if (pose.picture < 0 || paint.color.a == 0)
            continue;
        visit(placed.back().transform, pictures_[pose.picture], paint);
    }
}

Rect SkeletalAnimation::drawnBounds() const
{
    std::optional<Rect> drawn;
    forEachPicture([&](const Transform& transform, const Picture& picture, const Paint&) {
        const Rect box = transform.apply(Rect(-picture.size().center(), picture.size()));
        // An empty box is left out, or it would stretch the bounds to a point where nothing is
        // drawn.
        if (!box.empty())
            drawn = drawn ? drawn->united(box) : box;
    });
    return drawn.value_or(Rect());
}

void SkeletalAnimation::draw(Canvas& canvas)
{
    forEachPicture([&](const Transform& transform, const Picture& picture, const Paint& paint) {
        canvas.transformed(transform, [&] {
            canvas.drawPicture(picture, {-picture.size().center(), picture.size()}, paint);
        });
    });
}

} // namespace engine
