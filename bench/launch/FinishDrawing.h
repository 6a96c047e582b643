#pragma once

#include <SDL2/SDL_video.h>

/// Returns when OpenGL has drawn all that it was given. Offscreen, presenting a frame does not wait for that.
inline void finishDrawing()
{
    reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();
}
