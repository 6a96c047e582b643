#pragma once

#include "sandbox/games/BettingGame.h"

#include <set>

namespace sandbox {

/// Xi To: five-card stud of the full pack. Each player gets a card face down and one face up, then one more face up
/// after each betting round, up to five. The best open card bets first, the opening bet is a tenth of the table's bet,
/// and from then on the best open hand bets first. A bet cannot be raised: the others call it or fold. Equal hands
/// are told apart by the highest card of what makes them, suits ranking spades, clubs, diamonds, hearts.
class XiTo final : public BettingGame {
public:
    explicit XiTo(Table& table);

private:
    void dealFirst(const FixedDeal& fixed) override;
    void afterRound() override;
    std::uint64_t handValue(const Player& player) const override;
    double botStrength(const Player& player) const override;
    std::string resultText(const Player& winner) const override;
    void sendTable(User& user, bool reconnected) override;
    void afterResult() override;
    long long openingBet() const override { return std::max(1LL, bet() / 10); }

    /// In the order dealt; the first card lies face down to all but its owner.
    std::vector<int> cardsSeenBy(const Player& player, const User* viewer) const override;
    JsonObject entry(const Player& player, const User* viewer, bool newestFirst) const;
    /// The best open hand among those who can still bet, else among those still in.
    Player* firstBettor();
    bool isShowDown() const;

    /// Who was away when the last result went out. The client takes no snapshot of a match that is over, so the result
    /// itself is what such a person is sent on coming back.
    std::set<int> missedResult_;
};

} // namespace sandbox
