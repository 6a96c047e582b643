#pragma once

#include "engine/widgets/ImageView.h"

namespace engine {

/// A rectangle that holds other nodes, with an optional fill and an optional nine-sliced background (`setPicture`).
/// Anchored at its bottom-left corner.
class Panel : public ImageView {
public:
    explicit Panel(Size size = {}, Picture background = {});

    void setFill(Color fill);

protected:
    void draw(Canvas& canvas) override;

private:
    Color fill_ = colors::kClear;
};

} // namespace engine
