// What any program pays for a window of the client's kind and size: the yardstick for its launch and its memory.

#include <SDL2/SDL.h>

#include <cstdlib>

int main()
{
    constexpr int kWidth = 1280, kHeight = 720;
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) {
        SDL_Log("No window: %s", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_Quit();
    return EXIT_SUCCESS;
}
