#pragma once

#include <string>
#include <string_view>

/// Exact, for changes of gold: "7.654.321".
std::string formatGold(double amount);
/// For balances: "500,000", and from a million on two cut decimals and a unit, "7,65 triệu".
std::string formatGoldShort(double amount);
/// "12,34K", "2,34M".
std::string formatNumberShort(double number);
/// Exact, "7,654,321"; empty for 0.
std::string formatGoldComma(long long amount);
/// An amount as typed or shown, with or without a "." between its groups of digits: "1.200.000" is 1200000. Text
/// that is no number reads as 0.
long long readGold(std::string_view text);
