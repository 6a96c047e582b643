#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vault::swap {

/// Standard RC4; the same call enciphers and deciphers. An empty key returns the text unchanged.
std::string ARC4(std::string text, std::string_view key);

} // namespace vault::swap

std::string base64_encode(const unsigned char* bytes, unsigned length);
std::string base64_encode(std::string_view bytes);
/// Stops at the first "=" or other character outside the alphabet.
std::string base64_decode(std::string_view text);

namespace Z708::Core {

/// The web service's variant of RC4. Its oddities (255 entries, a swap that can zero an entry) are what the server
/// does.
class CRC4 {
public:
    /// Enciphers zero-terminated data in place and returns it. An empty key changes nothing.
    char* Calculate(char* data, const char* key);

private:
    void exchange(unsigned i, unsigned j);

    std::array<unsigned char, 256> state_{};
};

} // namespace Z708::Core
