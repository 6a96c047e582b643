/*
 * Small text and file helpers that keep no state between calls. Malformed numbers and escapes give
 * a plain result, while an unreadable file throws.
 */
#include "sandbox/support/Strings.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace sandbox {

std::vector<std::string> words(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    std::istringstream in{std::string(text)};
    for (std::string piece; std::getline(in, piece, separator);)
        if (!piece.empty())
            pieces.push_back(piece);
    return pieces;
}

int leadingNumber(std::string_view text)
{
    int number = 0;
    // The error result is unused: on no digits or overflow from_chars leaves number at 0, and
    // "12ab" gives 12. A leading space or plus sign also gives 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::string readFile(const std::filesystem::path& path)
{
    const std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream content;
    // Inserting an empty file sets a failure flag on content only, so the result is still "".
    content << file.rdbuf();
    return content.str();
}

} // namespace sandbox

namespace sandbox {

std::string percentDecoded(std::string_view text)
{
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && digit(text[i + 1]) >= 0 && digit(text[i + 2]) >= 0) {
            out += static_cast<char>(digit(text[i + 1]) * 16 + digit(text[i + 2]));
            // Skipping both digits means one pass of decoding: "%2541" gives "%41", not "A".
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace sandbox
