/*
 * Prepares names for searching and reads amounts with dots in them. Folding and lowering both
 * decode UTF-8, map one character at a time through the same table of letter families, and encode
 * the result. A search folds both the name and the wanted text before comparing them, so the two
 * must go through the same mapping.
 */
#include "sandbox/support/SearchValues.h"

#include "base/Text.h"

#include <charconv>

namespace sandbox {
namespace {

/// Each base letter with the marked forms that fold into it: the lower case ones, then the same in upper case.
struct Family {
    char base;
    std::u32string_view marked;
};
// Each upper-case half must keep the order of its lower-case half, and each letter must be a
// single code point, because loweredCharacter finds the partner by position.
constexpr Family kFamilies[] = {
    {'a', U"àáảãạăằắẳẵặâầấẩẫậÀÁẢÃẠĂẰẮẲẴẶÂẦẤẨẪẬ"},
    {'d', U"đĐ"},
    {'e', U"èéẻẽẹêềếểễệÈÉẺẼẸÊỀẾỂỄỆ"},
    {'i', U"ìíỉĩịÌÍỈĨỊ"},
    {'o', U"òóỏõọôồốổỗộơờớởỡợÒÓỎÕỌÔỒỐỔỖỘƠỜỚỞỠỢ"},
    {'u', U"ùúủũụưừứửữựÙÚỦŨỤƯỪỨỬỮỰ"},
    {'y', U"ỳýỷỹỵỲÝỶỸỴ"},
};

char32_t foldedCharacter(char32_t c)
{
    if (c >= U'A' && c <= U'Z')
        return c - U'A' + U'a';
    // Other ASCII characters have no marks, so the table need not be searched.
    if (c < 0x80)
        return c;
    for (const Family& family : kFamilies)
        if (family.marked.find(c) != std::u32string_view::npos)
            return static_cast<char32_t>(family.base);
    return c;
}

char32_t loweredCharacter(char32_t c)
{
    if (c >= U'A' && c <= U'Z')
        return c - U'A' + U'a';
    for (const Family& family : kFamilies)
        if (const std::size_t at = family.marked.find(c); at != std::u32string_view::npos) {
            // In "đĐ" the half is 1, so Đ at 1 becomes the character at 0, which is đ.
            const std::size_t half = family.marked.size() / 2;
            return at < half ? c : family.marked[at - half];
        }
    return c;
}

std::string mapped(std::string_view text, char32_t (*map)(char32_t))
{
    std::u32string characters = text::decodeUtf8(text);
    for (char32_t& c : characters)
        c = map(c);
    return text::encodeUtf8(characters);
}

} // namespace

std::string lowered(std::string_view text)
{
    return mapped(text, loweredCharacter);
}

std::string folded(std::string_view text)
{
    return mapped(text, foldedCharacter);
}

bool answersSearch(std::string_view name, std::string_view search)
{
    const std::string wanted = folded(search);
    const std::string holder = folded(name);
    // Counts characters rather than bytes, since one letter outside ASCII takes several bytes.
    if (text::decodeUtf8(wanted).size() == 1)
        return holder.starts_with(wanted);
    // An empty search ends here too and is found in every name.
    return holder.find(wanted) != std::string::npos;
}

std::optional<long long> groupedNumber(std::string_view text)
{
    const bool negative = text.starts_with('-');
    if (negative)
        text.remove_prefix(1);
    std::string digits;
    // Either no dot at all, or a dot before every group of three from the right.
    const bool grouped = text.find('.') != std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Counts this character too, so a dot in its right place has 4, 8, 12 and so on: in
        // "1.250" it has 4.
        const std::size_t fromRight = text.size() - i;
        if (c == '.') {
            // The test for the first place refuses ".250", whose dot would otherwise pass.
            if (!grouped || fromRight % 4 != 0 || i == 0)
                return std::nullopt;
            continue;
        }
        // A digit where a dot belongs is refused as well, as is the first one of "1250.000", with
        // 8 from the right.
        if (c < '0' || c > '9' || (grouped && fromRight % 4 == 0))
            return std::nullopt;
        digits += c;
    }
    long long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Refuses an empty text or a lone "-", which leave no digits, and a number too large for 64
    // bits.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return negative ? -value : value;
}

} // namespace sandbox
