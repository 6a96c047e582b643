/*
 * Decides whether a selection may be played on the table, which cards to suggest, and which plays
 * or hands get special display, for two games. Both checkConditionFight functions first classify
 * the selection and the table with their game's getTypeCards, then compare kind and height.
 * smartChooseCard asks the search functions of TLMNRules for candidates and takes the first that
 * is not empty. No state is kept, so the caller passes the hand, the tapped cards and the table
 * each time.
 */
#include "games/rules/SheddingPlays.h"

namespace Z708::Core {
namespace {

int highest(const CardIds& cards)
{
    return cards.empty() ? kEmptySlot : std::ranges::max(cards);
}

template <class Type, class... Others>
bool isOneOf(Type type, Others... others)
{
    return ((type == others) || ...);
}

// The order of the arguments is the order of preference. All of them are computed before the call,
// so a later one costs its search even when an earlier one wins.
template <class... Suggestions>
TLMNRules::Indexes firstOf(const Suggestions&... suggestions)
{
    for (const TLMNRules::Indexes* suggestion : {&suggestions...})
        if (!suggestion->empty())
            return *suggestion;
    return {};
}

} // namespace

namespace TLMNRules {
namespace {

/// Below every card.
constexpr int kAnyHeight = -1;

bool isStraight(typeCard type)
{
    // Holds only while the straights have the highest codes of typeCard; a kind added after them
    // would count as a straight.
    return type >= typeCard::Straight3;
}

bool mayLead(typeCard type)
{
    return !isOneOf(type, typeCard::None, typeCard::FivePairRun, typeCard::SixPairs);
}

/// Whether one kind of play beats another kind, whatever their heights.
bool outranks(typeCard type, typeCard table)
{
    using enum typeCard;
    switch (table) {
    case Single: return type == SingleTwo;
    case SingleTwo: return isOneOf(type, ThreePairRun, FourOfAKind, FourPairRun);
    case Pair: return type == PairOfTwos;
    // Shares the answer of the next case: three consecutive pairs chop a single two, but not a
    // pair of twos.
    case PairOfTwos:
    case ThreePairRun: return isOneOf(type, FourOfAKind, FourPairRun);
    case FourOfAKind: return type == FourPairRun;
    default: return false;
    }
}

Indexes suggestLead(const CardIds& hand, const CardIds& tapped)
{
    if (tapped.size() != 2)
        return {};
    const auto pairs = [&](int count) { return getDoiThongSmart(hand, tapped, count, kAnyHeight); };
    // The hand's size as the length tells getSanhSmart to accept a straight of whatever length it
    // finds.
    return firstOf(pairs(5), pairs(4), pairs(3), getTuQuySmart(hand, tapped, kAnyHeight),
                   getXamCoSmart(hand, tapped, kAnyHeight),
                   getSanhSmart(hand, tapped, static_cast<int>(hand.size()), kAnyHeight));
}

} // namespace

bool checkConditionFight(const CardIds& selection, const CardIds& table)
{
    const typeCard type = getTypeCards(selection);
    if (table.empty())
        return mayLead(type);
    const typeCard tableType = getTypeCards(table);
    // A table that could not have been led gives nothing to compare with, so even a selection of
    // no kind passes.
    if (!mayLead(tableType))
        return true;
    // Straights of different lengths are different types, so only equal lengths are compared. The
    // highest id decides, and suit breaks ties: 9 beats 8, though both have the value 5.
    return type == tableType ? highest(selection) > highest(table) : outranks(type, tableType);
}

Indexes smartChooseCard(const CardIds& hand, const CardIds& tapped, const CardIds& table)
{
    if (table.empty())
        return suggestLead(hand, tapped);

    const int top = highest(table);
    // A chop of another kind is searched with kAnyHeight, and a play of the table's own kind with
    // `top`, since only the latter has to be higher.
    const auto pairs = [&](int count, int above) { return getDoiThongSmart(hand, tapped, count, above); };
    const auto four = [&](int above) { return getTuQuySmart(hand, tapped, above); };
    using enum typeCard;
    switch (const typeCard type = getTypeCards(table)) {
    case SingleTwo: return firstOf(pairs(4, kAnyHeight), four(kAnyHeight), pairs(3, kAnyHeight));
    case Pair: return tapped.size() == 1 ? getDoiSmart(hand, tapped.front(), top) : Indexes();
    case PairOfTwos: return firstOf(pairs(4, kAnyHeight), four(kAnyHeight));
    case ThreeOfAKind: return getXamCoSmart(hand, tapped, top);
    case FourOfAKind: return firstOf(pairs(4, kAnyHeight), four(top));
    case ThreePairRun: return firstOf(pairs(4, kAnyHeight), four(kAnyHeight), pairs(3, top));
    case FourPairRun: return pairs(4, top);
    // Single cards and tables of no kind also end here and get no suggestion.
    default: return isStraight(type) ? getSanhSmart(hand, tapped, static_cast<int>(table.size()), top) : Indexes();
    }
}

bool isTopPlay(const CardIds& cards)
{
    const typeCard type = getTypeCards(cards);
    return isStraight(type) ? isHasXiCo(cards) : type == typeCard::ThreeOfAKind && isHasHeoCo(cards);
}

CardIds getListCardAutoWin(int kind, const CardIds& hand)
{
    constexpr int kThree = 3;
    switch (kind) {
    case kFourTwos:
    case kFourTwosAgain: return getTuQuy(hand, kTwo);
    case kDragon:
    case kDragonAgain: return hand;
    case kSixPairs:
    // The flags let twos count and let four of a kind stand for two pairs.
    case kSixPairsAgain: return getDoi(hand, true, true);
    case kFivePairRun:
    case kFivePairRunAgain: return get5DoiThong(hand);
    case kFourThrees: return getTuQuy(hand, kThree);
    case kThreePairRunFromSpade: return get3DoiThong(hand);
    case kFourPairRunFromSpade: return get4DoiThong(hand);
    default: return {};
    }
}

} // namespace TLMNRules

namespace SLRules {

bool checkConditionFight(const CardIds& selection, const CardIds& table)
{
    using enum SLtypeCard;
    const SLtypeCard type = getTypeCards(selection);
    if (table.empty())
        return type != None;

    const SLtypeCard tableType = getTypeCards(table);
    // Values are compared, not ids, so suits do not matter. In 2-3-4 the highest id is the two,
    // whose value is below three; that is why 3-4-5 beats it and it beats no other straight of
    // three.
    const bool higherOfSameKind =
        type == tableType && TLMNRules::getCardValue(highest(selection)) > TLMNRules::getCardValue(highest(table));
    switch (tableType) {
    case None: return true;
    case Single: return higherOfSameKind || type == SingleTwo;
    case SingleTwo: return isOneOf(type, FourOfAKind, TwoFoursOfAKind);
    case Pair: return higherOfSameKind || type == PairOfTwos;
    case PairOfTwos: return type == TwoFoursOfAKind;
    case ThreeOfAKind:
    case FourOfAKind: return type == tableType && highest(selection) > highest(table); // by id, so twos are highest
    // The table's type differs from Straight3, so the comparison of equal kinds could not answer
    // here.
    case AceToThree: return type == Straight3;
    case AceToFour: return type == AceToFour;
    default: return higherOfSameKind;
    }
}

bool isTopPlay(const CardIds& cards)
{
    using enum SLtypeCard;
    const SLtypeCard type = getTypeCards(cards);
    // The upper limit leaves out AceToThree and AceToFour, where the ace is low. Inside the range
    // an ace can only be the top card.
    if (type >= Straight3 && type <= Straight10)
        return TLMNRules::isHasXi(cards);
    return isOneOf(type, ThreeOfAKind, TwoFoursOfAKind) && TLMNRules::isHasHeoCo(cards);
}

CardIds getListCardAutoWin(int kind, const CardIds& hand)
{
    switch (kind) {
    case kFivePairs: return TLMNRules::getDoi(hand, true, true);
    // getXamCo reads neighbours, so the hand has to arrive with equal values side by side.
    case kThreeTriples: return getXamCo(hand);
    case kFourTwos: return getTuQuy(hand, kTwo);
    case kRichOrPoor:
    case kOneColour:
    case kDragon:
    case kSam: return hand;
    default: return {};
    }
}

} // namespace SLRules
} // namespace Z708::Core
