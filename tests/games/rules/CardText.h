#pragma once

#include "core/util/CoreUtils.h"
#include "games/rules/CardIds.h"

#include <numeric>
#include <random>

namespace Z708::Core {

/// Cards written as "Ts Ah", in a game whose ranks ascend as in `ranks`. "--" is an empty slot.
inline CardIds parseCards(std::string_view text, std::string_view ranks)
{
    CardIds ids;
    for (const std::string& card : CoreUtils::split(text, " ", false)) {
        const auto id = ranks.find(card[0]) * kSuitCount + std::string_view("scdh").find(card[1]);
        ids.push_back(card == "--" ? kEmptySlot : static_cast<int>(id));
    }
    return ids;
}

inline CardIds dealHand(std::mt19937& random)
{
    CardIds deck(kDeckSize);
    std::iota(deck.begin(), deck.end(), 0);
    std::shuffle(deck.begin(), deck.end(), random);
    deck.resize(13);
    return deck;
}

} // namespace Z708::Core
