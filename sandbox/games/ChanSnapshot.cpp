/*
 * Describes the table from the current state without changing it. seatEntries() gives the part
 * that anyone may see, and greet() and sendSnapshot() wrap it in their events. The remaining
 * methods return copies for inspection, with view() sorting the cards by where they lie.
 */
#include "sandbox/games/Chan.h"

#include "sandbox/server/Lobby.h"

// What the clients are told of the table outside the moves: a newcomer's greeting, a returning player's snapshot, and
// what a test reads of it.

namespace sandbox {

// A hand is given only by its size, since the same entries go to users who must not see the cards.
// Players whose user is gone are left out.
JsonArray Chan::seatEntries() const
{
    JsonArray entries;
    for (const Player& player : players_) {
        if (!player.user)
            continue;
        JsonArray groups;
        for (const std::vector<int>& group : player.eaten)
            groups.add(group);
        entries.add(JsonObject{{"uid", player.account->id},
                               {"pn", player.seat},
                               {"pos", player.seat},
                               {"pst", 0},
                               {"b", player.penalty},
                               {"sc", player.hand.size()},
                               {"ccl", groups},
                               {"bct", player.row}});
    }
    return entries;
}

void Chan::greet(User& newcomer)
{
    newcomer.send(Frame::event(
        "gd", JsonObject{{"gc", potTotal() * table_.settings().bet}, {"rct", stock_.size()}, {"mt", seatEntries()}}));
}

void Chan::sendSnapshot(User& user)
{
    if (phase_ == Phase::Over)
        return user.send(Frame::event("recodt", JsonObject{{"uid", user.id()}, {"isp", false}}));
    // Someone who is not in the match gets isp false and an empty hand, but the same public
    // fields.
    const Player* own = user.inMatch ? playerAt(user.seat) : nullptr;
    const JsonObject match{{"gc", potTotal() * table_.settings().bet},
                           {"na", kind_},
                           {"cp", turn_ ? turn_->seat : 0},
                           {"lcard", offered_},
                           {"prp", offeredBy_ ? offeredBy_->seat : 0},
                           {"rct", stock_.size()},
                           {"tor", timer_.remaining().count() / 1000},
                           {"husu", phase_ == Phase::WinOffered || phase_ == Phase::Declaring},
                           {"c", own ? own->hand : std::vector<int>()},
                           {"upi", seatEntries()}};
    user.send(Frame::event("recodt", JsonObject{{"uid", user.id()}, {"isp", own != nullptr}, {"mt", match}}));
    // The snapshot says only that a win is under way, so the returning winner is sent the Win
    // event again with the cards and ids needed for declaring.
    if (phase_ == Phase::Declaring && own == winner_)
        user.send(winEvent());
}

// A seat without a player gives an empty row, not an error.
std::vector<int> Chan::rowOf(int seat) const
{
    const Player* player = playerAt(seat);
    return player ? player->row : std::vector<int>();
}

std::vector<std::vector<int>> Chan::eatenOf(int seat) const
{
    const Player* player = playerAt(seat);
    return player ? player->eaten : std::vector<std::vector<int>>();
}

// Puts the card on offer in the pile and the rest of the rows in elsewhere. It is found by id,
// because a passed card stays in its drawer's row; with offered_ at -1 the rows add nothing to the
// pile. The turn is 0 outside Phase::Playing, so also while a win is offered or declared.
GameView Chan::view() const
{
    GameView view{.turn = phase_ == Phase::Playing && turn_ ? turn_->seat : 0, .refusedMoves = refusedMoves_};
    view.elsewhere = stock_;
    view.elsewhere.insert(view.elsewhere.end(), outOfPlay_.begin(), outOfPlay_.end());
    for (const Player& player : players_) {
        view.hands[player.seat] = player.hand;
        for (const int card : player.row)
            (card == offered_ ? view.pile : view.elsewhere).push_back(card);
        for (const std::vector<int>& group : player.eaten)
            view.elsewhere.insert(view.elsewhere.end(), group.begin(), group.end());
    }
    return view;
}

} // namespace sandbox
