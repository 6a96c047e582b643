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
pkg_check_modules(SDL REQUIRED sdl2)
# The text library is loaded with the first font; only its header is used here.
pkg_check_modules(SDL_TTF REQUIRED SDL2_ttf)
# Loaded at run time for the rare kinds of picture that the program does not decode itself; tests write such files.
pkg_check_modules(SDL_IMAGE REQUIRED SDL2_image)
# The mixer is loaded at run time, after the first frame; only its header is used here.
pkg_check_modules(SDL_MIXER REQUIRED SDL2_mixer)

# Linked into the program rather than loaded beside it. Every library that the program loads at its start is searched
# for each symbol of every library loaded after it, and the graphics driver that opening the window loads has tens of
# thousands of them. A shared library (the Android host) links the shared ones, as the archives are not
# position-independent.
# z708_linked_in(<name> <archive> <shared library> [<library it needs>...])
function(z708_linked_in name archive shared)
    find_library(Z708_${name}_ARCHIVE NAMES ${archive} REQUIRED NO_CACHE)
    add_library(z708::${name} INTERFACE IMPORTED)
    set(in_shared_library "$<STREQUAL:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY>")
    target_link_libraries(z708::${name} INTERFACE "$<IF:${in_shared_library},${shared},${Z708_${name}_ARCHIVE}>" ${ARGN})
endfunction()
find_package(ZLIB REQUIRED)
z708_linked_in(zlib libz.a ZLIB::ZLIB)
z708_linked_in(png libpng16.a PNG::PNG z708::zlib m)
z708_linked_in(jpeg libjpeg.a JPEG::JPEG)
z708_linked_in(gif libgif.a GIF::GIF)
z708_linked_in(pugixml libpugixml.a pugixml::shared)
z708_linked_in(gumbo libgumbo.a gumbo)
z708_linked_in(litehtml liblitehtml.a litehtml z708::gumbo)
