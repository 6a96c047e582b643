#include "base/Json.h"

#include <fmt/format.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Value = rapidjson::Value;

constexpr int kMaxDepth = 64;
constexpr std::size_t kMaxExponentDigits = 8;

const Value& valueOf(const void* value)
{
    return *static_cast<const Value*>(value);
}

bool startsWithHugeExponent(std::string_view text)
{
    return (text.starts_with("e-") || text.starts_with("E-")) &&
           std::min(text.find_first_not_of("0123456789", 2), text.size()) - 2 > kMaxExponentDigits;
}

/// Why RapidJSON must not be given the text, or null. Its parsing and writing both recurse, and a negative exponent
/// near the limit of an int wraps round and indexes its table of powers far out of bounds.
const char* findHazard(std::string_view text)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\' ? 1 : 0;
        else if (c == ']' || c == '}')
            --depth;
        else if ((c == '[' || c == '{') && ++depth > kMaxDepth)
            return "nested too deeply";
        else if (startsWithHugeExponent(text.substr(i)))
            return "exponent too long";
    }
    return text.empty() ? "empty text" : nullptr;
}

/// Adapts a string to the stream that RapidJSON writes to.
struct TextStream {
    using Ch = char;
    void Put(char c) { text += c; }
    void Flush() {}
    std::string text;
};

std::string written(const Value& value)
{
    TextStream stream;
    rapidjson::Writer<TextStream> writer(stream);
    value.Accept(writer);
    return std::move(stream.text);
}

template <class T>
T valueOr(const JsonReader& reader, T fallback)
{
    reader.get(fallback);
    return fallback;
}

void appendItem(std::string& body, std::string_view item)
{
    if (!body.empty() && !item.empty())
        body += ',';
    body += item;
}

} // namespace

bool JsonReader::isNull() const
{
    return value_ && valueOf(value_).IsNull();
}

bool JsonReader::isBool() const
{
    return value_ && valueOf(value_).IsBool();
}

bool JsonReader::isInt() const
{
    return value_ && valueOf(value_).IsInt();
}

bool JsonReader::isInt64() const
{
    return value_ && valueOf(value_).IsInt64();
}

bool JsonReader::isNumber() const
{
    // RapidJSON refuses 1e309, but reads 9e308 as infinity.
    return value_ && valueOf(value_).IsNumber() && std::isfinite(valueOf(value_).GetDouble());
}

bool JsonReader::isString() const
{
    return value_ && valueOf(value_).IsString();
}

bool JsonReader::isArray() const
{
    return value_ && valueOf(value_).IsArray();
}

bool JsonReader::isObject() const
{
    return value_ && valueOf(value_).IsObject();
}

bool JsonReader::asBool(bool fallback) const
{
    return valueOr(*this, fallback);
}

int JsonReader::asInt(int fallback) const
{
    return valueOr(*this, fallback);
}

long long JsonReader::asInt64(long long fallback) const
{
    return valueOr(*this, fallback);
}

double JsonReader::asDouble(double fallback) const
{
    return valueOr(*this, fallback);
}

float JsonReader::asFloat(float fallback) const
{
    return valueOr(*this, fallback);
}

bool JsonReader::get(bool& out) const
{
    if (isBool())
        out = valueOf(value_).GetBool();
    return isBool();
}

bool JsonReader::get(int& out) const
{
    if (isInt())
        out = valueOf(value_).GetInt();
    return isInt();
}

bool JsonReader::get(long long& out) const
{
    if (isInt64())
        out = valueOf(value_).GetInt64();
    return isInt64();
}

bool JsonReader::get(double& out) const
{
    if (isNumber())
        out = valueOf(value_).GetDouble();
    return isNumber();
}

bool JsonReader::get(float& out) const
{
    const bool fits = isNumber() && std::abs(asDouble()) <= std::numeric_limits<float>::max();
    if (fits)
        out = static_cast<float>(asDouble());
    return fits;
}

bool JsonReader::get(std::string& out) const
{
    if (isString())
        out.assign(valueOf(value_).GetString(), valueOf(value_).GetStringLength());
    return isString();
}

std::string JsonReader::asString(std::string_view fallback) const
{
    return valueOr(*this, std::string(fallback));
}

std::string JsonReader::toString() const
{
    return value_ ? written(valueOf(value_)) : std::string();
}

JsonReader JsonReader::operator[](std::string_view key) const
{
    if (isObject())
        for (const auto& member : valueOf(value_).GetObject())
            if (key == std::string_view(member.name.GetString(), member.name.GetStringLength()))
                return JsonReader(&member.value);
    return {};
}

JsonReader JsonReader::at(std::size_t index) const
{
    return index < size() ? JsonReader(valueOf(value_).Begin() + index) : JsonReader();
}

std::size_t JsonReader::size() const
{
    return isArray() ? valueOf(value_).Size() : 0;
}

std::vector<JsonReader> JsonReader::elements() const
{
    std::vector<JsonReader> result(size());
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = at(i);
    return result;
}

std::vector<std::pair<std::string, JsonReader>> JsonReader::members() const
{
    std::vector<std::pair<std::string, JsonReader>> result;
    if (isObject())
        for (const auto& member : valueOf(value_).GetObject())
            result.emplace_back(JsonReader(&member.name).asString(), JsonReader(&member.value));
    return result;
}

JsonDocument::JsonDocument(std::string_view text)
{
    if (const char* hazard = findHazard(text)) {
        error_ = hazard;
        return;
    }
    const auto tree = std::make_shared<rapidjson::Document>();
    tree->Parse(text.data(), text.size());
    if (tree->HasParseError()) {
        error_ = fmt::format("{} (byte {})", GetParseError_En(tree->GetParseError()), tree->GetErrorOffset());
        return;
    }
    // RapidJSON takes a NUL for the end of the text, and so would let anything after one pass unseen.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        error_ = fmt::format("{} (byte {})", GetParseError_En(rapidjson::kParseErrorDocumentRootNotSingular), nul);
        return;
    }
    value_ = static_cast<const Value*>(tree.get());
    tree_ = tree;
}

JsonValue::JsonValue(double value) : text_(written(Value(std::isfinite(value) ? value : 0.0))) {}

JsonValue::JsonValue(std::string_view value)
    : text_(value.empty() ? "\"\"" : written(Value(value.data(), static_cast<rapidjson::SizeType>(value.size()))))
{}

JsonValue::JsonValue(const JsonArray& value) : text_(value.toString()) {}

JsonValue::JsonValue(const JsonObject& value) : text_(value.toString()) {}

JsonValue::JsonValue(const JsonReader& value) : text_(value.exists() ? value.toString() : "null") {}

JsonArray::JsonArray(std::initializer_list<JsonValue> values)
{
    for (const JsonValue& value : values)
        add(value);
}

JsonArray& JsonArray::add(const JsonValue& value)
{
    appendItem(body_, value.toString());
    return *this;
}

JsonObject::JsonObject(std::initializer_list<Member> members)
{
    for (const Member& member : members)
        add(member.key, member.value);
}

JsonObject& JsonObject::add(std::string_view key, const JsonValue& value)
{
    appendItem(body_, JsonValue(key).toString() + ':' + value.toString());
    return *this;
}

JsonObject& JsonObject::append(const JsonObject& other)
{
    appendItem(body_, other.body_);
    return *this;
}
