#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace text {

/// Each placeholder ("%s", "%d", "%i", "%u", "%f", with any "l" or precision) takes the next value, or nothing when
/// the values have run out. "%%" is a per-cent sign; all else is copied. Safe for a pattern that came from outside.
std::string fillAll(std::string_view pattern, std::span<const std::string> values);
/// The same for a request template, in which only "%s" is special: "%20" and "%d0" stay as they are.
std::string fillTemplate(std::string_view pattern, std::span<const std::string> values);

/// `fillAll` for texts and integers given one by one.
template <class... Values>
std::string fill(std::string_view pattern, const Values&... values)
{
    const auto toText = []<class T>(const T& value) {
        if constexpr (std::is_integral_v<T>)
            return std::to_string(value);
        else
            return std::string(value);
    };
    const std::string texts[] = {toText(values)...};
    return fillAll(pattern, texts);
}

/// The longest start of `text` that has at most `maxBytes` bytes and does not end inside a character.
std::string_view cut(std::string_view text, std::size_t maxBytes);
/// A text of more than `maxBytes` bytes cut there, backed off to a whole letter, with "..." after it. A shorter text
/// stays as it is.
std::string shorten(std::string_view text, std::size_t maxBytes);
/// The first `count` letters of `text`, and all of it when it has no more.
std::string firstLetters(std::string_view text, std::size_t count);

/// 1234567 with '.' gives "1.234.567".
std::string groupDigits(long long value, char separator);

/// `text` as text of an HTML page: "<", ">", "&" and '"' become entities.
std::string escapeHtml(std::string_view text);

/// Drops the fraction. Amounts beyond 64 bits give the nearest limit, and NaN gives 0.
long long toInt64(double value);

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

} // namespace text
