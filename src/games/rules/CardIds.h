#pragma once

#include <algorithm>
#include <vector>

namespace Z708::Core {

/// Cards by id. In the 52-card games id / 4 is the rank, which each game orders its own way, and id % 4 the suit.
using CardIds = std::vector<int>;

constexpr int kDeckSize = 52;
constexpr int kSuitCount = 4;
/// A place in a hand that holds no card.
constexpr int kEmptySlot = -1;

/// The suits as the rules number them, weakest first.
constexpr int kSpades = 1;
constexpr int kClubs = 2;
constexpr int kDiamonds = 3;
constexpr int kHearts = 4;

/// Values that the rules single out. The cards from three to ten have their own number.
constexpr int kTwo = 2;
constexpr int kKing = 13;
constexpr int kAce = 14;

/// False for an empty slot and for the ids that stand for a hidden card.
constexpr bool isCardId(int id)
{
    return id >= 0 && id < kDeckSize;
}

/// 1 to 4; 0 for what is not a card.
constexpr int suitOf(int id)
{
    return isCardId(id) ? id % kSuitCount + 1 : 0;
}

/// The ids that pass the test, in their order.
template <class Test>
CardIds cardsWhere(CardIds ids, Test test)
{
    std::erase_if(ids, [&](int id) { return !test(id); });
    return ids;
}

inline CardIds knownCards(const CardIds& ids)
{
    return cardsWhere(ids, isCardId);
}

inline void appendCards(CardIds& to, const CardIds& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

/// Removes the first occurrence, if there is one.
inline void removeCard(CardIds& from, int id)
{
    if (const auto found = std::ranges::find(from, id); found != from.end())
        from.erase(found);
}

/// Whether the value is an element of the list.
inline bool checkExist(const std::vector<int>& list, int value)
{
    return std::ranges::find(list, value) != list.end();
}

/// The index of the first element equal to the value, or -1.
inline int findIndex(const std::vector<int>& list, int value)
{
    const auto found = std::ranges::find(list, value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

} // namespace Z708::Core
