// Preloaded into an unchanged SDL program: once its first frame is drawn, prints the processor time that the main
// thread has spent and the reading of the monotonic clock, both in seconds, and ends the program.

#include "FinishDrawing.h"

#include <SDL2/SDL_render.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>

void SDL_RenderPresent(SDL_Renderer* renderer)
{
    reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
    finishDrawing();
    const auto now = std::chrono::steady_clock::now();
    timespec processor{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &processor);
    std::printf("%f %f\n", static_cast<double>(processor.tv_sec) + static_cast<double>(processor.tv_nsec) * 1e-9,
                std::chrono::duration<double>(now.time_since_epoch()).count());
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}
