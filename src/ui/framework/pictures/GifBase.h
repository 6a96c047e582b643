#pragma once

#include "engine/Engine.h"
#include "ui/framework/pictures/GIFMovie.h"

/// A sprite that shows a GIF. It stays on the first frame until it is told to play.
class GifBase : public engine::Sprite {
public:
    explicit GifBase(GIFMovie movie);

    void play();

protected:
    virtual engine::Picture pictureOf(int index);

    GIFMovie movie_;
};

/// Composites each frame when it is due.
class InstantGif : public GifBase {
public:
    using GifBase::GifBase;

    /// Null when the file is absent or no usable GIF.
    static InstantGif* create(const std::string& path);
};

/// Composites each frame once and keeps it. It plays by itself.
class CacheGif : public GifBase {
public:
    explicit CacheGif(GIFMovie movie);

protected:
    engine::Picture pictureOf(int index) override;

private:
    std::vector<engine::Picture> pictures_;
};
