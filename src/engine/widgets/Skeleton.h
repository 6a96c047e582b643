#pragma once

#include "base/Singleton.h"
#include "engine/graphics/Canvas.h"
#include "engine/widgets/Clip.h"

#include <map>
#include <memory>

namespace engine {

/// The content of an animation file (docs/layouts.md).
struct Skeleton {
    struct Bone {
        std::string name;
        /// An earlier bone, or -1.
        int parent = -1;
        Pose rest;
        Paint paint;
    };
    struct Motion {
        Clip clip;
        /// The bone of each of the clip's targets.
        std::vector<int> bones;
    };

    /// Nothing when the text is malformed.
    static std::optional<Skeleton> parse(std::string_view json);

    Size size;
    std::vector<Bone> bones;
    std::vector<std::string> pictureNames;
    std::map<std::string, Motion, std::less<>> motions;
};

/// Reads each animation file once.
class SkeletonCache : public Singleton<SkeletonCache> {
public:
    /// A file that is missing or damaged is reported, and gives a skeleton without bones.
    std::shared_ptr<const Skeleton> get(const std::string& file);

private:
    std::map<std::string, std::shared_ptr<const Skeleton>> skeletons_;
};

} // namespace engine
