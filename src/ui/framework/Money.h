#pragma once

#include <string>

/// Exact, for changes of gold: "7.654.321".
std::string formatGold(double amount);
/// For balances: "500,000", and from a million on two cut decimals and a unit, "7,65 triệu".
std::string formatGoldShort(double amount);
/// "12,34K", "2,34M".
std::string formatNumberShort(double number);
/// Exact, "7,654,321"; empty for 0.
std::string formatGoldComma(long long amount);
