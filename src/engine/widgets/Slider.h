#pragma once

#include "engine/widgets/ImageView.h"

namespace engine {

/// A knob on a level track, which is filled up to the knob. Its size is the track's.
class Slider : public ImageView {
public:
    explicit Slider(Picture track = {}, Picture fill = {}, Picture knob = {});

    int percent() const { return percent_; }
    /// Held within 0 to 100. Tells no handler.
    void setPercent(int percent);
    /// The user has moved the knob.
    void onChange(std::function<void(int percent)> handler) { onChange_ = std::move(handler); }
    bool keepsDrags() const override { return true; }

protected:
    bool covers(Vec2 world) const override;
    void handleTouch(TouchPhase phase) override;
    void draw(Canvas& canvas) override;

private:
    Rect knobRect() const;

    Picture fill_;
    Picture knob_;
    int percent_ = 0;
    std::function<void(int)> onChange_;
};

} // namespace engine
