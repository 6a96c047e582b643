#pragma once

#include <SDL2/SDL_blendmode.h>

namespace engine {

/// Adds the two products. Alpha is treated like a colour, since it is multiplied into them.
inline SDL_BlendMode blendMode(SDL_BlendFactor source, SDL_BlendFactor target)
{
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target, SDL_BLENDOPERATION_ADD);
}

} // namespace engine
