#include "sandbox/games/Phom.h"

// What the clients are told of the table: its moves, a newcomer's greeting, a returning player's snapshot. The spade
// marker ("nch") stands where the moves put it ("pgf", "sta"): on the first player, who keeps the star.

namespace sandbox {

void Phom::greet(User& newcomer)
{
    JsonObject state{
        {"rct", static_cast<int>(stock_.size())}, {"nch", first_ ? first_->seat : 0}, {"upi", playerList(nullptr)}};
    newcomer.send(Frame::event("gd", state));
}

void Phom::sendSnapshot(User& user)
{
    JsonObject state{{"isp", user.isSeated()}, {"dl", !table_.isPlaying()}};
    if (!table_.isPlaying()) {
        user.send(Frame::event("recodt", state.add("DataResult", lastResult_)));
        return;
    }
    JsonObject match{{"lcard", lastCard_},
                     {"prp", lastDiscarder_ ? lastDiscarder_->seat : 0},
                     {"cp", turn_ ? turn_->seat : 0},
                     {"na", turn_ ? static_cast<int>(step_) : 0},
                     {"rct", static_cast<int>(stock_.size())},
                     {"nch", first_ ? first_->seat : 0},
                     {"hu", offeredU_ != 0 && offeredU_ == user.seat},
                     {"tor", timer_.remaining().count()},
                     {"upi", playerList(&user)}};
    user.send(Frame::event("recodt", state.add("mt", match)));
    // Back in the own lay-down turn: the proposal made before the cut is lost with the table, so it comes again.
    if (turn_ && user.isSeated() && turn_->seat == user.seat && step_ == Step::LayDown)
        propose(*turn_);
}

GameView Phom::view() const
{
    GameView view{.turn = turn_ ? turn_->seat : 0, .refusedMoves = refusedMoves_};
    Cards elsewhere = Cards::pack();
    for (const Player& player : players_) {
        std::vector<int>& hand = view.hands[player.seat];
        hand = player.hand.ids();
        for (const Meld* meld : meldsOf(player.seat))
            for (const int card : meld->cards.ids())
                hand.push_back(card);
        for (const int card : hand)
            elsewhere = elsewhere - Cards::of(card);
        for (const int card : player.discards)
            view.pile.push_back(card), elsewhere = elsewhere - Cards::of(card);
    }
    // Cards sent to another player's meld count with that meld; the rest is the stock.
    view.elsewhere = elsewhere.ids();
    return view;
}

Frame Phom::move(Cmd cmd, const JsonObject& fields) const
{
    return Frame::event("pm", JsonObject{{"cmd", cmd}}.append(fields));
}

JsonObject Phom::meldJson(const Meld& meld) const
{
    // The client reads an "eac" that is no card as "nothing eaten".
    return {{"id", meld.id},
            {"eac", meld.eaten < 0 ? kFaceDown : meld.eaten},
            {"pn", meld.owner},
            {"il", false},
            {"lc", idsOf(meld.cards)}};
}

JsonArray Phom::meldList(int seat) const
{
    JsonArray list;
    for (const Meld* meld : meldsOf(seat))
        list.add(meldJson(*meld));
    return list;
}

JsonArray Phom::playerList(const User* viewer) const
{
    JsonArray list;
    for (const Player& player : players_) {
        JsonObject entry{{"pn", player.seat},          {"pos", player.seat},
                         {"uid", player.account->id},  {"ul", player.user == nullptr},
                         {"idowned", player.laidDown}, {"csd", player.discards},
                         {"pl", meldList(player.seat)}};
        if (viewer) {
            const bool own = player.user == viewer;
            entry.add("cr", own ? player.hand.ids() : std::vector<int>(player.hand.size(), kFaceDown));
        }
        list.add(entry);
    }
    return list;
}

} // namespace sandbox
