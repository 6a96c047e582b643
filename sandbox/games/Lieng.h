#pragma once

#include "sandbox/games/BettingGame.h"

namespace sandbox {

/// Lieng: three cards each, for up to six. Everybody stakes the table's bet before the deal, and then one round of bets
/// from the player after the dealer, in which a bet is called or folded to, not raised. Hands rank, from the lowest:
/// points (the sum of the cards, the ace 1 and the tens and faces 0, modulo 10), "anh" (three faces), "lieng" (three
/// in a row, the ace low or high) and "sap" (three of a kind); the highest card, suits ranking spades, clubs, diamonds,
/// hearts, tells equal hands apart.
class Lieng final : public BettingGame {
public:
    /// The client's numbers.
    enum class Kind { Points = 1, Anh, Lieng, TopLieng, Sap };

    struct Hand {
        Kind kind;
        int points;
        /// Orders all hands; the same value means the same cards.
        std::uint64_t value;
    };

    static Hand handOf(std::span<const int> cards);

    explicit Lieng(Table& table);

private:
    void dealFirst(const FixedDeal& fixed) override;
    void afterRound() override { showDown(); }
    std::uint64_t handValue(const Player& player) const override { return handOf(player.cards).value; }
    double botStrength(const Player& player) const override;
    std::string resultText(const Player& winner) const override;
    void sendTable(User& user, bool reconnected) override;

    JsonArray seatList(const User* viewer) const;
    Frame dealFor(const User& viewer, const Player& first) const;

    int dealer_ = 0;
    Player* first_ = nullptr;
};

} // namespace sandbox
