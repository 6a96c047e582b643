#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The length in seconds of an Ogg Vorbis or MP3 file, read from its framing without decoding it: the mixer can tell
/// it only with a device open. Nothing for any other content.
std::optional<float> soundDuration(std::string_view bytes);

} // namespace engine
