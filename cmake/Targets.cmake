set(Z708_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional>
    <random> <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h>)

# z708_precompiled_header(<name> HEADERS <header>... LINK <library>...)
# The targets that follow in the calling folder use it.
function(z708_precompiled_header name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINK")
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    set(Z708_PCH ${name} PARENT_SCOPE)
endfunction()

z708_precompiled_header(z708_pch HEADERS ${Z708_COMMON_HEADERS} LINK fmt::fmt)

# Gives a target every source file below a folder, and the current precompiled header.
function(z708_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} REUSE_FROM ${Z708_PCH})
endfunction()

# z708_library(<name> <folder> [PUBLIC <library>...] [PRIVATE <library>...])
function(z708_library name folder)
    add_library(${name} STATIC)
    z708_sources(${name} ${folder})
    target_link_libraries(${name} ${ARGN})
endfunction()

# z708_program(<name> <folder> <library>...)
function(z708_program name folder)
    add_executable(${name})
    z708_sources(${name} ${folder})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
