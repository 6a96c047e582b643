#include "sandbox/games/Phom.h"

// The bots' play: eat what makes a meld, lay down the best melds, send what fits, and discard what costs most.

namespace sandbox {

std::optional<JsonObject> Phom::suggestMove(int seat) const
{
    if (offeredU_ == seat)
        return JsonObject{{"cmd", Cmd::DeclareU}};
    if (!turn_ || turn_->seat != seat || decided_)
        return std::nullopt;
    const Player& player = *turn_;
    if (step_ == Step::DrawOrEat) {
        // Eats the discard when two loose cards take it, keeping the rest of the hand at its best.
        if (lastDiscarder_ && lastDiscarder_ != &player && player.eats < kMostEats) {
            std::optional<Cards> pair;
            int bestPoints = 0;
            const std::vector<int> ids = player.hand.ids();
            for (std::size_t a = 0; a < ids.size(); ++a)
                for (std::size_t b = a + 1; b < ids.size(); ++b) {
                    const Cards two = Cards::of(ids[a]) | Cards::of(ids[b]);
                    if (!phom::isMeld(two | Cards::of(lastCard_)))
                        continue;
                    const int left = phom::points(phom::arrange(player.hand - two).loose);
                    if (!pair || left < bestPoints)
                        pair = two, bestPoints = left;
                }
            if (pair)
                return JsonObject{{"cmd", Cmd::Eat},
                                  {"c", lastCard_},
                                  {"prp", lastDiscarder_->seat},
                                  {"st", startText()},
                                  {"lc", idsOf(*pair)}};
        }
        return JsonObject{{"cmd", Cmd::Draw}};
    }
    if (step_ == Step::LayDown) {
        Cards cards;
        for (const Cards meld : phom::arrange(player.hand).melds)
            cards = cards | meld;
        return JsonObject{{"cmd", Cmd::LayDown}, {"lc", idsOf(cards)}};
    }
    if (player.maySend) {
        const auto sends = sendable(player);
        JsonArray list;
        for (const auto& [meld, cards] : sends)
            list.add(JsonObject{{"ph", meld->id}, {"lc", idsOf(cards)}});
        return sends.empty() ? JsonObject{{"cmd", Cmd::SkipSend}} : JsonObject{{"cmd", Cmd::Send}, {"pl", list}};
    }
    return JsonObject{{"cmd", Cmd::Discard}, {"c", discardChoice(player)}};
}

int Phom::discardChoice(const Player& player) const
{
    // The card whose loss leaves the fewest points, the highest of equals.
    int choice = player.hand.highest();
    int fewest = 1 << 20;
    for (const int card : player.hand.ids()) {
        const int left = phom::points(phom::arrange(player.hand - Cards::of(card)).loose);
        if (left <= fewest)
            choice = card, fewest = left;
    }
    return choice;
}

} // namespace sandbox
