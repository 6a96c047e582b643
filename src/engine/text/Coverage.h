#pragma once

#include "engine/graphics/Image.h"

#include <cstdint>
#include <vector>

namespace engine {

/// How much of each pixel a shape covers, from 0 to 255.
class Coverage {
public:
    Coverage(int width, int height);

    std::uint8_t* row(int y) { return values_.data() + static_cast<std::ptrdiff_t>(y) * width_; }

    /// The shape grown by `radius` pixels all round. It must keep more than that away from the edges.
    Coverage widened(float radius) const;
    Image painted(Color color) const;
    /// This shape in one colour on top of another, of the same dimensions, in a second.
    Image paintedOver(Color color, const Coverage& under, Color underColor) const;

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> values_;
};

} // namespace engine
