#pragma once

#include "sandbox/games/BettingGame.h"

#include <algorithm>

namespace sandbox {

/// Hold'em for two to nine. The dealer moves one seat a match; the next two post the blinds, half the bet and the bet
/// (with two players the dealer posts the small one). The owner's client asks for the deal, and the server deals by
/// itself a moment later when it does not. Two cards each, then bets; the flop, the turn and the river, each followed
/// by bets from the first player after the dealer. A raise may be raised, by a bet and by the largest raise of the
/// round at least; an all-in may be less. The best five of the seven cards win each pot, and equal hands split it.
class Poker final : public BettingGame {
public:
    explicit Poker(Table& table);

    GameView view() const override;

private:
    static constexpr int kHoleCards = 2, kBoard = 5;

    void dealFirst(const FixedDeal& fixed) override;
    void afterRound() override;
    std::uint64_t handValue(const Player& player) const override;
    double botStrength(const Player& player) const override;
    std::string resultText(const Player& winner) const override;
    void sendTable(User& user, bool reconnected) override;
    bool mayReraise() const override { return true; }
    /// A bet, or as much as the largest raise of the round.
    long long leastRaise() const override { return std::max(bet(), largestRaise_); }
    void otherRequest(Player& player, int cmd) override;
    void afterResult() override;
    int uncappedBuyInRule() const override { return 1; }

    void dealHoles();
    /// Puts the blind into the first round's bets.
    void postBlind(Player& player, long long gold);
    /// The first who can bet after the dealer.
    Player* firstAfterDealer();
    std::vector<int> sevenOf(const Player& player) const;
    JsonArray seatList(const User* viewer) const;
    /// "pn;c1,c2|pn;c1,c2" of those still in.
    std::string shownHands() const;

    int dealer_ = 0;
    Player* bigBlind_ = nullptr;
    std::vector<int> board_;
    std::vector<int> fixedBoard_;
    bool awaitingDeal_ = false;
    bool shownEarly_ = false;
};

} // namespace sandbox
