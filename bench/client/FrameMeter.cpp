#include "FrameMeter.h"

#include "../launch/FinishDrawing.h"

#include <SDL2/SDL_render.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace {

double presentingMilliseconds = 0;

double millisecondsOn(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double clientMilliseconds()
{
    return millisecondsOn(CLOCK_THREAD_CPUTIME_ID) - presentingMilliseconds;
}

std::vector<double> sortedValues(const FrameCosts& frames, double FrameCost::*part)
{
    if (frames.empty())
        throw std::runtime_error("No frame was drawn");
    std::vector<double> values;
    for (const FrameCost& frame : frames)
        values.push_back(frame.*part);
    std::ranges::sort(values);
    return values;
}

} // namespace

// The linker leads the engine's calls of SDL_RenderPresent and SDL_SetRenderTarget here, so the engine is measured as
// it is shipped. SDL holds back what is drawn until the target changes or the frame is presented, and only then hands
// it to the driver. A frame drawn on a kept texture is handed over at the switch back to the window, one drawn on the
// window's own buffer at the presenting.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" int __real_SDL_SetRenderTarget(SDL_Renderer* renderer, SDL_Texture* texture);

extern "C" int __wrap_SDL_SetRenderTarget(SDL_Renderer* renderer, SDL_Texture* texture)
{
    if (texture)
        return __real_SDL_SetRenderTarget(renderer, texture);
    const double before = millisecondsOn(CLOCK_THREAD_CPUTIME_ID);
    const int result = __real_SDL_SetRenderTarget(renderer, texture);
    presentingMilliseconds += millisecondsOn(CLOCK_THREAD_CPUTIME_ID) - before;
    return result;
}

extern "C" void __real_SDL_RenderPresent(SDL_Renderer* renderer);

extern "C" void __wrap_SDL_RenderPresent(SDL_Renderer* renderer)
{
    const double before = millisecondsOn(CLOCK_THREAD_CPUTIME_ID);
    __real_SDL_RenderPresent(renderer);
    finishDrawing();
    presentingMilliseconds += millisecondsOn(CLOCK_THREAD_CPUTIME_ID) - before;
}
// NOLINTEND(bugprone-reserved-identifier)

void FrameMeter::measure(const std::function<void()>& work)
{
    const FrameCost before{clientMilliseconds(), wallMilliseconds()};
    work();
    cost_.client += clientMilliseconds() - before.client;
    cost_.whole += wallMilliseconds() - before.whole;
}

FrameCost FrameMeter::endFrame()
{
    return std::exchange(cost_, {});
}

double percentile(const FrameCosts& frames, double FrameCost::*part, double share)
{
    const std::vector<double> values = sortedValues(frames, part);
    return values.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size() - 1))));
}

double mean(const FrameCosts& frames, double FrameCost::*part)
{
    const std::vector<double> values = sortedValues(frames, part);
    return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

double processMilliseconds()
{
    return millisecondsOn(CLOCK_PROCESS_CPUTIME_ID);
}

double wallMilliseconds()
{
    return millisecondsOn(CLOCK_MONOTONIC);
}
