#include "webservice/models/FieldReaders.h"

#include "base/Text.h"
#include "core/util/CoreUtils.h"

#include <algorithm>
#include <limits>

namespace Z708::Core {
namespace {

/// An integer does not pass through a double, which would round amounts above 2^53.
long long truncated(const JsonReader& number)
{
    return number.isInt64() ? number.asInt64() : text::toInt64(number.asDouble());
}

int saturated(long long value)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<long long>(value, Limits::min(), Limits::max()));
}

} // namespace

void readTruncated(const JsonReader& value, long long& out)
{
    if (value.isNumber())
        out = truncated(value);
}

void readTruncated(const JsonReader& value, int& out)
{
    if (value.isNumber())
        out = saturated(truncated(value));
}

void readWidened(const JsonReader& value, long long& out)
{
    if (value.isInt())
        out = value.asInt();
}

void readFromText(const JsonReader& value, int& out)
{
    if (value.isString())
        out = saturated(CoreUtils::stringToInt64(value.asString()));
}

void readFromText(const JsonReader& value, long long& out)
{
    if (value.isString())
        out = CoreUtils::stringToInt64(value.asString());
}

void readFromText(const JsonReader& value, double& out)
{
    if (value.isString())
        out = static_cast<double>(CoreUtils::stringToInt64(value.asString()));
}

void readFromText(const JsonReader& value, bool& out)
{
    if (value.isString())
        out = CoreUtils::stringToBool(value.asString());
}

void readIsOne(const JsonReader& value, bool& out)
{
    if (value.isInt())
        out = value.asInt() == 1;
}

void readNonZero(const JsonReader& value, bool& out)
{
    if (value.isInt())
        out = value.asInt() != 0;
}

void readIntAsText(const JsonReader& value, std::string& out)
{
    if (value.isInt())
        out = std::to_string(value.asInt());
}

void readNumberAsText(const JsonReader& value, std::string& out)
{
    if (value.isNumber())
        out = std::to_string(truncated(value));
}

} // namespace Z708::Core
