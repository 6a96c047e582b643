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
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::string readFile(const std::filesystem::path& path)
{
    const std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

} // namespace sandbox
