/*
 * Fills patterns, cuts and converts text, mostly at the level of UTF-8 bytes. Both fill functions
 * run the same left-to-right scan and differ in one flag, which decides whether "%s" alone is
 * special. The cutting functions find letter borders from the continuation bytes and do not check
 * that the text is valid, whereas the decoder checks each sequence and puts U+FFFD in place of
 * what it rejects. Nothing here keeps state between calls.
 */
#include "base/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

bool isScalar(char32_t c)
{
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

/// The length of the placeholder that `rest` starts with, or 0.
std::size_t placeholderLength(std::string_view rest, bool textOnly)
{
    if (textOnly || !rest.starts_with('%'))
        return rest.starts_with("%s") ? 2 : 0;
    // The search starts at 1 to step over the per-cent sign. In "%5.2f km" it skips "5.2", stops
    // at the "f" at index 4 and gives 5. In "%%" it stops at the second sign, which is no
    // conversion letter, and gives 0.
    const std::size_t end = rest.find_first_not_of("l.0123456789", 1);
    return end != rest.npos && std::string_view("sdiuf").find(rest[end]) != rest.npos ? end + 1 : 0;
}

std::string fillPlaceholders(std::string_view pattern, std::span<const std::string> values, bool textOnly)
{
    std::string result;
    std::size_t next = 0;
    while (!pattern.empty()) {
        if (const std::size_t length = placeholderLength(pattern, textOnly)) {
            // A value is added to the result and not scanned again, so a "%s" inside a value stays
            // as text.
            if (next < values.size())
                result += values[next++];
            pattern.remove_prefix(length);
        } else {
            result += pattern.front();
            pattern.remove_prefix(!textOnly && pattern.starts_with("%%") ? 2 : 1);
        }
    }
    return result;
}

} // namespace

std::string fillAll(std::string_view pattern, std::span<const std::string> values)
{
    return fillPlaceholders(pattern, values, false);
}

std::string fillTemplate(std::string_view pattern, std::span<const std::string> values)
{
    return fillPlaceholders(pattern, values, true);
}

std::string_view cut(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    // `text[maxBytes]` is the first byte left out, and it exists because the text is longer than
    // that. If it continues a letter, the cut would split that letter, so the cut moves back to
    // the letter's first byte.
    while (maxBytes > 0 && isContinuation(text[maxBytes]))
        --maxBytes;
    return text.substr(0, maxBytes);
}

std::string shorten(std::string_view text, std::size_t maxBytes)
{
    return text.size() > maxBytes ? std::string(cut(text, maxBytes)) + "..." : std::string(text);
}

std::string firstLetters(std::string_view text, std::size_t count)
{
    std::size_t end = 0;
    for (std::size_t letters = 0; end < text.size(); ++end) {
        // The count goes up only at a byte that starts a letter, and the loop ends at the start of
        // the first unwanted one. For "éa" and a count of 1 it stops at index 2, so both bytes of
        // "é" are kept.
        if (!isContinuation(text[end]) && letters++ == count)
            break;
    }
    return std::string(text.substr(0, end));
}

std::string escapeHtml(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '<': result += "&lt;"; break;
        case '>': result += "&gt;"; break;
        case '&': result += "&amp;"; break;
        case '"': result += "&quot;"; break;
        default: result += c;
        }
    }
    return result;
}

std::string groupDigits(long long value, char separator)
{
    std::string result = std::to_string(value);
    const std::size_t firstDigit = value < 0 ? 1 : 0;
    // Working from the right keeps the positions still to come valid as the text grows. The bound
    // leaves no separator in front of the first digit: "-123456" becomes "-123.456" and stops
    // there.
    for (std::size_t end = result.size(); end > firstDigit + 3; end -= 3)
        result.insert(end - 3, 1, separator);
    return result;
}

long long toInt64(double value)
{
    constexpr double kLimit = 0x1p63;
    // 2^63 is one more than the largest `long long`, and casting a double outside the range is
    // undefined, so both ends are clamped before the cast.
    if (value >= kLimit)
        return std::numeric_limits<long long>::max();
    return std::isnan(value) ? 0 : static_cast<long long>(std::max(value, -kLimit));
}

std::u32string decodeUtf8(std::string_view text)
{
    // The smallest code point that needs each number of following bytes. It rejects overlong
    // forms: C0 80 decodes to 0, which is below 0x80, and becomes U+FFFD.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    std::u32string result;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        if (lead < 0xC0 || lead > 0xF7) {
            result += lead < 0x80 ? lead : kReplacement;
            continue;
        }
        const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
        char32_t c = lead & (0x3F >> following);
        int missing = following;
        // A byte that does not continue the letter is left for the next round: E2 82 41 gives
        // U+FFFD and then "A".
        for (; missing > 0 && i < text.size() && isContinuation(text[i]); --missing)
            c = c << 6 | (text[i++] & 0x3F);
        result += missing == 0 && c >= kSmallest[following] && isScalar(c) ? c : kReplacement;
    }
    return result;
}

std::string encodeUtf8(std::u32string_view text)
{
    constexpr unsigned kLead[] = {0, 0xC0, 0xE0, 0xF0};
    std::string result;
    for (const char32_t given : text) {
        const char32_t c = isScalar(given) ? given : kReplacement;
        const int following = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
        result += static_cast<char>(kLead[following] | c >> (6 * following));
        for (int i = following - 1; i >= 0; --i)
            result += static_cast<char>(0x80 | (c >> (6 * i) & 0x3F));
    }
    return result;
}

} // namespace text
