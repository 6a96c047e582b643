#pragma once

#include "base/Text.h"
#include "core/util/Md5.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Z708::Core {

/// Text, number and digest functions that the whole client shares.
class CoreUtils {
public:
    /// An empty delimiter gives the whole text as the only piece.
    static std::vector<std::string> split(std::string_view text, std::string_view delimiter, bool keepEmpty);
    /// Replaces the first occurrence, and says whether there was one.
    static bool replace(std::string& text, std::string_view what, std::string_view with);
    /// The numbers of a list such as "1,0,,3" without its zeros: how rules travel.
    static std::vector<int> nonZeroNumbers(std::string_view list);

    /// The number at the start of the text, after any blanks; 0 when there is none, the nearest limit when too large.
    static int StringToInt(std::string_view text);
    static long long stringToInt64(std::string_view text);
    static double stringToDouble(std::string_view text);
    static std::string IntToString(long long value) { return std::to_string(value); }
    static std::string int64ToString(long long value) { return std::to_string(value); }
    static bool stringToBool(std::string_view text) { return text == "1" || text == "true"; }
    static bool intToBool(int value) { return value == 1; }
    static std::vector<unsigned char> intToBytes(int value, bool bigEndian);

    /// The bytes' codes, 0 to 255, in decimal: "Ab" gives "65,98".
    static std::string to_ascii(std::string_view text, std::string_view separator);
    /// Lower-case hexadecimal of the bytes before the first zero byte.
    static std::string ascii_to_hex(std::string_view text);
    /// Nothing for an odd length or a character that is no hexadecimal digit.
    static std::optional<std::string> hex_to_str(std::string_view digits);
    /// 10 gives "%0A".
    static std::string hex(unsigned value);
    static std::string url_encode(std::string_view text);

    /// `text::fill`, giving at most 4095 bytes, and nothing for a format of over 4096.
    template <class... Values>
    static std::string makeParams(std::string_view format, const Values&... values)
    {
        constexpr std::size_t kCapacity = 4096;
        return format.size() > kCapacity ? ""
                                         : std::string(text::cut(text::fill(format, values..., ""), kCapacity - 1));
    }

    /// Shortens a text of `maxLength` bytes or more (negative: no limit) and adds "..."; with `wrap`, breaks it into
    /// lines of at most `lineLength` bytes. Neither happens inside a character.
    static std::string subString(bool wrap, int lineLength, int maxLength, std::string_view text);

    static std::wstring utf8toWStr(std::string_view text);
    static std::string wstrToUtf8(std::wstring_view text);
    static void utf8toWStrs(std::wstring& out, std::string_view text) { out = utf8toWStr(text); }
    static void wstrToUtf8s(std::string& out, std::wstring_view text) { out = wstrToUtf8(text); }

    /// A frame's body: Base64 of RC4.
    static std::string encodeVorn(std::string_view text, std::string_view key);
    /// A web value: hexadecimal of CRC4 under the setting "webValueKey".
    static std::string encrypt(std::string_view text);

    /// Digests are 32 lower-case hexadecimal characters.
    static std::string MD5String(std::string_view bytes);
    static std::string MD5String(const char* data, int length) { return MD5String(std::string_view(data, length)); }
    static std::string PrintMD5(const md5::Digest& digest);
    static std::optional<std::string> MD5File(const std::string& path);

    /// The digest of the values joined. Each of the letters 'd', 's' and 'c' takes one; other letters take none.
    template <class... Values>
    static std::string makeSign(std::string_view types, const Values&... values)
    {
        return signValues(types, {fmt::to_string(values)...});
    }

private:
    static std::string signValues(std::string_view types, const std::vector<std::string>& values);
};

} // namespace Z708::Core
