/*
 * Turns the JSON text of an animation into a Skeleton and keeps one for each file name.
 * Skeleton::parse() reads the bones first and then the clips, whose targets are looked up by name
 * among those bones. One bad bone or clip makes the whole text count as malformed.
 */
#include "engine/widgets/Skeleton.h"

#include "base/Json.h"
#include "engine/services/Files.h"
#include "engine/services/MissingAssets.h"

#include <algorithm>

namespace engine {

namespace {

constexpr std::size_t kMaxBones = 2000;

int indexOfBone(const Skeleton& skeleton, const std::string& name)
{
    // With duplicate names the first bone is found.
    const auto bone = std::ranges::find(skeleton.bones, name, &Skeleton::Bone::name);
    return bone == skeleton.bones.end() ? -1 : static_cast<int>(bone - skeleton.bones.begin());
}

bool addBone(Skeleton& skeleton, const JsonReader& in)
{
    const std::string parentName = in["parent"].asString();
    const int parent = parentName.empty() ? -1 : indexOfBone(skeleton, parentName);
    const auto color = Color::parse(in["color"].asString("#ffffff"));
    // Only bones read so far can be a parent, so a bone that names itself, a later one or an
    // unknown one is refused. This order is what lets SkeletalAnimation place all bones in one
    // pass.
    if (!in.isObject() || !color || (parent < 0 && !parentName.empty()))
        return false;
    const Pose rest{
        .position = {readNumber(in["x"]), readNumber(in["y"])},
        .rotation = readNumber(in["rotation"]),
        .scale = {readNumber(in["scaleX"], 1), readNumber(in["scaleY"], 1)},
        .opacity = std::clamp(readNumber(in["opacity"], 1), 0.0F, 1.0F),
        .picture = indexOfPicture(in["picture"].asString(), skeleton.pictureNames),
    };
    skeleton.bones.push_back(
        {in["name"].asString(), parent, rest, {.color = *color, .additive = in["additive"].asBool()}});
    return true;
}

bool addMotion(Skeleton& skeleton, const std::string& name, const JsonReader& in)
{
    auto clip = Clip::read(in, skeleton.pictureNames);
    if (!clip)
        return false;
    Skeleton::Motion& motion = skeleton.motions[name] = {std::move(*clip)};
    for (const Clip::Target& target : motion.clip.targets)
        motion.bones.push_back(indexOfBone(skeleton, target.name));
    // A target that names no bone gives -1, which poses() would use as an index, so the clip is
    // refused.
    return std::ranges::count(motion.bones, -1) == 0;
}

} // namespace

std::optional<Skeleton> Skeleton::parse(std::string_view json)
{
    const JsonDocument in(json);
    if (!in["bones"].isArray() || in["bones"].size() > kMaxBones)
        return std::nullopt;
    Skeleton skeleton{.size = {readNumber(in["width"]), readNumber(in["height"])}};
    for (const JsonReader& bone : in["bones"].elements())
        if (!addBone(skeleton, bone))
            return std::nullopt;
    for (const auto& [name, clip] : in["clips"].members())
        if (!addMotion(skeleton, name, clip))
            return std::nullopt;
    return skeleton;
}

std::shared_ptr<const Skeleton> SkeletonCache::get(const std::string& file)
{
    auto& known = skeletons_[file];
    // A failed file leaves an empty skeleton in the map, so it is reported once and not read
    // again.
    if (!known) {
        auto skeleton = Skeleton::parse(Files::getInstance()->read(file).value_or(""));
        if (!skeleton)
            reportMissing(AssetKind::Animation, file);
        known = std::make_shared<Skeleton>(std::move(skeleton).value_or(Skeleton()));
    }
    return known;
}

} // namespace engine
