// libFuzzer's own mutations break JSON nearly every time, and so test little but its parser. These mostly keep it
// well-formed, and change what it says.

#include "base/Json.h"
#include "fuzz/support/Script.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using Keys = std::vector<std::string>;

constexpr std::size_t kMostSteps = 40;
constexpr const char* kSeparators = ",:;|#_- ";
// clang-format off
constexpr const char* kEdgeNumbers[] = {
    "-1", "-2", "13", "32", "51", "52", "53", "89", "90", "99", "100", "101", "255", "256", "1000", "65536",
    "2147483647", "-2147483647", "-2147483648", "2147483648", "4294967295", "4611686018427387904",
    "9223372036854775807", "-9223372036854775807", "-9223372036854775808", "18446744073709551615",
    "0.5", "-0.0", "1e19", "-1e19", "3.4e38", "1.7e308", "-1.7e308", "9e308", "1e-320",
    "0.00000000001e-2147483639"};
constexpr const char* kEdgeTexts[] = {
    "", "true", "false", "null", "nan", "inf", "%s%d%n", "{}{0}{", "../../x", "Tiến Lên", "\xe1\xbb", "\xff", "\r\n",
    "31/12/9999 23:59:59", "2016-02-30T25:61:61", "/Date(9223372036854775807)/", "http://a/b.png?c"};
// clang-format on

/// Each line of the file has the keys that one function of the client reads.
const std::vector<Keys>& keyGroups()
{
    static const std::vector<Keys> groups = [] {
        std::vector<Keys> read{{"data"}};
        const char* path = std::getenv("Z708_FUZZ_KEYS");
        std::ifstream file(path ? path : "");
        for (std::string line; std::getline(file, line);) {
            std::istringstream words(line);
            read.emplace_back(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>());
        }
        return read;
    }();
    return groups;
}

std::string enclose(char open, const std::vector<std::string>& items, char close)
{
    std::string text(1, open);
    for (const std::string& item : items)
        text += (text.size() > 1 ? "," : "") + item;
    return text + close;
}

std::string quote(const std::string& text)
{
    return JsonValue(text).toString();
}

/// What is needed to choose a value of a document with even chances.
std::size_t countValues(const JsonReader& value)
{
    std::size_t count = 1;
    for (const JsonReader& element : value.elements())
        count += countValues(element);
    for (const auto& member : value.members())
        count += countValues(member.second);
    return count;
}

std::string mutateBytes(std::string bytes)
{
    const std::size_t size = bytes.size();
    bytes.resize(size + 32);
    bytes.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), size, bytes.size()));
    return bytes;
}

class Mutator {
public:
    explicit Mutator(unsigned seed) : chance_(seed) {}

    void mutate(Script& script)
    {
        if (script.empty())
            script.emplace_back();
        Step& step = script[below(script.size())];
        if (oneIn(8))
            rearrange(script);
        else if (oneIn(30))
            step.head = mutateBytes(step.head);
        else
            step.body = mutateText(step.body);
    }

    /// Puts a run of the other's steps anywhere, so that they meet another state.
    void splice(Script& script, const Script& other)
    {
        const std::size_t first = below(other.size());
        const std::size_t count = std::min(other.size() - first, 1 + below(4));
        script.insert(script.begin() + below(script.size() + 1), other.begin() + first, other.begin() + first + count);
        script.resize(std::min(script.size(), kMostSteps));
    }

private:
    std::size_t below(std::size_t limit) { return limit ? chance_() % limit : 0; }
    bool oneIn(std::size_t times) { return below(times) == 0; }
    template <class List>
    const auto& anyOf(const List& list)
    {
        return list[below(std::size(list))];
    }

    /// Drops, repeats or reorders.
    template <class Item>
    void rearrange(std::vector<Item>& items)
    {
        const auto chosen = items.begin() + below(items.size());
        if (oneIn(3))
            items.erase(chosen);
        else if (oneIn(3) || items.size() >= kMostSteps)
            std::iter_swap(chosen, items.begin() + below(items.size()));
        else
            items.insert(chosen, oneIn(4) ? 1 + below(14) : 1, Item(*chosen));
    }

    std::string anyNumber() { return oneIn(3) ? anyOf(kEdgeNumbers) : std::to_string(below(oneIn(2) ? 6 : 110)); }

