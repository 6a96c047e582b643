#pragma once

#include <array>
#include <cstdint>
#include <string_view>

/// The MD5 digest of RFC 1321, with which web requests are signed.
class md5 {
public:
    using Digest = std::array<unsigned char, 16>;

    md5() { Init(); }

    void Init();
    void Update(std::string_view bytes);
    /// Ends the digest; `Init` starts another.
    Digest Finalize();

private:
    void Transform();
    static void Encode(std::uint32_t word, unsigned char* bytes);
    static std::uint32_t Decode(const unsigned char* bytes);

    std::array<std::uint32_t, 4> state_{};
    std::array<unsigned char, 64> block_{};
    std::uint64_t byteCount_ = 0;
};
