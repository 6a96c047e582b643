/*
 * Turns amounts of gold and other numbers into the text that players see, and reads typed amounts
 * back. The formatters for doubles work on the magnitude and put the sign in front at the end, so
 * grouping and cutting by position never meet a minus.
 */
#include "ui/framework/Money.h"

#include "base/Text.h"
#include "core/Z708LanguageManager.h"
#include "core/util/CoreUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

using Z708::Core::tr;

namespace {

std::string signOf(double amount)
{
    return amount < 0 ? "-" : "";
}

} // namespace

std::string formatGold(double amount)
{
    return signOf(amount) + text::groupDigits(text::toInt64(std::abs(amount)), '.');
}

std::string formatGoldShort(double amount)
{
    const std::string grouped = text::groupDigits(text::toInt64(std::nearbyint(std::abs(amount))), ',');
    const auto commas = std::ranges::count(grouped, ',');
    if (commas < 2)
        return signOf(amount) + grouped;

    // The cut goes by position in the grouped text, so it never rounds up: 7654321 is grouped as
    // "7,654,321", and the first comma plus two digits gives "7,65". With "7,001,000" the head is
    // "7,00" and shrinks to "7".
    std::string head = grouped.substr(0, grouped.find(',') + 3);
    if (head.ends_with(",00"))
        head.resize(head.size() - 3);
    const std::string unit = commas == 2 ? tr("donvi_trieu") : commas == 3 ? tr("donvi_ty") : "";
    return fmt::format("{}{} {}", signOf(amount), head, unit);
}

std::string formatNumberShort(double number)
{
    double value = std::abs(number);
    // The unit is chosen before the division, because the divided value would no longer pass the
    // same threshold.
    const char* unit = value >= 1e6 ? "M" : value >= 1e3 ? "K" : "";
    value /= value >= 1e6 ? 1e6 : value >= 1e3 ? 1e3 : 1;

    const long long whole = text::toInt64(value);
    const double fraction = value - std::floor(value);
    std::string digits = std::to_string(whole);
    // A fraction under a thousandth is dropped. Very small ones would also be printed with an
    // exponent, and cutting decimals out of that text would give nonsense.
    if (fraction >= 0.001) {
        // The more whole digits, the fewer decimals: 12345 gives whole 12 and fraction 0.345, so
        // two decimals are cut from "0.345" and the result is "12,34K". 123456 keeps one,
        // "123,4K".
        const std::size_t decimals = digits.size() < 3 ? 4 - digits.size() : 1;
        // Just below 1, three digits would round up to a whole number.
        const std::string printed = fmt::format("{:.3g}", std::min(fraction, 0.999));
        digits = text::groupDigits(whole, '.') + ',' + printed.substr(2, decimals);
    }
    return signOf(number) + digits + unit;
}

std::string formatGoldComma(long long amount)
{
    return amount == 0 ? "" : text::groupDigits(amount, ',');
}

long long readGold(std::string_view text)
{
    // Only the dot is dropped, which is the separator that formatGold writes.
    std::string digits(text);
    std::erase(digits, '.');
    return CoreUtils::stringToInt64(digits);
}
