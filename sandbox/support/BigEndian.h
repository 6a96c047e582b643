/*
 * Packs a number into four bytes, the highest first: 258 gives 0, 0, 1, 2.
 */
#pragma once

#include <cstdint>
#include <string>

namespace sandbox {

inline std::string bigEndian32(std::uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

} // namespace sandbox
