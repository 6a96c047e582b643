#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

/// How the mailbox writes a mail's title, sender, age, date and body.
namespace mailtext {

/// A moment as the web service writes it, "DDMMYYYYHHMM" in local time.
struct MailTime {
    int day = 0, month = 0, year = 0, hour = 0, minute = 0;
};

/// Empty for a text shorter than 12 characters or with anything but digits in them.
std::optional<MailTime> readMailTime(std::string_view text);
/// "05/03/2016, 15:30 PM": the hour keeps its 24-hour value, and from noon on it is "PM".
std::string writtenDate(const MailTime& time);

/// A row's title: on one line, and cut to 30 bytes with "..." after.
std::string rowTitle(std::string_view text);
/// The sender of an opened mail, cut to 15 bytes with "..." after.
std::string senderName(std::string_view name);
/// A row's time: today's mail tells how long ago it came, in minutes or in hours and minutes; any other is dated.
/// An unreadable date is shown as it stands.
std::string rowTime(std::string_view date, const std::tm& now);
/// The date of an opened mail: today, yesterday in the same month, or dated.
std::string detailDate(std::string_view date, const std::tm& now);
/// The body, each word of 46 bytes or more broken into lines of 45.
std::string bodyText(std::string_view text);

/// The local time now.
std::tm localNow();

} // namespace mailtext
