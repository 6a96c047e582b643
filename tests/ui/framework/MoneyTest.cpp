/*
 * Checks how amounts of money are written for players, in full and in two short forms, and how
 * typed amounts are read back as numbers.
 */
#include "ui/framework/Money.h"
#include "ui/framework/FrameworkTest.h"

using Money = FrameworkTest;

TEST_F(Money, AmountsReadAsPlayersWriteThem)
{
    // Looked up rather than spelt out, so the expected texts follow the translation table. The
    // leading space belongs to the expected text.
    const std::string million = " " + tr("donvi_trieu");
    const std::string billion = " " + tr("donvi_ty");
    // Decimals are cut, not rounded: 7'659'999 gives "7,65", not "7,66". Yet 999'999.6 already
    // counts as one million.
    const struct {
        std::string (*format)(double);
        double amount;
        std::string expected;
    } cases[] = {
        {formatGold, 100, "100"},
        {formatGold, -1500.9, "-1.500"},
        {formatGold, 7'654'321'000, "7.654.321.000"},
        {formatGoldShort, 0, "0"},
        {formatGoldShort, -999'999, "-999,999"},
        {formatGoldShort, 999'999.6, "1" + million},
        {formatGoldShort, 1'900'000, "1,90" + million},
        {formatGoldShort, -7'659'999, "-7,65" + million},
        {formatGoldShort, 3e9, "3" + billion},
        {formatGoldShort, 1.5e12, "1,50 "},
        {formatNumberShort, 999, "999"},
        {formatNumberShort, 250.25, "250,2"},
        {formatNumberShort, -1500, "-1,5K"},
        {formatNumberShort, 12'345, "12,34K"},
        {formatNumberShort, 1999.6, "1,999K"},
        {formatNumberShort, 999'999, "999,9K"},
        {formatNumberShort, 9'876'543'210, "9.876,5M"},
        {formatNumberShort, 9'876'000'000, "9876M"},
    };
    for (const auto& [format, amount, expected] : cases)
        EXPECT_EQ(format(amount), expected) << amount;
}

TEST_F(Money, AmountsAreReadWithOrWithoutTheirDots)
{
    // Dots are skipped and reading ends at the first other character, so "12ab" gives 12; text
    // without a leading number gives 0.
    const std::pair<const char*, long long> cases[] = {
        {"1.200.000", 1'200'000}, {"1200000", 1'200'000}, {"-1.500", -1'500}, {"", 0}, {"vàng", 0}, {"12ab", 12},
    };
    for (const auto& [text, amount] : cases)
        EXPECT_EQ(readGold(text), amount) << text;
}