    /// Numbers between separators, as results are packed.
    std::string packedText()
    {
        const char separator = oneIn(2) ? ',' : anySeparator();
        std::string text = anyNumber();
        for (std::size_t fields = below(24); fields > 0; --fields)
            text += (oneIn(12) ? anySeparator() : separator) + anyNumber();
        return text;
    }
    char anySeparator() { return anyOf(std::string_view(kSeparators)); }

    std::string anyText() { return oneIn(2) ? anyNumber() : oneIn(2) ? packedText() : anyOf(kEdgeTexts); }

    std::string anyValue(int depth = 0)
    {
        switch (below(depth < 2 ? 8 : 5)) {
        case 0: return oneIn(6) ? "null" : oneIn(3) ? "false" : "true";
        case 1:
        case 2: return anyNumber();
        case 3:
        case 4: return quote(anyText());
        case 5: return enclose('{', anyMembers(depth + 1), '}');
        default: return anyArray(depth + 1);
        }
    }

    std::string anyArray(int depth)
    {
        const bool ofNumbers = oneIn(2);
        std::vector<std::string> elements(below(ofNumbers ? 16 : 4));
        for (std::string& element : elements)
            element = ofNumbers ? anyNumber() : anyValue(depth);
        return enclose('[', elements, ']');
    }

    std::vector<std::string> anyMembers(int depth)
    {
        std::vector<std::string> members;
        for (const std::string& key : anyOf(keyGroups()))
            members.push_back(quote(key) + ':' + anyValue(depth));
        return members;
    }

    /// A text may itself be JSON, or packed fields.
    std::string mutateText(std::string text)
    {
        if (oneIn(20))
            return mutateBytes(text);
        if (const JsonDocument document(text); document.isObject() || document.isArray()) {
            std::size_t countdown = below(countValues(document));
            return rewrite(document, countdown);
        }
        if (oneIn(4))
            return oneIn(2) ? anyText() : anyValue();
        if (oneIn(4))
            return text + anySeparator() + (oneIn(2) ? text : packedText());
        const std::size_t field = text.find_last_of(",:;|#", below(text.size())) + 1;
        return text.replace(field, text.find_first_of(",:;|#", field) - field, anyNumber());
    }

    /// Writes the value out, changing the one part of it at which the countdown passes zero.
    std::string rewrite(const JsonReader& value, std::size_t& countdown)
    {
        const bool chosen = countdown-- == 0;
        if (chosen && oneIn(6))
            return anyValue();
        if (!value.isArray() && !value.isObject())
            return chosen ? mutateScalar(value) : value.toString();

        std::vector<std::string> items;
        for (const JsonReader& element : value.elements())
            items.push_back(rewrite(element, countdown));
        for (const auto& member : value.members())
            items.push_back(quote(member.first) + ':' + rewrite(member.second, countdown));
        if (chosen && !items.empty() && oneIn(2)) {
            rearrange(items);
        } else if (chosen) {
            const auto added = value.isArray() ? std::vector{anyValue()} : anyMembers(1);
            items.insert(oneIn(2) ? items.begin() : items.end(), added.begin(), added.end());
        }
        return value.isArray() ? enclose('[', items, ']') : enclose('{', items, '}');
    }

    std::string mutateScalar(const JsonReader& value)
    {
        if (value.isString())
            return quote(mutateText(value.asString()));
        if (value.isBool())
            return value.asBool() ? "false" : "true";
        if (value.isInt() && oneIn(4))
            return std::to_string(value.asInt64() + (oneIn(2) ? 1 : -1));
        return anyNumber();
    }

    std::mt19937 chance_;
};

std::size_t store(const Script& script, std::uint8_t* out, std::size_t maxSize)
{
    return writeScript(script).copy(reinterpret_cast<char*>(out), maxSize);
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    Script script = readScript(data, size);
    Mutator(seed).mutate(script);
    if (script.empty()) // libFuzzer takes an empty result for a failure
        script.emplace_back();
    return store(script, data, maxSize);
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* data, std::size_t size, const std::uint8_t* other,
                                                 std::size_t otherSize, std::uint8_t* out, std::size_t maxSize,
                                                 unsigned seed)
{
    Script script = readScript(data, size);
    Mutator(seed).splice(script, readScript(other, otherSize));
    return store(script, out, maxSize);
}
