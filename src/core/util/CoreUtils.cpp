/*
 * Converts between text and numbers, bytes, hexadecimal, UTF-8 and wide strings, and builds
 * enciphered and signed values for messages. The functions keep no state and build on one another:
 * number lists go through split and StringToInt, the ciphers' raw output through Base64 or
 * hexadecimal to become printable, and digests through PrintMD5. Lengths count bytes, not
 * characters. Only encrypt depends on something besides its arguments, the key in the settings.
 */
#include "core/util/CoreUtils.h"

#include "core/Settings.h"
#include "core/util/Ciphers.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <fstream>

namespace Z708::Core {
namespace {

// Plain ranges instead of the C library's character tests, so that the locale has no say.
bool isUnreserved(unsigned char c)
{
    const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return isLetter || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~';
}

/// The next line of a wrapped text. A character wider than the line gets a line of its own.
std::string_view firstLine(std::string_view text, std::size_t lineLength)
{
    // The limit grows until a whole character fits: with a length of 1, a three-byte character is
    // taken at limit 3. The text must not be empty, or the loop would not end.
    std::string_view line;
    for (std::size_t limit = lineLength; line.empty(); ++limit)
        line = text::cut(text, limit);
    return line;
}

} // namespace

std::vector<std::string> CoreUtils::split(std::string_view text, std::string_view delimiter, bool keepEmpty)
{
    // An empty delimiter would match at every start without moving on.
    if (delimiter.empty())
        return {std::string(text)};
    std::vector<std::string> pieces;
    // "<=" gives the text after a trailing delimiter its turn: "a,b," has an empty third piece. An
    // empty text likewise has one empty piece, dropped unless keepEmpty is set.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(delimiter, start), text.size());
        if (keepEmpty || end > start)
            pieces.emplace_back(text.substr(start, end - start));
        start = end + delimiter.size();
    }
    return pieces;
}

bool CoreUtils::replace(std::string& text, std::string_view what, std::string_view with)
{
    // An empty pattern would be found at 0 and insert text there, so it counts as not found.
    const std::size_t position = what.empty() ? std::string::npos : text.find(what);
    if (position == std::string::npos)
        return false;
    text.replace(position, what.size(), with);
    return true;
}

std::vector<int> CoreUtils::nonZeroNumbers(std::string_view list)
{
    std::vector<int> numbers;
    // A piece that is no number reads as 0 and is left out as well.
    for (const std::string& piece : split(list, ",", false))
        if (const int number = StringToInt(piece))
            numbers.push_back(number);
    return numbers;
}

int CoreUtils::StringToInt(std::string_view text)
{
    // Clamped while still 64 bits wide, since narrowing first would wrap: "3000000000" gives
    // 2147483647.
    return static_cast<int>(std::clamp<long long>(stringToInt64(text), INT_MIN, INT_MAX));
}

long long CoreUtils::stringToInt64(std::string_view text)
{
    // The copy supplies the terminating zero that a view lacks. Base 10 is fixed, so "010" is 10
    // and not octal.
    return std::strtoll(std::string(text).c_str(), nullptr, 10);
}

double CoreUtils::stringToDouble(std::string_view text)
{
    // The decimal point is that of the current C locale.
    return std::strtod(std::string(text).c_str(), nullptr);
}

std::vector<unsigned char> CoreUtils::intToBytes(int value, bool bigEndian)
{
    std::vector<unsigned char> bytes(4);
    // The shift takes the lowest byte first: 0x01020304 gives 4, 3, 2, 1, or 1, 2, 3, 4 with
    // bigEndian.
    for (int i = 0; i < 4; ++i)
        bytes[bigEndian ? 3 - i : i] = static_cast<unsigned char>(value >> (8 * i));
    return bytes;
}

std::string CoreUtils::to_ascii(std::string_view text, std::string_view separator)
{
    std::string codes;
    // Unsigned, or bytes from 128 up would come out negative where char is signed.
    for (const unsigned char byte : text) {
        if (!codes.empty())
            codes += separator;
        codes += std::to_string(byte);
    }
    return codes;
}

std::string CoreUtils::ascii_to_hex(std::string_view text)
{
    std::string digits;
    for (const unsigned char byte : text.substr(0, text.find('\0')))
        digits += fmt::format("{:02x}", byte);
    return digits;
}

