/*
 * Converts sets of cards to and from ids and names. An id is the card's bit position, so the
 * lowest bit is the weakest card. parse and cardNames both rely on fromIds to reject bad ids.
 */
#include "sandbox/games/Cards.h"

#include "sandbox/support/Strings.h"

#include <stdexcept>

namespace sandbox {
namespace {

std::string nameOf(int card)
{
    constexpr const char* kRankNames[] = {"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2"};
    return std::string(kRankNames[rankOf(card)]) + "scdh"[card % 4];
}

} // namespace

std::optional<Cards> Cards::fromIds(const std::vector<int>& ids)
{
    Cards cards;
    for (const int id : ids) {
        // The range test must come first, since shifting by a negative or too large id is
        // undefined.
        if (id < 0 || id >= kPackSize || cards.contains(of(id)))
            return std::nullopt;
        cards = cards | of(id);
    }
    return cards;
}

Cards Cards::parse(std::string_view names)
{
    std::vector<int> ids;
    for (const std::string& name : words(names, ' ')) {
        int card = 0;
        // An unknown name ends at kPackSize, which fromIds refuses.
        while (card < kPackSize && nameOf(card) != name)
            ++card;
        ids.push_back(card);
    }
    const auto cards = fromIds(ids);
    if (!cards)
        throw std::invalid_argument("not a set of cards: " + std::string(names));
    return *cards;
}

int Cards::ranksWith(int copies) const
{
    int ranks = 0;
    for (int rank = 0; rank < kRanks; ++rank)
        ranks += count(rank) >= copies;
    return ranks;
}

Cards Cards::first(int count) const
{
    std::uint64_t rest = bits_;
    // Each step clears the lowest bit: 10110 with a count of 2 leaves 10000, so 00110 is returned.
    // An emptied rest stays 0.
    for (int i = 0; i < count; ++i)
        rest &= rest - 1;
    return Cards(bits_ & ~rest);
}

std::vector<int> Cards::ids() const
{
    std::vector<int> ids;
    for (std::uint64_t rest = bits_; rest != 0; rest &= rest - 1)
        ids.push_back(std::countr_zero(rest));
    return ids;
}

std::string Cards::names() const
{
    std::string text;
    for (const int card : ids())
        text += (text.empty() ? "" : " ") + nameOf(card);
    return text;
}

std::string cardNames(const std::vector<int>& ids)
{
    // Throws on bad or repeated ids.
    return Cards::fromIds(ids).value().names();
}

} // namespace sandbox
