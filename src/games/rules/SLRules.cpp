/*
 * Names a Sam Loc play from its sorted card values, borrowing value lookup, run test and
 * same-value test from TLMNRules. getTypeCards tries equal values first, then two fours, then
 * straights. The suit tests at the end work on the ids directly and play no part in that
 * classification.
 */
#include "games/rules/SLRules.h"

namespace Z708::Core::SLRules {
namespace {

using TLMNRules::getCardValue;

constexpr int kShortestStraight = 3;

bool startsThreeOfAKind(const CardIds& ids, std::size_t at)
{
    return at + 2 < ids.size() && isCardId(ids[at]) && getCardValue(ids[at]) == getCardValue(ids[at + 1]) &&
           getCardValue(ids[at]) == getCardValue(ids[at + 2]);
}

bool isHandOfSuits(const CardIds& ids, int first, int second)
{
    return ids.size() == kHandSize &&
           std::ranges::all_of(ids, [&](int id) { return suitOf(id) == first || suitOf(id) == second; });
}

SLtypeCard typeOfStraight(const std::vector<int>& values)
{
    // These two are matched literally because the ace sorts last, so 2, 3, ace is no run of rising
    // values.
    if (values == std::vector{kTwo, 3, kAce})
        return SLtypeCard::AceToThree;
    if (values == std::vector{kTwo, 3, 4, kAce})
        return SLtypeCard::AceToFour;
    const int length = static_cast<int>(values.size());
    // The upper bound keeps the sum below inside the straights: eleven cards would give the code
    // of AceToThree. Five cards give Straight3 + 2, which is Straight5. It also keeps an empty
    // list away from front().
    if (length < kShortestStraight || length > kHandSize || !TLMNRules::isRun(values))
        return SLtypeCard::None;
    const auto type = static_cast<SLtypeCard>(static_cast<int>(SLtypeCard::Straight3) + length - kShortestStraight);
    return type == SLtypeCard::Straight6 && values.front() == kTwo ? SLtypeCard::None : type;
}

} // namespace

SLtypeCard getTypeCards(const CardIds& ids)
{
    const std::vector<int> values = TLMNRules::sortedValues(ids);
    // The two games give singles, pairs, threes and fours the same codes.
    if (const typeCard type = TLMNRules::typeOfSameValue(values); type != typeCard::None)
        return static_cast<SLtypeCard>(type);
    return is2TUQUI(ids) ? SLtypeCard::TwoFoursOfAKind : typeOfStraight(values);
}

SLtypeCard getTypeCards(const int* ids, int count)
{
    return getTypeCards(CardIds(ids, ids + std::max(count, 0)));
}

bool is2TUQUI(const CardIds& ids)
{
    if (ids.size() != 8)
        return false;
    const std::vector<int> values = TLMNRules::sortedValues(ids);
    // In sorted values, equal ends of each half mean four alike: 3333 5555 passes. The list is
    // empty here if one of the eight ids is no card.
    return !values.empty() && values[0] == values[3] && values[3] != values[4] && values[4] == values[7];
}

bool isBa(const CardIds& ids)
{
    return startsThreeOfAKind(ids, 0);
}

CardIds getXamCo(const CardIds& ids)
{
    CardIds threes;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (startsThreeOfAKind(ids, i)) {
            threes.insert(threes.end(), {ids[i], ids[i + 1], ids[i + 2]});
            // Together with the loop's own step this passes the whole three. Of 5, 5, 5, 5, 6, 6,
            // 6 the fourth 5 starts nothing, and the sixes follow.
            i += 2;
        }
    }
    return threes;
}

bool isSanh(const CardIds& ids)
{
    // The search looks for the first neighbours that break the rule, so finding none means
    // success.
    return std::ranges::adjacent_find(ids, [](int a, int b) { return suitOf(b) != suitOf(a) + 1; }) == ids.end();
}

bool isTUQUI(const CardIds& ids)
{
    return ids.size() == 4 &&
           std::ranges::all_of(ids, [&](int id) { return isCardId(id) && suitOf(id) == suitOf(ids.front()); });
}

bool isSAMNGHEO(const CardIds& ids)
{
    return isHandOfSuits(ids, kDiamonds, kHearts);
}

bool isSAMGIAU(const CardIds& ids)
{
    return isHandOfSuits(ids, kSpades, kClubs);
}

} // namespace Z708::Core::SLRules
