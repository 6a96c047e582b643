#pragma once

#include <functional>

namespace engine {

/// Maps the part of the time that has passed (0 to 1) to the part of the way.
using Easing = std::function<float(float)>;

namespace ease {
float linear(float t);
float in(float t);
float out(float t);
float inOut(float t);
float backIn(float t);
float backOut(float t);
float bounceOut(float t);
} // namespace ease

} // namespace engine
