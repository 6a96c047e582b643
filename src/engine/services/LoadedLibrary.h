#pragma once

#include <SDL2/SDL_loadso.h>

namespace engine {

/// A library that the program does not link, loaded once it is needed, so that launching does not wait for it. It is
/// never unloaded: such libraries keep caches in their globals, which would look like leaks once let go.
class LoadedLibrary {
public:
    explicit LoadedLibrary(const char* file) : handle_(SDL_LoadObject(file)) {}

    explicit operator bool() const { return handle_ != nullptr; }

    /// False, as the library is then of no use, when it lacks that function.
    template <class Function>
    bool resolve(Function& function, const char* name)
    {
        function = handle_ ? reinterpret_cast<Function>(SDL_LoadFunction(handle_, name)) : nullptr;
        if (!function)
            handle_ = nullptr;
        return function != nullptr;
    }

private:
    void* handle_;
};

} // namespace engine
