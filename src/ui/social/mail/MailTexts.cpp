/*
 * Turns the raw texts of a mail into what the mailbox shows: shortened titles and names, dates as
 * an age, a day or a written date, and a body whose overlong words are broken. The date functions
 * all go through readMailTime, and a date it cannot read is shown as it came. The current time is
 * passed in by the caller, usually from localNow, so the results depend on the arguments and the
 * chosen language.
 */
#include "ui/social/mail/MailTexts.h"

#include "base/Text.h"
#include "core/Z708LanguageManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace mailtext {
namespace {

constexpr std::size_t kDateLength = 12;
// These limits count bytes, not letters, so a text with multi-byte letters is cut after fewer of
// them.
constexpr std::size_t kTitleBytes = 30;
constexpr std::size_t kSenderBytes = 15;
/// A word this long would not fit the body's width, so it is broken into lines of `kLineBytes`.
constexpr std::size_t kLongWord = 46;
constexpr std::size_t kLineBytes = 45;
constexpr int kNoon = 12;
constexpr int kMinutesAnHour = 60;

// Expects digits only, which readMailTime checks beforehand. "407" goes 4, 40, 407.
int number(std::string_view digits)
{
    int value = 0;
    for (const char digit : digits)
        value = value * 10 + (digit - '0');
    return value;
}

bool isToday(const MailTime& time, const std::tm& now)
{
    // std::tm counts months from 0 and years from 1900, hence the two corrections.
    return time.day == now.tm_mday && time.month == now.tm_mon + 1 && time.year == now.tm_year + 1900;
}

} // namespace

// Reads day, month, year, hour and minute from fixed places: "050320241407" gives 5, 3, 2024, 14
// and 7. Anything after the twelfth character is ignored; a shorter text or a non-digit gives
// nullopt.
std::optional<MailTime> readMailTime(std::string_view text)
{
    if (text.size() < kDateLength)
        return std::nullopt;
    const std::string_view digits = text.substr(0, kDateLength);
    if (!std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return MailTime{.day = number(digits.substr(0, 2)),
                    .month = number(digits.substr(2, 2)),
                    .year = number(digits.substr(4, 4)),
                    .hour = number(digits.substr(8, 2)),
                    .minute = number(digits.substr(10, 2))};
}

std::string writtenDate(const MailTime& time)
{
    return fmt::format("{:02}/{:02}/{:04}, {:02}:{:02} {}", time.day, time.month, time.year, time.hour, time.minute,
                       time.hour >= kNoon ? "PM" : "AM");
}

std::string rowTitle(std::string_view text)
{
    std::string line(text);
    // Line breaks would spread the title over several lines of a row that has space for one.
    std::ranges::replace(line, '\n', ' ');
    std::ranges::replace(line, '\r', ' ');
    return text::shorten(line, kTitleBytes);
}

std::string senderName(std::string_view name)
{
    return text::shorten(name, kSenderBytes);
}

// The age is given just for mails of the same calendar day; one from ten minutes before midnight
// shows its written date soon after.
std::string rowTime(std::string_view date, const std::tm& now)
{
    const std::optional<MailTime> time = readMailTime(date);
    if (!time)
        return std::string(date);
    if (!isToday(*time, now))
        return writtenDate(*time);
    // A clock set back, or a mail dated ahead of this device, came just now.
    const int minutes = std::max(0, (now.tm_hour - time->hour) * kMinutesAnHour + now.tm_min - time->minute);
    if (minutes < kMinutesAnHour)
        return text::fill(tr("title_time_distance_minute"), minutes);
    return text::fill(tr("title_time_distance_hour"), minutes / kMinutesAnHour, minutes % kMinutesAnHour);
}

std::string detailDate(std::string_view date, const std::tm& now)
{
    const std::optional<MailTime> time = readMailTime(date);
    if (!time)
        return std::string(date);
    if (isToday(*time, now))
        return tr("day_now");
    if (time->year == now.tm_year + 1900 && time->month == now.tm_mon + 1 && time->day == now.tm_mday - 1)
        return tr("day_ago");
    return writtenDate(*time);
}

// Only a space ends a word, so a line break inside one counts towards its length. A word of 100
// single-byte letters becomes lines of 45, 45 and 10.
std::string bodyText(std::string_view text)
{
    std::string body;
    std::size_t start = 0;
    // The bound is inclusive, so an empty text still runs once and gives a single space. After the
    // last word, start is size + 1 and the loop ends.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        std::string_view word = text.substr(start, end - start);
        if (word.size() < kLongWord) {
            body.append(word).append(" ");
        } else {
            while (!word.empty()) {
                std::string_view piece = text::cut(word, kLineBytes);
                // Without a piece to remove, the word would never get shorter and the loop would
                // not end.
                if (piece.empty()) // a malformed letter longer than a line
                    piece = word.substr(0, std::min(word.size(), kLineBytes));
                body.append(piece).append("\n");
                word.remove_prefix(piece.size());
            }
            body.append(" ");
        }
        start = end + 1;
    }
    return body;
}

std::tm localNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's own struct, where localtime would use a shared one.
    localtime_r(&now, &local);
    return local;
}

} // namespace mailtext
