/*
 * Computes a digest piece by piece: Update collects bytes into a 64-byte block and Transform mixes
 * each full block into the state. Finalize pads the last block, adds the length and writes out the
 * state. The result does not depend on how the input is divided among calls to Update.
 */
#include "core/util/Md5.h"

#include <bit>
#include <cmath>

namespace {

constexpr int kSteps = 64;
constexpr int kRotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// Entry i is the whole part of 2^32 times |sin(i + 1)|, in radians; computed once, at first use.
const std::array<std::uint32_t, kSteps>& sines()
{
    static const auto table = [] {
        std::array<std::uint32_t, kSteps> values{};
        for (int i = 0; i < kSteps; ++i)
            values[i] = static_cast<std::uint32_t>(std::ldexp(std::abs(std::sin(i + 1.0)), 32));
        return values;
    }();
    return table;
}

} // namespace

void md5::Init()
{
    state_ = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    byteCount_ = 0;
}

void md5::Update(std::string_view bytes)
{
    for (const unsigned char byte : bytes) {
        // The running count is also the write position, modulo 64.
        block_[byteCount_++ % block_.size()] = byte;
        if (byteCount_ % block_.size() == 0)
            Transform();
    }
}

md5::Digest md5::Finalize()
{
    constexpr std::size_t kLengthOffset = 56;
    // Taken before the padding, which Update counts too.
    const std::uint64_t bitCount = byteCount_ * 8;
    Update("\x80");
    // After 60 bytes the marker makes 61, so the zeros fill this block and run on to position 56
    // of the next.
    while (byteCount_ % block_.size() != kLengthOffset)
        Update({"\0", 1});
    Encode(static_cast<std::uint32_t>(bitCount), &block_[kLengthOffset]);
    Encode(static_cast<std::uint32_t>(bitCount >> 32), &block_[kLengthOffset + 4]);
    // Called by hand, because the length went into the block without passing through Update.
    Transform();

    Digest digest;
    for (std::size_t i = 0; i < state_.size(); ++i)
        Encode(state_[i], &digest[4 * i]);
    return digest;
}

void md5::Transform()
{
    auto [a, b, c, d] = state_;
    for (int step = 0; step < kSteps; ++step) {
        const int round = step / 16;
        const std::uint32_t mixes[] = {(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
        // The order in which a round reads the block's words: step 17 reads 86 % 16, word 6.
        const int words[] = {step, 5 * step + 1, 3 * step + 5, 7 * step};
        const std::uint32_t sum = a + mixes[round] + sines()[step] + Decode(&block_[words[round] % 16 * 4]);
        // The order matters: each variable takes its neighbour's value before that is overwritten.
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kRotations[round][step % 4]);
    }
    state_ = {state_[0] + a, state_[1] + b, state_[2] + c, state_[3] + d};
}

void md5::Encode(std::uint32_t word, unsigned char* bytes)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<unsigned char>(word >> (8 * i));
}

std::uint32_t md5::Decode(const unsigned char* bytes)
{
    // The top byte is widened first, since shifting 0x80 or more by 24 would overflow an int.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}
