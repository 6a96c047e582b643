/*
 * Checks the texts of account forms and formats birthdays and nicks, without keeping state between
 * calls. The checks return at the first rule that fails, so the order of the tests decides which
 * message is shown when several things are wrong. Birthday parts are handled as text, padded where
 * needed and parsed to numbers only for the range tests.
 */
#include "ui/wallet/account/AccountForms.h"

#include "base/Text.h"
#include "core/util/CoreUtils.h"

#include <algorithm>
#include <regex>

namespace accountforms {
namespace {

constexpr std::size_t kShortestNickname = 6;
// Counted in bytes, while kShownNickCharacters below counts decoded characters.
constexpr std::size_t kLongestShownNick = 10;
constexpr std::size_t kShownNickCharacters = 9;
/// The full-name box holds 20 characters, so a phone of "+84" and nine digits never fits the phone box's 11.
constexpr std::size_t kShortestPhone = 9;
constexpr std::size_t kLongestPhone = 11;

using Z708::Core::CoreUtils;

// Accepts digits and the underscore too. The bytes of an accented UTF-8 letter all fall outside
// these ranges, so such letters are refused.
bool isPlainLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// 2000 and 2024 are leap years, 1900 is not.
bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must already be within 1 to 12, as it indexes the array unchecked.
int daysIn(int month, int year)
{
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return kDays[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0);
}

} // namespace

// Pads but never cuts: "" gives "00", "7" gives "07" and "123" stays.
std::string twoDigits(std::string_view number)
{
    return number.size() < 2 ? std::string(2 - number.size(), '0') + std::string(number) : std::string(number);
}

// Only the day and month are padded; the year goes in as typed, and nothing is validated here.
std::string birthText(std::string_view day, std::string_view month, std::string_view year)
{
    return twoDigits(day) + twoDigits(month) + std::string(year) + "000000";
}

bool matchesPhonePattern(std::string_view phone)
{
    // Built once, on the first call. regex_match requires the whole text to fit, so spaces or
    // trailing characters fail.
    static const std::regex kPhone(R"((\+84|0)\d{9,10})");
    return std::regex_match(phone.begin(), phone.end(), kPhone);
}

std::optional<std::string> checkPersonalData(const PersonalData& data, int currentYear)
{
    if (data.fullName.empty())
        return "not_input_fullname";
    if (!std::ranges::all_of(data.fullName, [](char c) { return isPlainLetter(c) || c == ' '; }))
        return "not_input_display_vn";
    if (data.day.empty() || data.month.empty() || data.year.empty())
        return "not_input_birthday";
    const int day = CoreUtils::StringToInt(twoDigits(data.day));
    const int month = CoreUtils::StringToInt(twoDigits(data.month));
    const int year = CoreUtils::StringToInt(data.year);
    if (day < 1 || day > 31)
        return "error_date";
    // The current year itself is refused: with currentYear 2024, 2023 is the last one accepted.
    if (year >= currentYear)
        return "not_input_year_now";
    if (year < kFirstYear)
        return "error_year";
    // Runs before the month's range is tested, which is fine because daysIn gets the constant 2.
    // 30 February thus gives "error_date".
    if (month == 2 && day > daysIn(2, year))
        return "error_date";
    // Has to come before the next test, which passes the month to daysIn.
    if (month < 1 || month > 12)
        return "error_month";
    if (day > daysIn(month, year)) // the 31st of April, June, September or November
        return "error_date";
    if (data.phone.empty())
        return "not_input_phone";
    if (!matchesPhonePattern(data.phone))
        return "ERRROR_input_phone";
    return std::nullopt;
}

// An empty outcome means that the text passes. An empty box yields a fill and no message; for the
// year this is kFirstYear at the end of editing and the current year on the return.
BoxOutcome checkBirthdayBox(BirthdayBox box, std::string_view text, bool isReturn, int currentYear)
{
    const int value = CoreUtils::StringToInt(text);
    switch (box) {
    case BirthdayBox::Day:
        if (text.empty())
            return {.fill = "1"};
        return value >= 1 && value <= 31 ? BoxOutcome{} : BoxOutcome{.message = "error_date"};
    case BirthdayBox::Month:
        if (text.empty())
            return {.fill = "1"};
        return value >= 1 && value <= 12 ? BoxOutcome{} : BoxOutcome{.message = "error_month"};
    case BirthdayBox::Year: {
        if (text.empty())
            return {.fill = isReturn ? std::to_string(currentYear) : std::to_string(kFirstYear)};
        // Ending the edit still lets the current year through; the return, like the confirm, does not.
        const int last = isReturn ? currentYear - 1 : currentYear;
        // With currentYear 2024, the text "2024" passes at the end of editing but gives
        // "not_input_year_now" on the return; "1899" gives "error_year" both times.
        if (value >= kFirstYear && value <= last)
            return {};
        return {.message = value > last ? "not_input_year_now" : "error_year"};
    }
    }
    return {};
}

std::optional<std::string> checkPhone(std::string_view phone)
{
    if (phone.empty())
        return "not_input_phone";
    if (!matchesPhonePattern(phone))
        return "ERRROR_input_phone";
    // Narrower than the pattern: "+84" with nine digits matches it but is 12 characters long, so
    // it is refused here, though checkPersonalData accepts it.
    if (phone.size() < kShortestPhone || phone.size() > kLongestPhone)
        return "not_input_phone_9_12";
    return std::nullopt;
}

std::optional<std::string> checkNickname(std::string_view nickname)
{
    if (nickname.empty())
        return "not_input_username";
    if (!std::ranges::all_of(nickname, isPlainLetter))
        return "not_input_username_char";
    // Only one-byte characters get this far, so the byte count is the number of characters.
    if (nickname.size() < kShortestNickname)
        return "not_input_username_six";
    return std::nullopt;
}

std::string shortNick(std::string_view nick)
{
    if (nick.size() <= kLongestShownNick)
        return std::string(nick);
    // Decoded first so that the cut cannot split a multi-byte character. "abcdefghijk", 11 bytes,
    // becomes "abcdefghi...".
    const std::u32string characters = text::decodeUtf8(nick);
    return text::encodeUtf8(std::u32string_view(characters).substr(0, kShownNickCharacters)) + "...";
}

} // namespace accountforms
