#pragma once

#include <SDL2/SDL_surface.h>

#include <memory>

namespace engine {

struct Image;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// A surface for reading the image's pixels in place.
Surface surfaceOver(const Image& image);

} // namespace engine
