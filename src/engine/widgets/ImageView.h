#pragma once

#include "engine/graphics/Canvas.h"
#include "engine/widgets/Widget.h"

#include <optional>

namespace engine {

/// A picture that fills the widget's size, stretched or nine-sliced. Anchored at its centre.
class ImageView : public Widget {
public:
    /// Without a size it takes that of each picture it is given.
    explicit ImageView(Picture picture = {}, std::optional<Size> size = {});

    const Picture& picture() const { return picture_; }
    void setPicture(Picture picture);
    /// Sets a size that later pictures leave alone, even one that happens to be the current picture's.
    void setFixedSize(Size size);
    /// Keeps the corners when stretching. Without insets, the middle third stretches.
    void setSliced(std::optional<Insets> insets = {});
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);

protected:
    void draw(Canvas& canvas) override;
    /// Draws any picture the way that the widget's own is drawn.
    void drawFilling(Canvas& canvas, const Picture& picture, Color tint = colors::kWhite) const;
    /// The same for the given part of the width, from the left.
    void drawPart(Canvas& canvas, const Picture& picture, float fraction) const;
    /// White, or grey while disabled.
    Color enabledTint() const;

private:
    Picture picture_;
    Paint paint_;
    std::optional<Insets> insets_;
    bool sliced_ = false;
    bool sizeFixed_ = false;
};

/// A picture that is uncovered from the left. It starts empty.
class LoadingBar : public ImageView {
public:
    using ImageView::ImageView;

    float percent() const { return percent_; }
    /// Held within 0 to 100.
    void setPercent(float percent);

protected:
    void draw(Canvas& canvas) override;

private:
    float percent_ = 0;
};

} // namespace engine
