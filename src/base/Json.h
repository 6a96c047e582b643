#pragma once

#include "base/Ref.h"

#include <concepts>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class JsonReader;

/// A model that fills itself from one JSON value.
template <class T>
concept JsonParsable = requires(T& model, const JsonReader& in)
{
    model.parse(in);
};

/// A view of one value of a JsonDocument, or of nothing. No operation fails: a missing key, a short array and a wrong
/// type all give nothing, and nothing reads as the default.
class JsonReader {
public:
    JsonReader() = default;

    bool exists() const { return value_ != nullptr; }
    bool isNull() const;
    bool isBool() const;
    bool isInt() const;
    bool isInt64() const;
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    bool has(std::string_view key) const { return (*this)[key].exists(); }
    JsonReader operator[](std::string_view key) const;
    JsonReader at(std::size_t index) const;
    /// The length of an array; 0 for anything else.
    std::size_t size() const;
    std::vector<JsonReader> elements() const;
    std::vector<std::pair<std::string, JsonReader>> members() const;

    bool asBool(bool fallback = false) const;
    int asInt(int fallback = 0) const;
    long long asInt64(long long fallback = 0) const;
    double asDouble(double fallback = 0) const;
    float asFloat(float fallback = 0) const;
    std::string asString(std::string_view fallback = {}) const;
    /// The value as compact JSON; empty for nothing.
    std::string toString() const;

    /// Stores the value in `out` if it has that type, and says whether it had.
    bool get(bool& out) const;
    bool get(int& out) const;
    bool get(long long& out) const;
    bool get(double& out) const;
    bool get(float& out) const;
    bool get(std::string& out) const;
    template <JsonParsable T>
    bool get(T& out) const
    {
        if (exists())
            out.parse(*this);
        return exists();
    }
    template <JsonParsable T>
    bool get(RefPtr<T>& out) const
    {
        if (exists())
            out = makeRef<T>();
        return exists() && get(*out);
    }
    /// Replaces `out` by the elements that have its type.
    template <class T>
    bool get(std::vector<T>& out) const
    {
        if (!isArray())
            return false;
        out.clear();
        out.reserve(size());
        for (std::size_t i = 0; i < size(); ++i)
            if (T element{}; at(i).get(element))
                out.push_back(std::move(element));
        return true;
    }

    /// `get` for the member `key`.
    template <class T>
    bool read(std::string_view key, T& out) const
    {
        return (*this)[key].get(out);
    }

private:
    friend class JsonDocument;
    explicit JsonReader(const void* value) : value_(value) {}

    const void* value_ = nullptr;
};

/// A parsed text, and the reader of its root. Readers taken from it live as long as it does.
class JsonDocument : public JsonReader {
public:
    explicit JsonDocument(std::string_view text = {});

    /// False for a syntax error, anything after the root value (a NUL too) or absurd nesting; the document then reads
    /// as nothing.
    bool ok() const { return exists(); }
    const std::string& error() const { return error_; }

private:
    std::shared_ptr<void> tree_;
    std::string error_;
};

class JsonArray;
class JsonObject;

/// One value to be written.
class JsonValue {
public:
    JsonValue(std::nullptr_t) : text_("null") {}
    JsonValue(bool value) : text_(value ? "true" : "false") {}
    template <std::integral T>
    JsonValue(T value) : text_(std::to_string(value))
    {}
    template <class T>
    JsonValue(T value) requires std::is_enum_v<T> : JsonValue(static_cast<long long>(value))
    {}
    /// Always written with a fraction or an exponent: 1000.0.
    JsonValue(double value);
    JsonValue(std::string_view value);
    JsonValue(const std::string& value) : JsonValue(std::string_view(value)) {}
    JsonValue(const char* value) : JsonValue(std::string_view(value)) {}
    JsonValue(const JsonArray& value);
    JsonValue(const JsonObject& value);
    JsonValue(const JsonReader& value);
    template <class T>
    JsonValue(const std::vector<T>& values);

    const std::string& toString() const { return text_; }

private:
    std::string text_;
};

class JsonArray {
public:
    JsonArray() = default;
    JsonArray(std::initializer_list<JsonValue> values);

    JsonArray& add(const JsonValue& value);
    std::string toString() const { return '[' + body_ + ']'; }

private:
    std::string body_;
};

/// Writes an object compactly, its members in the order of adding: `JsonObject{{"cmd", 2}, {"lc", cards}}`.
class JsonObject {
public:
    struct Member {
        Member(std::string_view key, JsonValue value) : key(key), value(std::move(value)) {}
        std::string_view key;
        JsonValue value;
    };

    JsonObject() = default;
    JsonObject(std::initializer_list<Member> members);

    JsonObject& add(std::string_view key, const JsonValue& value);
    /// Adds every member of `other`.
    JsonObject& append(const JsonObject& other);
    std::string toString() const { return '{' + body_ + '}'; }

private:
    std::string body_;
};

template <class T>
JsonValue::JsonValue(const std::vector<T>& values)
{
    JsonArray array;
    for (const T& value : values)
        array.add(value);
    text_ = array.toString();
}
