/*
 * Reads keyframe clips from JSON and works out their values at a given time. `Clip::read` refuses
 * the whole clip at the first bad track or key, so playback can rely on sorted tracks that have at
 * least one key. Pictures become indices into a list of names that the caller owns and must keep
 * with the clip. To play, a caller moves its time on with `advance` and has each target write its
 * values into a pose.
 */
#include "engine/widgets/Clip.h"

#include "base/Json.h"
#include "engine/scene/Easing.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {

namespace {

using Property = Clip::Property;

// Keeps the previous key's value until the next key's time, when `valueAt` moves on to that key.
float step(float t)
{
    return t < 1 ? 0 : 1;
}

// A key is an array of time, value and easing, such as [0.5, 10, "out"]. A picture's key is always
// stepped, since a number between two indices would name an unrelated picture.
std::optional<Clip::Key> readKey(const JsonReader& in, Property property, std::vector<std::string>& pictureNames)
{
    static const std::map<std::string, float (*)(float)> kEasings = {
        {"linear", ease::linear},
        {"step", step},
        {"in", ease::in},
        {"out", ease::out},
        {"inOut", ease::inOut},
        {"backOut", ease::backOut},
        {"bounceOut", ease::bounceOut},
    };
    const auto easing = kEasings.find(in.at(2).asString("linear"));
    const JsonReader value = in.at(1);
    const bool isPicture = property == Property::Picture;
    if (!in.at(0).isNumber() || easing == kEasings.end() || !(isPicture ? value.isString() : value.isNumber()))
        return std::nullopt;
    if (isPicture)
        return Clip::Key{readNumber(in.at(0)), static_cast<float>(indexOfPicture(value.asString(), pictureNames)),
                         step};
    return Clip::Key{readNumber(in.at(0)), readNumber(value), easing->second};
}

std::optional<Clip::Track> readTrack(const std::string& name, const JsonReader& in,
                                     std::vector<std::string>& pictureNames)
{
    static const std::map<std::string, Property> kProperties = {
        {"x", Property::X},
        {"y", Property::Y},
        {"rotation", Property::Rotation},
        {"scaleX", Property::ScaleX},
        {"scaleY", Property::ScaleY},
        {"scale", Property::Scale},
        {"opacity", Property::Opacity},
        {"picture", Property::Picture},
    };
    const auto property = kProperties.find(name);
    // An empty track is refused because `valueAt` reads a key without checking that there is one.
    if (property == kProperties.end() || in.size() == 0)
        return std::nullopt;
    Clip::Track track{property->second};
    for (const JsonReader& element : in.elements()) {
        const auto key = readKey(element, track.property, pictureNames);
        if (!key)
            return std::nullopt;
        track.keys.push_back(*key);
    }
    // `valueAt` searches by time. Keys with equal times stay in file order, so a pair of them
    // makes a jump to the second one's value.
    std::ranges::stable_sort(track.keys, {}, &Clip::Key::time);
    return track;
}

float valueAt(const std::vector<Clip::Key>& keys, float time)
{
    // Finds the first key that is strictly later, so the division below is never by zero. Between
    // keys at 1 and 3, time 2 gives a progress of 0.5, which the later key's easing then shapes.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Clip::Key::time);
    if (next == keys.begin())
        return next->value;
    const Clip::Key& previous = *(next - 1);
    if (next == keys.end())
        return previous.value;
    return mix(previous.value, next->value, next->ease((time - previous.time) / (next->time - previous.time)));
}

} // namespace

float readNumber(const JsonReader& in, float fallback)
{
    constexpr double kLargest = 1e5;
    return static_cast<float>(std::clamp(in.asDouble(fallback), -kLargest, kLargest));
}

int indexOfPicture(const std::string& name, std::vector<std::string>& names)
{
    if (name.empty())
        return -1;
    // A new name gets the old size as its index: with two names in the list, a third becomes 2.
    const auto index = std::ranges::find(names, name) - names.begin();
    if (index == std::ssize(names))
        names.push_back(name);
    return static_cast<int>(index);
}

std::optional<Clip> Clip::read(const JsonReader& in, std::vector<std::string>& pictureNames)
{
    // The fallback of -1 makes a missing duration fail like a negative one.
    Clip clip{.duration = readNumber(in["duration"], -1)};
    if (clip.duration < 0)
        return std::nullopt;
    for (const auto& [name, tracks] : in["tracks"].members()) {
        Target& target = clip.targets.emplace_back(Target{name});
        for (const auto& [property, keys] : tracks.members()) {
            auto track = readTrack(property, keys, pictureNames);
            if (!track)
                return std::nullopt;
            target.tracks.push_back(std::move(*track));
        }
    }
    return clip;
}

float Clip::advance(float time, float seconds, bool loop) const
{
    // With a duration of 2, half a second after 1.75 is 0.25 when looping and 2 otherwise. A
    // duration of 0 must not reach `fmod`, which would give NaN.
    return loop && duration > 0 ? std::fmod(time + seconds, duration) : std::min(time + seconds, duration);
}

void Clip::Target::apply(float time, Pose& pose) const
{
    // Tracks are applied in their stored order, so of "scale" and "scaleX" the later one wins on
    // the x axis.
    for (const Track& track : tracks) {
        const float value = valueAt(track.keys, time);
        switch (track.property) {
        case Property::X: pose.position.x = value; break;
        case Property::Y: pose.position.y = value; break;
        case Property::Rotation: pose.rotation = value; break;
        case Property::ScaleX: pose.scale.x = value; break;
        case Property::ScaleY: pose.scale.y = value; break;
        case Property::Scale: pose.scale = {value, value}; break;
        case Property::Opacity: pose.opacity = std::clamp(value, 0.0F, 1.0F); break;
        case Property::Picture: pose.picture = static_cast<int>(value); break;
        }
    }
}

} // namespace engine
