#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// One line of a fuzzer's input: a word that says what arrives, a blank, and a body that is usually JSON.
struct Step {
    std::string head;
    std::string body;
};
using Script = std::vector<Step>;

inline std::string_view asText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

/// Any bytes are a script.
Script readScript(const std::uint8_t* data, std::size_t size);
std::string writeScript(const Script& script);
