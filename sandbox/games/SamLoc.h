#pragma once

#include "sandbox/games/SheddingGame.h"

namespace sandbox {

/// Sam Loc: ten cards each, and the first player out wins. After the deal anybody may declare Sam, the promise to go
/// out without being beaten once. sandbox/README.md lists the prices.
class SamLoc final : public SheddingGame {
public:
    explicit SamLoc(Table& table);

    void act(int seat, const JsonReader& request) override;
    std::optional<JsonObject> suggestMove(int seat) const override;
    /// Whether the window after the deal still waits for that seat to say whether it declares Sam.
    bool awaitsSam(int seat) const { return undecided_.contains(seat); }

private:
    int instantWinOf(Cards hand) const override;
    int strengthOf(int instantWin) const override { return instantWin; }
    JsonObject prepare(const Player& leader, bool instantWin) override;
    void open(Player& leader) override;
    bool afterPlay(Player& player, Cards cards) override;
    bool afterForfeit(Player& player) override;
    void payInstantWin(Player& winner) override;
    int chopPrice(Cards cards) const override;
    std::string record(const Player& player) const override;
    JsonObject snapshot(const User& user) const override;
    bool isUrgent(const Player& player) const override { return declarer_ || SheddingGame::isUrgent(player); }
    JsonObject playNotes(const Player& player) const override;

    void answerSam(Player& player, bool declares);
    void closeWindow();
    Player& nextActive(const Player& after);
    void win(Player& winner);
    void failSam(Player& blocker);

    /// Seats that may still declare.
    std::set<int> undecided_;
    Player* leader_ = nullptr;
    Player* declarer_ = nullptr;
    /// Laid a single, though not the highest, just before a player with one card: pays for all if that card wins.
    Player* careless_ = nullptr;
    /// The player whom `careless_` let in.
    const Player* favoured_ = nullptr;
};

} // namespace sandbox
