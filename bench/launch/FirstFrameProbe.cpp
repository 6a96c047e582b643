// Preloaded into an unchanged SDL program: once its first frame is drawn, prints the reading of the monotonic clock in
// seconds and ends the program.

#include "FinishDrawing.h"

#include <SDL2/SDL_render.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

void SDL_RenderPresent(SDL_Renderer* renderer)
{
    reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
    finishDrawing();
    std::printf("%f\n", std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}
