/*
 * Checks the text helpers for filling patterns, cutting and shortening UTF-8, escaping and
 * grouping digits, mostly with Vietnamese letters that take several bytes.
 */
#include "base/Text.h"

#include <gtest/gtest.h>

TEST(Text, FillsPlaceholdersWithoutTrustingThePattern)
{
    EXPECT_EQ(text::fill("%s có %lld vàng, 5%%", "Hà", 5'000'000'000), "Hà có 5000000000 vàng, 5%");
    // %n stays as it is, the inserted "%s" is not filled again, and the second placeholder, having
    // no value, becomes empty.
    EXPECT_EQ(text::fill("%n%s%s 100%", "%s"), "%n%s 100%");
    const std::string values[] = {"1", "2"};
    // Only %s is a placeholder here; %20d and %% pass through unchanged, as an encoded address
    // needs.
    EXPECT_EQ(text::fillTemplate("a=%s&b=%20d%%&c=%s&d=%s", values), "a=1&b=%20d%%&c=2&d=");
}

TEST(Text, NeverSplitsACharacter)
{
    // "ế" fills bytes 3 to 5, so a limit of 4 drops it whole and a limit of 5 keeps it.
    EXPECT_EQ(text::cut("Tiến", 4), "Ti");
    EXPECT_EQ(text::cut("Tiến", 5), "Tiế");
    EXPECT_EQ(text::encodeUtf8(text::decodeUtf8("Đánh ế 🂡")), "Đánh ế 🂡");
    // The broken-off E1 BA becomes one replacement mark and the "!" after it survives; the stray
    // 80 and the pair C0 80 give one mark each.
    EXPECT_EQ(text::decodeUtf8("a\xE1\xBA!\x80\xC0\x80"), U"a\uFFFD!\uFFFD\uFFFD");
}

TEST(Text, ShortensAtWholeLetters)
{
    struct Case {
        std::string_view text;
        std::size_t maxBytes;
        std::string_view shown;
    };
    const Case cases[] = {
        {"abcdefghijkl", 12, "abcdefghijkl"},     // at the limit: whole, no dots
        {"abcdefghijklm", 12, "abcdefghijkl..."}, // one byte over
        {"Nguyễn Văn", 13, "Nguyễn Văn"},         // 13 bytes of 10 letters
        {"Nguyễn Văn", 11, "Nguyễn V..."},        // the limit falls inside "ă"
        {"Nguyễn Văn", 5, "Nguy..."},             // and inside "ễ"
        {"Trần Thị Ánh", 6, "Trần..."},
        {"", 0, ""},
    };
    for (const auto& [name, maxBytes, shown] : cases)
        EXPECT_EQ(text::shorten(name, maxBytes), shown) << name;

    EXPECT_EQ(text::firstLetters("Đặng Ánh", 3), "Đặn");
    EXPECT_EQ(text::firstLetters("Đặng", 9), "Đặng");
    EXPECT_EQ(text::firstLetters("Đặng", 0), "");
}

TEST(Text, EscapesWhatAPageWouldReadAsMarkup)
{
    EXPECT_EQ(text::escapeHtml(R"(<b a="1">Tôm & cá</b>)"), "&lt;b a=&quot;1&quot;&gt;Tôm &amp; cá&lt;/b&gt;");
    EXPECT_EQ(text::escapeHtml(""), "");
}

TEST(Text, GroupsDigits)
{
    EXPECT_EQ(text::groupDigits(999, '.'), "999");
    EXPECT_EQ(text::groupDigits(-100'000, '.'), "-100.000");
    // 1e30 does not fit in 64 bits, so toInt64 stops at the largest value.
    EXPECT_EQ(text::groupDigits(text::toInt64(1e30), ','), "9,223,372,036,854,775,807");
}
