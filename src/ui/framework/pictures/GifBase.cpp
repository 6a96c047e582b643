/*
 * Feeds frame time to a decoded GIF and swaps the sprite's picture when the frame index changes,
 * with pictureOf() deciding whether that frame is composited or reused.
 */
#include "ui/framework/pictures/GifBase.h"

#include "engine/services/Files.h"

using namespace engine;

GifBase::GifBase(GIFMovie movie) : movie_(std::move(movie))
{
    // Qualified because a virtual call here could not reach an override: the derived part is not
    // built yet.
    setPicture(GifBase::pictureOf(0));
}

Picture GifBase::pictureOf(int index)
{
    return Picture::fromImage(movie_.bitmap(index));
}

void GifBase::play()
{
    everyFrame("gif", [this](float elapsed) {
        if (elapsed > 1)
            return; // a stall is no reason to jump
        const int before = movie_.frameIndex();
        // Seconds to whole milliseconds: 0.0166 becomes 17.
        movie_.appendTime(static_cast<int>(std::lround(elapsed * 1000)));
        if (movie_.frameIndex() != before)
            setPicture(pictureOf(movie_.frameIndex()));
    });
}

InstantGif* InstantGif::create(const std::string& path)
{
    std::optional<GIFMovie> movie = GIFMovie::decode(Files::getInstance()->read(path).value_or(""));
    return movie ? make<InstantGif>(std::move(*movie)) : nullptr;
}

CacheGif::CacheGif(GIFMovie movie) : GifBase(std::move(movie)), pictures_(movie_.frameCount())
{
    // The base constructor has composited frame 0 already, so it is kept rather than made again.
    pictures_.front() = picture();
    if (pictures_.size() > 1)
        play();
}

Picture CacheGif::pictureOf(int index)
{
    if (pictures_[index].empty())
        pictures_[index] = GifBase::pictureOf(index);
    return pictures_[index];
}
