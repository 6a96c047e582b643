/*
 * Treats a plain int array as a small set of cards, and cuts card lists into pieces. Adding and
 * removing both search with exist, which also finds a free slot when given the empty marker.
 * Removing leaves a gap and shifts nothing, so indexes stay valid until a sort.
 */
#include "core/util/FunctionOther.h"

#include "core/util/CoreUtils.h"

#include <algorithm>
#include <functional>
#include <span>

using Z708::Core::CoreUtils;

namespace {

// A negative count becomes an empty span, where the cast alone would make it huge.
template <class T>
std::span<T> slotsOf(T* slots, int n)
{
    return {slots, static_cast<std::size_t>(std::max(n, 0))};
}

} // namespace

int FunctionOther::exist(const int* slots, int value, int n)
{
    for (int i = 0; i < n; ++i)
        if (slots[i] == value)
            return i;
    return -1;
}

void FunctionOther::addArray(int* slots, int value, int n)
{
    const int free = exist(slots, kEmpty, n);
    // A full array stays as it is, and the value is dropped without notice.
    if (free >= 0 && exist(slots, value, n) < 0)
        slots[free] = value;
}

void FunctionOther::remove1Array(int* slots, int value, int n)
{
    if (const int index = exist(slots, value, n); index >= 0)
        slots[index] = kEmpty;
}

void FunctionOther::removeAllArray(int* slots, int n)
{
    std::ranges::fill(slotsOf(slots, n), kEmpty);
}

int FunctionOther::countArray(const int* slots, int n)
{
    return static_cast<int>(std::ranges::count_if(slotsOf(slots, n), [](int slot) { return slot != kEmpty; }));
}

void FunctionOther::swap(int& x, int& y)
{
    std::swap(x, y);
}

void FunctionOther::sortMinMax(int* slots, int n)
{
    std::ranges::sort(slotsOf(slots, n), std::greater());
}

void FunctionOther::sortMaxMin(int* slots, int n)
{
    // The empty slots, being -1, come before ids from 0 up.
    std::ranges::sort(slotsOf(slots, n));
}

void FunctionOther::seCeDe(std::vector<std::string>& out, std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces = CoreUtils::split(text, separator, true);
    // split with keepEmpty returns at least one piece, so back() has something to refer to. Just
    // one empty piece goes: "a;;" gives "a" and "".
    if (pieces.back().empty())
        pieces.pop_back();
    out.insert(out.end(), pieces.begin(), pieces.end());
}

void FunctionOther::seCeDeInt(std::vector<int>& out, std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    seCeDe(pieces, text, separator);
    for (const std::string& piece : pieces)
        out.push_back(CoreUtils::StringToInt(piece));
}
