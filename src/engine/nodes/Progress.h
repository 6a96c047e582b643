#pragma once

#include "engine/nodes/Sprite.h"

namespace engine {

/// A sprite of which only a part shows. It starts at 0 per cent.
class Progress : public Sprite {
public:
    using Sprite::Sprite;

    float percent() const { return percent_; }
    /// Held within 0 to 100.
    void setPercent(float percent);

private:
    float percent_ = 0;
};

/// Uncovers its picture like a clock's hand, from twelve o'clock.
class RadialProgress : public Progress {
public:
    using Progress::Progress;

    void setClockwise(bool clockwise);

protected:
    void draw(Canvas& canvas) override;

private:
    bool clockwise_ = true;
};

/// Uncovers its picture from one edge.
class BarProgress : public Progress {
public:
    enum class From { Left, Right, Bottom, Top };

    explicit BarProgress(Picture picture = {}, From from = From::Left) : Progress(std::move(picture)), from_(from) {}

protected:
    void draw(Canvas& canvas) override;

private:
    From from_;
};

} // namespace engine
