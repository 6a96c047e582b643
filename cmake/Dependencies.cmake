# Everything here comes from the Debian packages of packages.txt.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Boost 1.74 REQUIRED)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
# Loaded at run time, on the first request or after the first frame; only its header is used here.
find_package(CURL REQUIRED)
find_package(GIF REQUIRED)
find_package(JPEG REQUIRED)
find_package(PNG REQUIRED)
find_package(litehtml REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
pkg_check_modules(RapidJSON REQUIRED RapidJSON)
# Only the libraries are used (headers are <SDL2/...>): its compile flags would void the precompiled header.
pkg_check_modules(SDL REQUIRED sdl2 SDL2_ttf)
# Loaded at run time for the rare kinds of picture that the program does not decode itself; tests write such files.
pkg_check_modules(SDL_IMAGE REQUIRED SDL2_image)
# The mixer is loaded at run time, after the first frame; only its header is used here.
pkg_check_modules(SDL_MIXER REQUIRED SDL2_mixer)
