/*
 * Wraps OpenSSL for Base64, digests, random secrets and password records, and works out RC4 by
 * itself. Digests, random bytes and key derivation pass through require, which throws on failure.
 * A password record is the salt, a colon and the derived key in hexadecimal, so a password is
 * checked by deriving the record again with the stored salt and comparing the two texts.
 */
#include "sandbox/support/Crypto.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <stdexcept>

namespace sandbox {
namespace {

// The record does not hold this count, so changing it makes every stored password record stop
// matching.
constexpr int kPasswordRounds = 50'000;

const unsigned char* bytesOf(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* writableBytesOf(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

void require(int result)
{
    if (result != 1)
        throw std::runtime_error("OpenSSL failed");
}

std::string passwordRecord(std::string_view password, std::string_view salt)
{
    std::array<unsigned char, 32> key{};
    require(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), bytesOf(salt),
                              static_cast<int>(salt.size()), kPasswordRounds, EVP_sha256(), key.size(), key.data()));
    return fmt::format("{}:{:02x}", salt, fmt::join(key, ""));
}

} // namespace

std::string toBase64(std::string_view bytes)
{
    // Four characters for every three bytes begun, and one for the zero byte that EVP_EncodeBlock
    // appends: 4 bytes need 8 + 1. The resize drops the extra one.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(writableBytesOf(text), bytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> fromBase64(std::string_view text)
{
    std::string bytes(text.size(), '\0');
    const int size = EVP_DecodeBlock(writableBytesOf(bytes), bytesOf(text), static_cast<int>(text.size()));
    // EVP_DecodeBlock counts padding as decoded zero bytes: "TQ==" gives 3, of which 2 are cut
    // off. Its failure value of -1 is below any padding and gives nothing.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (size < padding)
        return std::nullopt;
    bytes.resize(size - padding);
    // Encoding again turns away text that the decoder tolerates, such as blanks around it.
    return toBase64(bytes) == text ? std::optional(bytes) : std::nullopt;
}

// OpenSSL 3 keeps RC4 in a provider that is not loaded by default.
std::string rc4(std::string_view bytes, std::string_view key)
{
    unsigned char state[256];
    std::iota(std::begin(state), std::end(state), 0);
    for (std::size_t i = 0, j = 0; i < 256; ++i) {
        j = (j + state[i] + bytesOf(key)[i % key.size()]) % 256;
        std::swap(state[i], state[j]);
    }
    std::string result(bytes);
    std::size_t i = 0, j = 0;
    for (char& byte : result) {
        i = (i + 1) % 256;
        j = (j + state[i]) % 256;
        std::swap(state[i], state[j]);
        // The key stream depends on the key alone, and a second XOR undoes the first, so the same
        // call deciphers.
        byte = static_cast<char>(byte ^ state[(state[i] + state[j]) % 256]);
    }
    return result;
}

std::string md5Hex(std::string_view bytes)
{
    std::array<unsigned char, 16> digest{};
    require(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr));
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string newSecret()
{
    std::array<unsigned char, 16> bytes{};
    require(RAND_bytes(bytes.data(), bytes.size()));
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

bool sameSecret(std::string_view a, std::string_view b)
{
    // Two empty texts do not match. CRYPTO_memcmp takes equally long wherever the texts differ, so
    // its timing does not tell how much was right.
    return !a.empty() && a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string hashPassword(std::string_view password)
{
    return passwordRecord(password, newSecret());
}

bool passwordMatches(std::string_view password, std::string_view record)
{
    // A record without a colon serves whole as the salt; the new record is then longer and cannot
    // match.
    return sameSecret(passwordRecord(password, record.substr(0, record.find(':'))), record);
}

} // namespace sandbox
