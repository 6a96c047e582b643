/*
 * Runs the account form checks over tables of input, with no scene or server involved. Each check
 * returns an optional message key, and an empty optional means the input is accepted. The tables
 * write that as a null pointer, and both sides are turned into a plain word before comparing, so a
 * mismatch prints readably. The rows pin the limits, the order in which faults are reported and
 * the texts the form fills in or builds.
 */
#include "ui/wallet/account/AccountForms.h"

#include <gtest/gtest.h>

namespace {

using namespace accountforms;

// The current year is passed in rather than read from the clock, so the rows about 2026 and 2027
// keep their results whenever the tests run.
constexpr int kThisYear = 2026;

// A row with two faults shows which check comes first: day 32 with an empty phone gives the date
// message, so the phone is looked at last. The 29 February rows cover the leap year rule: 2000 and
// 1996 pass, 1900 and 1999 do not.
TEST(AccountForms, PersonalDataIsCheckedInOrder)
{
    const struct {
        PersonalData data;
        const char* expected; // null: it passes
    } cases[] = {
        {{"Nguyen An", "5", "3", "1990", "0912345678"}, nullptr},
        {{"", "5", "3", "1990", "0912345678"}, "not_input_fullname"},
        {{"Nguyễn An", "5", "3", "1990", "0912345678"}, "not_input_display_vn"},
        {{"An-Binh", "5", "3", "1990", "0912345678"}, "not_input_display_vn"},
        {{"Nguyen An", "", "3", "1990", "0912345678"}, "not_input_birthday"},
        {{"Nguyen An", "32", "3", "1990", ""}, "error_date"},
        {{"Nguyen An", "0", "3", "1990", ""}, "error_date"},
        {{"Nguyen An", "5", "3", "2026", ""}, "not_input_year_now"},
        {{"Nguyen An", "5", "3", "1899", ""}, "error_year"},
        {{"Nguyen An", "29", "2", "2000", "0912345678"}, nullptr},
        {{"Nguyen An", "29", "2", "1996", "0912345678"}, nullptr},
        {{"Nguyen An", "29", "2", "1900", "0912345678"}, "error_date"},
        {{"Nguyen An", "29", "2", "1999", "0912345678"}, "error_date"},
        {{"Nguyen An", "5", "13", "1990", ""}, "error_month"},
        {{"Nguyen An", "31", "4", "1990", "0912345678"}, "error_date"}, // April has 30 days
        {{"Nguyen An", "31", "11", "1990", "0912345678"}, "error_date"},
        {{"Nguyen An", "31", "12", "1990", "0912345678"}, nullptr},
        {{"Nguyen An", "5", "3", "1990", ""}, "not_input_phone"},
        {{"Nguyen An", "5", "3", "1990", "091234567"}, "ERRROR_input_phone"},
        {{"Nguyen An", "5", "3", "1990", "09123456789"}, nullptr},
        {{"Nguyen An", "x", "3", "1990", ""}, "error_date"}, // no number reads as 0
    };
    for (const auto& [data, expected] : cases) {
        // Only the first fault is returned. The phone rows here take 10 and 11 digits and refuse
        // 9.
        const auto message = checkPersonalData(data, kThisYear);
        EXPECT_EQ(message.value_or("passes"), expected ? expected : "passes")
            << data.fullName << " " << data.day << "/" << data.month << "/" << data.year << " " << data.phone;
    }
    // Day and month are padded to two digits, then come the year and six zeros: "5", "3", "1990"
    // gives 05, 03, 1990, 000000, which is 14 characters.
    EXPECT_EQ(birthText("5", "3", "1990"), "05031990000000");
    EXPECT_EQ(birthText("25", "12", "1990"), "25121990000000");
}

// A box is checked when editing ends and again on the return key, and the two can differ for the
// same text. An outcome carries a message, a text to fill in, or neither; no row expects both.
TEST(AccountForms, BirthdayBoxesAreCheckedAtBothEndsOfAnEdit)
{
    const struct {
        BirthdayBox box;
        const char* text;
        // False stands for the end of editing, true for the return key.
        bool isReturn;
        const char* message;
        const char* fill;
    } cases[] = {
        {BirthdayBox::Day, "", false, nullptr, "1"},
        {BirthdayBox::Day, "31", true, nullptr, nullptr},
        {BirthdayBox::Day, "32", false, "error_date", nullptr},
        {BirthdayBox::Month, "", true, nullptr, "1"},
        {BirthdayBox::Month, "13", true, "error_month", nullptr},
        // The current year passes the end of editing, and the return refuses it.
        {BirthdayBox::Year, "2026", false, nullptr, nullptr},
        {BirthdayBox::Year, "2026", true, "not_input_year_now", nullptr},
        {BirthdayBox::Year, "2027", false, "not_input_year_now", nullptr},
        {BirthdayBox::Year, "1899", true, "error_year", nullptr},
        // An empty year gets 1900 first and then, from the return, the current year.
        {BirthdayBox::Year, "", false, nullptr, "1900"},
        {BirthdayBox::Year, "", true, nullptr, "2026"},
    };
    for (const auto& [box, text, isReturn, message, fill] : cases) {
        const BoxOutcome outcome = checkBirthdayBox(box, text, isReturn, kThisYear);
        EXPECT_EQ(outcome.message.value_or("-"), message ? message : "-") << text << " " << isReturn;
        EXPECT_EQ(outcome.fill.value_or("-"), fill ? fill : "-") << text << " " << isReturn;
    }
}

// The phone's shape is tested before its length: "+84912345678" has an accepted prefix but 12
// characters, so it gets the length message, while "912345678" fails on its shape.
TEST(AccountForms, TheDisplayNameDialogChecksPhoneAndNickname)
{
    const struct {
        const char* phone;
        const char* expected;
    } phones[] = {
        {"0912345678", nullptr},
        {"09123456789", nullptr},
        {"+84912345678", "not_input_phone_9_12"}, // matches, but is too long
        {"+849123456789", "not_input_phone_9_12"},
        {"912345678", "ERRROR_input_phone"},
        {"0912 345678", "ERRROR_input_phone"},
        {"", "not_input_phone"},
    };
    for (const auto& [phone, expected] : phones)
        EXPECT_EQ(checkPhone(phone).value_or("passes"), expected ? expected : "passes") << phone;

    // Six characters are the shortest accepted: "an_999" passes and "an_99" does not. Blanks and
    // accented letters get the character message even when the name is long enough.
    const struct {
        const char* nickname;
        const char* expected;
    } nicknames[] = {
        {"an_999", nullptr},
        {"an_99", "not_input_username_six"},
        {"an 999", "not_input_username_char"},
        {"ânh_999", "not_input_username_char"},
        {"", "not_input_username"},
    };
    for (const auto& [nickname, expected] : nicknames)
        EXPECT_EQ(checkNickname(nickname).value_or("passes"), expected ? expected : "passes") << nickname;
}

TEST(AccountForms, LongNicksAreCutByCharacters)
{
    EXPECT_EQ(shortNick("abcdefghij"), "abcdefghij");
    EXPECT_EQ(shortNick("abcdefghijk"), "abcdefghi...");
    // Ten letters are still cut, so the limit is applied to bytes, while the part kept is nine
    // whole letters. Cutting by bytes could split an accented letter.
    EXPECT_EQ(shortNick("Đức Anh Tú"), "Đức Anh T..."); // 13 bytes, 10 letters
}

} // namespace
