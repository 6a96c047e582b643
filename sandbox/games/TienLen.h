#pragma once

#include "sandbox/games/SheddingGame.h"

namespace sandbox {

/// Tien Len Mien Nam. Under rule 1 the match is played to the last place; under rule 2 it ends with the first player
/// out, and the others pay by the card. sandbox/README.md lists the prices.
class TienLen final : public SheddingGame {
public:
    explicit TienLen(Table& table);

    void act(int seat, const JsonReader& request) override;

private:
    /// The client's effect types.
    /// `Counted` is a plain place at which the client shows the number of cards, and flies all coins to the winner.
    enum class Finish { Frozen = -2, Plain = -1, Counted = 10, FrozeAll = 13, ThreeOfSpades = 14 };

    int instantWinOf(Cards hand) const override;
    int strengthOf(int instantWin) const override;
    JsonObject prepare(const Player& leader, bool instantWin) override;
    void open(Player& leader) override { giveFirstTurn(leader, false); }
    bool afterPlay(Player& player, Cards cards) override;
    bool afterForfeit(Player& player) override;
    void payInstantWin(Player& winner) override;
    int chopPrice(Cards cards) const override { return tienlen::Burden::of(cards).inBets(); }
    std::string record(const Player& player) const override;
    JsonObject snapshot(const User& user) const override;
    void snapshotSent(User& user) const override;
    bool isLegal(const Player& player, Cards cards) const override;
    bool mayReenter(const Player& player) const override;
    void afterTurnChange() override;

    bool countsCards() const;
    void goOut(Player& player, Cards lastPlay);
    void conclude(const Player& from);
    void payByPlaces();
    void payByCards();
    Player& playerPlaced(int place);
    Finish finishOf(const Player& player) const;
    JsonObject finishEntry(const Player& player) const;

    /// What the first play must contain.
    Cards openingCard_;
    /// Seats that had laid no card when the first player went out.
    std::set<int> frozen_;
    /// Seats that are being shown the button with which four pairs take the turn.
    std::set<int> offered_;
    /// The seat that took the turn with it.
    int seizedBy_ = 0;
    bool wonWithSpade_ = false;
};

} // namespace sandbox
