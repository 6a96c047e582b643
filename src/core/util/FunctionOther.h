#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Arrays of `n` card ids in which -1 marks an empty slot, and the splitters of card lists.
class FunctionOther {
public:
    static constexpr int kEmpty = -1;

    /// The index of the first slot that holds `value`, or -1.
    static int exist(const int* slots, int value, int n);
    /// Puts `value` in the first empty slot, unless it is there already.
    static void addArray(int* slots, int value, int n);
    static void remove1Array(int* slots, int value, int n);
    static void removeAllArray(int* slots, int n);
    static int countArray(const int* slots, int n);
    static void swap(int& x, int& y);
    /// Largest first, whatever the name suggests; the empty slots end at the back.
    static void sortMinMax(int* slots, int n);
    /// Smallest first.
    static void sortMaxMin(int* slots, int n);

    /// Appends the pieces between one-character separators. A trailing separator adds no piece.
    static void seCeDe(std::vector<std::string>& out, std::string_view text, std::string_view separator);
    /// The same as numbers; an empty or non-numeric piece gives 0.
    static void seCeDeInt(std::vector<int>& out, std::string_view text, std::string_view separator);
};
