#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sandbox {

/// The pieces between separators, without the empty ones.
std::vector<std::string> words(std::string_view text, char separator);
/// The number at the start of the text, or 0.
int leadingNumber(std::string_view text);
/// "%41+" gives "A+": only "%" and two hexadecimal digits stand for a byte.
std::string percentDecoded(std::string_view text);
/// Throws when the file cannot be read.
std::string readFile(const std::filesystem::path& path);

} // namespace sandbox