std::optional<std::string> CoreUtils::hex_to_str(std::string_view digits)
{
    if (digits.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const char* pair = digits.data() + i;
        unsigned char byte = 0;
        // Both characters must be consumed: "4g" stops after the first. The unsigned type also
        // rules out a minus sign.
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2)
            return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

// Two digits are the minimum, not the maximum: 256 gives "%100". url_encode passes single bytes.
std::string CoreUtils::hex(unsigned value)
{
    return fmt::format("%{:02X}", value);
}

std::string CoreUtils::url_encode(std::string_view text)
{
    std::string encoded;
    // Goes byte by byte, so a character of several UTF-8 bytes becomes several escapes; a space
    // becomes "%20".
    for (const unsigned char byte : text) {
        if (isUnreserved(byte))
            encoded += static_cast<char>(byte);
        else
            encoded += hex(byte);
    }
    return encoded;
}

std::string CoreUtils::subString(bool wrap, int lineLength, int maxLength, std::string_view text)
{
    // The sign is tested before the cast, which would turn a negative limit into a huge one. The
    // dots come on top of the limit: "abcde" with a limit of 5 gives "abcde...".
    const bool fits = maxLength < 0 || text.size() < static_cast<std::size_t>(maxLength);
    std::string shortened = fits ? std::string(text) : std::string(text::cut(text, maxLength)) + "...";
    if (!wrap || lineLength < 1)
        return shortened;

    std::string wrapped;
    // The views point into shortened, which must stay unchanged during the loop. "abcdefg" at 3
    // gives "abc", "def" and "g", with no break after the last.
    for (std::string_view rest = shortened; !rest.empty();) {
        const std::string_view line = firstLine(rest, lineLength);
        rest.remove_prefix(line.size());
        wrapped += line;
        if (!rest.empty())
            wrapped += '\n';
    }
    return wrapped;
}

std::wstring CoreUtils::utf8toWStr(std::string_view text)
{
    // One wchar_t per code point, without surrogate pairs.
    const std::u32string codePoints = text::decodeUtf8(text);
    return {codePoints.begin(), codePoints.end()};
}

std::string CoreUtils::wstrToUtf8(std::wstring_view text)
{
    std::u32string codePoints(text.begin(), text.end());
    // Values beyond the last Unicode code point have no UTF-8 form, so they become "?" before
    // encoding.
    std::ranges::replace_if(
        codePoints, [](char32_t c) { return c > 0x10FFFF; }, U'?');
    return text::encodeUtf8(codePoints);
}

std::string CoreUtils::encodeVorn(std::string_view text, std::string_view key)
{
    return base64_encode(vault::swap::ARC4(std::string(text), key));
}

std::string CoreUtils::encrypt(std::string_view text)
{
    // Calculate overwrites its input, and the caller's text must stay as it is. Ciphering ends at
    // the first zero byte, as does the hexadecimal.
    std::string copy(text);
    return ascii_to_hex(CRC4().Calculate(copy.data(), Settings::getInstance()->getString("webValueKey").c_str()));
}

std::string CoreUtils::MD5String(std::string_view bytes)
{
    md5 context;
    context.Update(bytes);
    return PrintMD5(context.Finalize());
}

std::string CoreUtils::PrintMD5(const md5::Digest& digest)
{
    // The format applies to each byte of the joined digest; the two-digit width keeps the length
    // at 32.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::optional<std::string> CoreUtils::MD5File(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    md5 context;
    std::array<char, 1024> chunk;
    // The last, short read fails but still delivers bytes, so the count decides and not the
    // stream's state. An empty file gets the digest of no bytes.
    while (file.read(chunk.data(), chunk.size()).gcount() > 0)
        context.Update(std::string_view(chunk.data(), file.gcount()));
    return PrintMD5(context.Finalize());
}

std::string CoreUtils::signValues(std::string_view types, const std::vector<std::string>& values)
{
    std::string joined;
    std::size_t next = 0;
    // Values are taken in order and joined with nothing between them: "dxs" with 5 and "ab" signs
    // "5ab". Letters beyond the last value add nothing, and surplus values are ignored.
    for (const char type : types)
        if ((type == 'd' || type == 's' || type == 'c') && next < values.size())
            joined += values[next++];
    return MD5String(joined);
}

} // namespace Z708::Core
