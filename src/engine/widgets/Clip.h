#pragma once

#include "engine/Geometry.h"

#include <optional>
#include <string>
#include <vector>

class JsonReader;

namespace engine {

/// What a clip moves: a bone, or a node of a layout.
struct Pose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    float opacity = 1;
    /// An index into the picture names that the clip was read with; -1 for none.
    int picture = -1;
};

/// Keyframes for named targets, shared by skeletal animations and the timelines of layouts (docs/layouts.md).
class Clip {
public:
    enum class Property { X, Y, Rotation, ScaleX, ScaleY, Scale, Opacity, Picture };

    struct Key {
        float time = 0;
        float value = 0;
        /// Leads into this key.
        float (*ease)(float) = nullptr;
    };
    struct Track {
        Property property = Property::X;
        std::vector<Key> keys;
    };
    struct Target {
        /// Sets what has a track, and leaves the rest.
        void apply(float time, Pose& pose) const;

        std::string name;
        std::vector<Track> tracks;
    };

    /// Nothing for a malformed clip. The names of its pictures are added to `pictureNames`.
    static std::optional<Clip> read(const JsonReader& in, std::vector<std::string>& pictureNames);

    /// The time after `seconds` more: wrapped round when looping, else held at the end.
    float advance(float time, float seconds, bool loop) const;

    float duration = 0;
    std::vector<Target> targets;
};

/// A number of an asset file, held to a size that no later sum or conversion can overflow with.
float readNumber(const JsonReader& in, float fallback = 0);
/// The place of `name` in `names`, to which it is added if new; -1 for an empty name.
int indexOfPicture(const std::string& name, std::vector<std::string>& names);

} // namespace engine
