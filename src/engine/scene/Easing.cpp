#include "engine/scene/Easing.h"

namespace engine::ease {

float linear(float t)
{
    return t;
}

float in(float t)
{
    return t * t;
}

float out(float t)
{
    return 1 - in(1 - t);
}

float inOut(float t)
{
    return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float backIn(float t)
{
    constexpr float kOvershoot = 1.7F; // about a tenth of the way
    return t * t * (t + kOvershoot * (t - 1));
}

float backOut(float t)
{
    return 1 - backIn(1 - t);
}

float bounceOut(float t)
{
    // A fall that takes one unit of time, then three hops, each half as long as the one before.
    float time = t * 2.75F;
    if (time < 1)
        return time * time;
    time -= 1;
    float half = 0.5F;
    for (int hop = 0; hop < 2 && time > 2 * half; ++hop) {
        time -= 2 * half;
        half /= 2;
    }
    return 1 - time * (2 * half - time);
}

} // namespace engine::ease
