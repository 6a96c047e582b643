#pragma once

#include "sandbox/games/BinhHands.h"
#include "sandbox/games/Game.h"
#include "sandbox/server/Table.h"

namespace sandbox {

/// From a result to the next deal: long enough for the client's show, its gold and a read of its summary, and never
/// under 21 s. `seats` holds the declared special hands, `finished` who arranged in time.
Millis pauseAfterResult(const std::vector<binh::Seat>& seats, const std::vector<bool>& finished,
                        const binh::Judgement& judgement);

/// Mau Binh for two to four. Everyone arranges at once within the room's turn time; whoever has not finished by then
/// is judged on the layout last reported. Rule 2 counts aces. sandbox/README.md lists the prices.
class MauBinh final : public Game {
public:
    explicit MauBinh(Table& table);

    void start(const std::vector<User*>& players, const std::optional<FixedDeal>& fixed) override;
    void act(int seat, const JsonReader& request) override;
    std::optional<JsonObject> suggestMove(int seat) const override;
    void forfeit(int seat) override;
    void greet(User& newcomer) override;
    void sendSnapshot(User& user) override;
    GameView view() const override;

    // What a test compares with a table.
    bool isArranging() const { return arranging_; }
    /// While arranging.
    bool hasFinished(int seat) const;
    /// The cards as the seat last laid them out, front first: what it is judged on.
    std::vector<int> layoutOf(int seat) const;
    Millis timeLeft() const;
    /// From the comparison until the next deal's pause, while a snapshot replays the result.
    bool isShowingResult() const;
    /// The gold of the last result has been told.
    bool hasToldGold() const { return !goldTimer_.pending(); }

private:
    enum class Cmd { Deal = 0, Finish = 1, Reopen = 2, Declare = 3, Compare = 4, Report = 8 };

    struct Player {
        Account* account = nullptr;
        /// Null after leaving.
        User* user = nullptr;
        int seat = 0;
        std::vector<int> dealt;
        binh::Layout layout{};
        bool finished = false;
        /// The special hand that the cards make, and whether it was declared.
        int special = binh::kNoSpecial;
        bool declared = false;
        long long net = 0;
    };

    Player* playerAt(int seat);
    const Player* playerAt(int seat) const;
    /// The layout that the request's ids make, if they are the player's cards; the ids come front first.
    std::optional<binh::Layout> layoutFrom(const Player& player, const std::vector<int>& ids) const;
    void finish(Player& player, const binh::Layout& layout, bool declare);
    void concludeWhenAllFinished();
    void conclude();
    /// In a snapshot, "st" 1 is a player who has finished arranging.
    JsonArray seatList(bool marksFinished = false) const;
    static Frame move(Cmd cmd, const JsonObject& fields);

    Table& table_;
    std::vector<Player> players_;
    bool arranging_ = false;
    Millis deadline_{};
    Millis resultAt_{};
    /// From the last result to the next deal; a snapshot replays the result meanwhile.
    Millis resultShown_{};
    Timer timer_;
    /// The new gold is told once the client has shown the comparison, which would otherwise give it away.
    Timer goldTimer_;
    /// The last comparison ("pm" 4) and result ("em").
    JsonObject lastComparison_, lastResult_;
    int refusedMoves_ = 0;
};

} // namespace sandbox
