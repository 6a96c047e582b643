#pragma once

#include "sandbox/games/ChessGame.h"

namespace sandbox {

/// Co Up: Chinese chess with its pieces face down (XiangqiRules.h). Each player has a match clock of the table's "to"
/// in minutes, at least ten, and a move may take a tenth of it in whole minutes; running out of either loses. The
/// player who has just moved may ask three times a game to take it back, unless it showed or took a face-down piece;
/// three draw offers a game; a resignation needs nobody's word.
class CoUp final : public ChessGame {
public:
    explicit CoUp(Table& table);

    /// What is left on the clock of that player number.
    Millis clockOf(int seat) const;

private:
    struct Capture {
        xiangqi::Square piece;
        /// The seat that took it.
        int by = 0;
    };
    struct Before {
        xiangqi::Position position;
        std::array<int, xiangqi::kPoints> ids;
        std::vector<int> taken;
        std::vector<Capture> captures;
    };

    xiangqi::Position openingPosition() override;
    void opened() override;
    JsonObject startNotes() const override;
    JsonObject moveNotes(const Player& player) const override;
    JsonObject snapshotNotes(const User& viewer) const override;
    void snapshotSent(User& user) const override;
    JsonObject winNotes(const Player* loser, Ending ending) const override;
    bool actOwn(Player& player, Cmd cmd, const JsonReader& request) override;
    std::optional<JsonObject> suggestOwn(const Player& player) const override;
    void moveStarts(Player& player) override;
    void afterMove(Player& player, xiangqi::Move move, xiangqi::Square taken, bool wasHidden) override;
    void afterTurnStarts() override;
    std::vector<int> boardCodes() const override;
    Millis turnTime() const override;
    void timeOut(Player& player) override;
    bool resignationIsAsked() const override { return false; }
    bool mayOfferDraw(Player& player) override;
    JsonObject drawAnswerNotes(const Player& offerer) const override;

    int indexOf(const Player& player) const { return &player == &players_[0] ? 0 : 1; }
    void charge(const Player& player);
    std::vector<int> faceDownFlags() const;
    /// What a take-back asks of the asker's opponent.
    Frame undoQuestion(const Player& asker) const;
    void askUndo(Player& player);
    void answerUndo(Player& player, bool agree);
    void sendCaptures() const;
    void sendCapturesTo(User& user) const;

    Millis clocks_[2]{};
    Millis turnStartedAt_{};
    int undosLeft_[2] = {0, 0};
    int drawsLeft_[2] = {0, 0};
    std::vector<Capture> captures_;
    /// The state before the last move, while that move may be taken back.
    std::optional<Before> before_;
    /// The seat that asked to take its move back, 0 for none.
    int undoAsker_ = 0;
};

} // namespace sandbox
