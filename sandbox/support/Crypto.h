#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

std::string toBase64(std::string_view bytes);
/// Nothing unless the whole text is padded standard Base64.
std::optional<std::string> fromBase64(std::string_view text);

/// Enciphers and deciphers. The key must not be empty.
std::string rc4(std::string_view bytes, std::string_view key);
std::string md5Hex(std::string_view bytes);

/// 32 hexadecimal digits that do not depend on the sandbox's seed.
std::string newSecret();
bool sameSecret(std::string_view a, std::string_view b);

/// A salted PBKDF2 record.
std::string hashPassword(std::string_view password);
bool passwordMatches(std::string_view password, std::string_view record);

} // namespace sandbox
