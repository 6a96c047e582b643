/*
 * Converts text between UTF-8 and the UTF-16 units of Java strings, by way of whole code points.
 * Those from 0x10000 up are split into two surrogate units on the way to Java and joined again on
 * the way back.
 */
#include "host/android/JavaString.h"

#include "base/Text.h"

#include <vector>

namespace {

constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kPayload = 0x3FF;

jstring newString(JNIEnv& env, std::string_view utf8)
{
    std::vector<jchar> units;
    units.reserve(utf8.size() + 1); // never a null pointer
    for (const char32_t c : text::decodeUtf8(utf8)) {
        // U+1F600 becomes 0xD83D and 0xDE00. The low half can mask c without subtracting first,
        // because the lowest ten bits of 0x10000 are zero.
        if (c >= kFirstPaired)
            units.push_back(static_cast<jchar>(kHighSurrogate + ((c - kFirstPaired) >> 10)));
        units.push_back(static_cast<jchar>(c >= kFirstPaired ? kLowSurrogate + (c & kPayload) : c));
    }
    return env.NewString(units.data(), static_cast<jsize>(units.size()));
}

} // namespace

JavaString::JavaString(JNIEnv& env, std::string_view utf8) : JavaString(env, newString(env, utf8)) {}

std::string JavaString::toUtf8(JNIEnv& env, jstring text)
{
    if (!text)
        return {};
    std::vector<jchar> units(env.GetStringLength(text));
    env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

    std::u32string codePoints;
    for (const char32_t unit : units) {
        // A low unit joins only a high one directly before it; a surrogate without its partner is
        // kept as a code point of its own.
        const bool completesPair = (unit & ~kPayload) == kLowSurrogate && !codePoints.empty() &&
                                   (codePoints.back() & ~kPayload) == kHighSurrogate;
        if (completesPair)
            codePoints.back() = kFirstPaired + ((codePoints.back() & kPayload) << 10 | (unit & kPayload));
        else
            codePoints += unit;
    }
    return text::encodeUtf8(codePoints);
}
