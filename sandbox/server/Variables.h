#pragma once

#include "base/Json.h"

/// Room and user variables, which travel as [name, type, value].
namespace sandbox::variable {

enum class Type { Flag = 1, Integer = 2, Number = 3, Text = 5 };

inline JsonArray flag(const char* name, bool value)
{
    return {name, Type::Flag, value};
}

inline JsonArray integer(const char* name, int value)
{
    return {name, Type::Integer, value};
}

inline JsonArray number(const char* name, long long value)
{
    return {name, Type::Number, static_cast<double>(value)};
}

inline JsonArray text(const char* name, const std::string& value)
{
    return {name, Type::Text, value};
}

/// A user's gold has the type of a number, but the client reads it from a text.
inline JsonArray gold(const char* name, long long value)
{
    return {name, Type::Number, std::to_string(value)};
}

} // namespace sandbox::variable
