#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The checks of the player's own forms, as plain functions of the typed texts. A check gives the language key of the
/// message to show, or nothing when the text passes.
namespace accountforms {

constexpr int kFirstYear = 1900;

/// The personal data of the information tab, as typed.
struct PersonalData {
    std::string fullName, day, month, year, phone;
};

/// In the order in which the confirm button checks them. `currentYear` is read from the clock.
std::optional<std::string> checkPersonalData(const PersonalData& data, int currentYear);
/// "05", "03", "1990" give "05031990000000", the form in which the server takes a birthday.
std::string birthText(std::string_view day, std::string_view month, std::string_view year);
/// Left-padded with "0" to two characters.
std::string twoDigits(std::string_view number);

/// What ending an edit of a birthday box leads to: a message, or a text put in the box a moment later.
struct BoxOutcome {
    std::optional<std::string> message;
    std::optional<std::string> fill;
};
enum class BirthdayBox { Day, Month, Year };
/// The engine reports the end of an edit twice: first as the end of editing, then as the return key.
BoxOutcome checkBirthdayBox(BirthdayBox box, std::string_view text, bool isReturn, int currentYear);

/// A phone number of "0" and nine or ten digits, or "+84" and as many.
bool matchesPhonePattern(std::string_view phone);
/// The display-name dialog's phone check; nothing for a phone that passes.
std::optional<std::string> checkPhone(std::string_view phone);
/// The display-name dialog's nickname check.
std::optional<std::string> checkNickname(std::string_view nickname);

/// A nick longer than ten bytes keeps its first nine characters, followed by "...".
std::string shortNick(std::string_view nick);

} // namespace accountforms
