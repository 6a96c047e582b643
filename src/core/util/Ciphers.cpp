/*
 * Applies two XOR stream ciphers and converts bytes to Base64 and back. ARC4 takes and returns a
 * string of any bytes and builds its table afresh inside the call. CRC4 works in place on
 * zero-terminated data and keeps its table in the object, but refills it in every call that has a
 * key, so nothing carries over from one text to the next. The Base64 functions share one alphabet,
 * from which the decoder's table is derived.
 */
#include "core/util/Ciphers.h"

#include <cstdint>
#include <cstring>
#include <numeric>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// The value of each Base64 character; -1 for any other byte.
constexpr auto kSextets = [] {
    // Has an entry for each of the 256 byte values, so the decoder needs no range check.
    std::array<int, 256> table{};
    table.fill(-1);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    return table;
}();

} // namespace

std::string vault::swap::ARC4(std::string text, std::string_view key)
{
    if (key.empty())
        return text;
    std::array<std::uint8_t, 256> state;
    std::iota(state.begin(), state.end(), 0);
    std::uint8_t j = 0;
    std::size_t keyIndex = 0;
    for (std::uint8_t& entry : state) {
        // The 8-bit type wraps the sum at 256, so j is a valid index whatever the key holds: 250 +
        // 10 gives 4.
        j += entry + static_cast<std::uint8_t>(key[keyIndex]);
        std::swap(entry, state[j]);
        if (++keyIndex == key.size())
            keyIndex = 0;
    }

    std::uint8_t i = 0;
    j = 0;
    for (char& byte : text) {
        j += state[++i];
        std::swap(state[i], state[j]);
        // The sum of two entries is an int; the cast brings it back into the table: 200 + 100
        // gives 44.
        byte = static_cast<char>(byte ^ state[static_cast<std::uint8_t>(state[i] + state[j])]);
    }
    return text;
}

std::string base64_encode(const unsigned char* bytes, unsigned length)
{
    return base64_encode(std::string_view(reinterpret_cast<const char*>(bytes), length));
}

std::string base64_encode(std::string_view bytes)
{
    // A started group of three bytes takes four characters: 4 bytes give 8.
    const std::size_t paddedSize = (bytes.size() + 2) / 3 * 4;
    std::string text;
    text.reserve(paddedSize);
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6)
            text += kAlphabet[bits >> (bitCount - 6) & 0x3F];
    }
    // One or two bytes over leave 2 or 4 bits, filled up with zeros on the right: "A" (65) gives
    // 16 and 16, so "QQ==" once padded.
    if (bitCount > 0)
        text += kAlphabet[bits << (6 - bitCount) & 0x3F];
    text.resize(paddedSize, '=');
    return text;
}

std::string base64_decode(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size() * 3 / 4);
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const unsigned char character : text) {
        const int sextet = kSextets[character];
        if (sextet < 0)
            break;
        bits = bits << 6 | sextet;
        bitCount += 6;
        if (bitCount >= 8) {
            // What remains waits for the next character; fewer than 8 bits at the end are the
            // encoder's filling and are dropped.
            bitCount -= 8;
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    return bytes;
}

namespace Z708::Core {

char* CRC4::Calculate(char* data, const char* key)
{
    // Also the modulus, which keeps every index within 0 to 254.
    constexpr unsigned kEntries = 255;
    const std::size_t keyLength = std::strlen(key);
    if (keyLength == 0)
        return data;

    std::iota(state_.begin(), state_.begin() + kEntries, 0);
    for (unsigned i = 0, j = 0; i < kEntries; ++i) {
        j = (j + state_[i] + static_cast<unsigned char>(key[i % keyLength])) % kEntries;
        exchange(i, j);
    }

    unsigned i = 0;
    unsigned j = 0;
    const std::size_t length = std::strlen(data);
    for (std::size_t position = 0; position < length; ++position) {
        i = (i + 1) % kEntries;
        j = (j + state_[i]) % kEntries;
        exchange(i, j);
        const unsigned char mask = state_[(state_[i] + state_[j]) % kEntries];
        const auto byte = static_cast<unsigned char>(data[position]);
        if (byte >= 0x80 || byte != mask) // an ASCII character never becomes the terminator
            data[position] = static_cast<char>(byte ^ mask);
    }
    return data;
}

// Not std::swap: exchanging an entry with itself must leave 0.
void CRC4::exchange(unsigned i, unsigned j)
{
    // For 5 and 9 the steps give 12, then 5, then 9. With i equal to j the first step already
    // gives 0.
    state_[i] ^= state_[j];
    state_[j] ^= state_[i];
    state_[i] ^= state_[j];
}

} // namespace Z708::Core
