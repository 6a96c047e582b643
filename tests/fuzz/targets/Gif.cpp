// Another player's avatar: measured, decoded, played forward, and shown out of order.

#include "fuzz/support/FreshClient.h"
#include "fuzz/support/Script.h"
#include "ui/framework/pictures/GIFMovie.h"

#include <algorithm>

namespace {

/// A frame of the largest size takes long under the sanitizers, and shows nothing that a few of them do not.
constexpr int kMostFramesPlayed = 12;

void check(const engine::Image& canvas)
{
    require(canvas.width > 0 && canvas.width <= GIFMovie::kMaxSide && canvas.height > 0 &&
                canvas.height <= GIFMovie::kMaxSide,
            "a canvas has a size that a texture can have");
    require(std::ssize(canvas.pixels) == canvas.width * canvas.height, "a canvas has all its pixels");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    engine::Image::measure(asText(data, size));
    std::optional<GIFMovie> movie = GIFMovie::decode(asText(data, size));
    if (!movie)
        return 0;

    const int played = std::min(movie->frameCount(), kMostFramesPlayed);
    for (int frame = 0; frame < played; ++frame)
        check(movie->bitmap(frame));
    check(movie->bitmap(-1));
    for (const int elapsed : {movie->duration() / 2, movie->duration(), movie->duration() / 2 + 1}) {
        movie->appendTime(elapsed);
        require(movie->frameIndex() < movie->frameCount(), "every time has a frame");
    }
    check(movie->bitmap());
    return 0;
}
