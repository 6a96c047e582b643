#pragma once

#include <cstdint>
#include <string_view>

// Numbers in the header of a file that may be cut short: bytes past the end read as 0.

namespace engine {

inline std::uint32_t byteAt(std::string_view bytes, std::size_t offset)
{
    return offset < bytes.size() ? static_cast<std::uint8_t>(bytes[offset]) : 0;
}

inline std::uint32_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t count)
{
    return count == 0 ? 0 : bigEndian(bytes, offset, count - 1) << 8 | byteAt(bytes, offset + count - 1);
}

inline std::uint32_t littleEndian(std::string_view bytes, std::size_t offset, std::size_t count)
{
    return count == 0 ? 0 : littleEndian(bytes, offset + 1, count - 1) << 8 | byteAt(bytes, offset);
}

} // namespace engine
