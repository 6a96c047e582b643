#include "sandbox/games/SheddingBot.h"

#include <algorithm>
#include <tuple>

namespace sandbox::bot {
namespace {

constexpr int kShortHand = 5;

/// The longest of the plays that shed the lowest card.
Cards longestFromLowest(const std::vector<Cards>& plays, Cards hand)
{
    const Cards lowest = hand.first(1);
    return std::ranges::max(plays, {}, [&](Cards play) { return std::pair(play.contains(lowest), play.size()); });
}

} // namespace

int leadsToGoOut(Cards hand, PlayCheck mayPlay)
{
    int leads = 0;
    for (; !hand.empty(); ++leads)
        hand = hand - longestFromLowest(playsOf(hand, {}, mayPlay), hand);
    return leads;
}

Cards choosePlay(const std::vector<Cards>& plays, Cards hand, bool leading, bool urgent, PlayCheck mayPlay)
{
    if (plays.empty())
        return {};
    if (leading && !urgent)
        return longestFromLowest(plays, hand);
    if (urgent)
        return std::ranges::max(plays, {}, [](Cards play) { return std::pair(play.size(), play.highest()); });

    const Cards cheapest = std::ranges::min(plays, {}, [&](Cards play) {
        return std::tuple(play.count(kTwo), leadsToGoOut(hand - play, mayPlay), play.highest());
    });
    // Early in a match, twos are worth more one at a time.
    const bool wasteful = cheapest.count(kTwo) > 1 && hand.size() > kShortHand;
    return wasteful ? Cards() : cheapest;
}

} // namespace sandbox::bot
