#pragma once

#include "base/Log.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_loadso.h>

#include <string_view>
#include <type_traits>
#include <utility>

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

/// The functions that the program takes from a loaded library, as a table whose members are resolved by name where
/// they are declared:
///
///     struct MixerLibrary : LibraryFunctions {
///         MixerLibrary() : LibraryFunctions("libSDL2_mixer-2.0.so.0", "No sound") {}
///         decltype(&Mix_OpenAudio) openAudio = function("Mix_OpenAudio");
///     };
///
/// The table is true when the library had every one of them. The first that is missing, and those declared after it,
/// are null, and the library's error is logged once, after what the program goes without.
class LibraryFunctions {
public:
    explicit operator bool() const { return !givenUp_; }

protected:
    LibraryFunctions(const char* file, std::string_view without) : library_(file), without_(without) {}

    /// Becomes a pointer to the function type of the member it initialises.
    class Function {
    public:
        template <class Pointer>
        requires std::is_function_v<std::remove_pointer_t<Pointer>>
        operator Pointer() const // implicit: the declaration of the member names the type
        {
            return reinterpret_cast<Pointer>(address_);
        }

    private:
        friend LibraryFunctions;
        explicit Function(void* address) : address_(address) {}

        void* address_;
    };

    Function function(const char* name)
    {
        void* address = nullptr;
        if (!library_.resolve(address, name))
            giveUp();
        return Function(address);
    }

    /// Leaves the table of no use, as when the library does not start.
    void giveUp()
    {
        if (!std::exchange(givenUp_, true))
            logs::error("{}: {}", without_, SDL_GetError());
    }

private:
    LoadedLibrary library_;
    std::string_view without_;
    bool givenUp_ = false;
};

} // namespace engine
