#pragma once

#include "sandbox/games/Game.h"
#include "sandbox/games/XiangqiRules.h"
#include "sandbox/server/Table.h"

namespace sandbox {

/// What Co Tuong and Co Up share: the two players, turns and their time-outs, moves judged by the rules of
/// XiangqiRules.h, the chance to take a general left open, draw offers, resignation, the series score and the result.
/// Player 1 plays red and moves first, player 2 blue.
class ChessGame : public Game {
public:
    void start(const std::vector<User*>& users, const std::optional<FixedDeal>& fixed) final;
    void act(int seat, const JsonReader& request) override;
    std::optional<JsonObject> suggestMove(int seat) const override;
    void forfeit(int seat) final;
    void greet(User& newcomer) final;
    void sendSnapshot(User& user) final;
    /// The pieces on the board are each player's hand, the taken ones lie elsewhere; a piece's id is its start point.
    GameView view() const final;

    const xiangqi::Position& position() const { return position_; }

protected:
    enum class Cmd {
        Start = 0,
        Move = 2,
        Pass = 3,
        Undo = 4,
        CancelHandicap = 6,
        Handicap = 7,
        HandicapPhase = 8,
        OfferDraw = 9,
        Resign = 10,
        Begin = 12,
        Win = 13,
        DrawOffered = 14,
        Resigned = 15,
        DrawAnswered = 16,
        ResignationAnswered = 17,
        AllowOffers = 18,
        KillKing = 19,
        Score = 20,
        AskUndo = 21,
        AnswerUndo = 22,
        Captures = 23,
    };

    struct Player {
        Account* account = nullptr;
        /// Null after leaving.
        User* user = nullptr;
        int seat = 0;
        xiangqi::Colour colour = xiangqi::NoColour;
        long long net = 0;
    };

    /// Why a game ended, as the win event tells it.
    enum class Ending { Mate, Agreement, Resignation, TimeOut, Departure, GeneralTaken, MoveLimit };

    explicit ChessGame(Table& table);

    /// The position of a new game without a fixed one.
    virtual xiangqi::Position openingPosition() = 0;
    /// The start event has gone out; the game decides when play begins.
    virtual void opened() = 0;
    /// What the start, move and snapshot events add for this viewer.
    virtual JsonObject startNotes() const { return {}; }
    virtual JsonObject moveNotes(const Player&) const { return {}; }
    virtual JsonObject snapshotNotes(const User& /*viewer*/) const { return {}; }
    /// What else a newcomer or a player coming back learns, after the snapshot and its turn.
    virtual void snapshotSent(User&) const {}
    virtual JsonObject winNotes(const Player* /*loser*/, Ending) const { return {}; }
    /// The game's own requests; false when it has none of that number.
    virtual bool actOwn(Player&, Cmd, const JsonReader&) { return false; }
    /// A request the bot would send in the game's own phases.
    virtual std::optional<JsonObject> suggestOwn(const Player&) const { return std::nullopt; }
    /// After each accepted move, before the turn passes.
    virtual void afterMove(Player&, xiangqi::Move, xiangqi::Square /*taken*/, bool /*wasHidden*/) {}
    /// The player's move has been judged legal, and is about to be made.
    virtual void moveStarts(Player&) {}
    /// The turn's clock has started.
    virtual void afterTurnStarts() {}
    virtual void afterEnd() {}
    /// The piece codes that the client sees, point by point.
    virtual std::vector<int> boardCodes() const;
    /// The game's clock for the turn.
    virtual Millis turnTime() const;
    /// The turn ran out on this player.
    virtual void timeOut(Player& player);
    /// Whether a resignation needs the opponent's word.
    virtual bool resignationIsAsked() const { return true; }
    /// Whether the player may offer a draw now; counts the offer when so.
    virtual bool mayOfferDraw(Player&) { return true; }
    /// What the answer to a draw offer adds for the one who offered.
    virtual JsonObject drawAnswerNotes(const Player& /*offerer*/) const { return {}; }

    /// Play begins with the first mover.
    void begin();
    void giveTurn(Player& player);
    void refuse(Player& player, Cmd cmd, std::string_view reason);
    void conclude(Player* winner, Ending ending);
    /// A move event's fields.
    JsonObject positionFields() const;
    Player* playerAt(int seat);
    const Player* playerAt(int seat) const;
    Player& opponentOf(const Player& player);
    const Player& opponentOf(const Player& player) const;
    Player* playerOf(xiangqi::Colour colour);
    Frame event(Cmd cmd, const JsonObject& fields) const;
    void sendTo(const Player& player, const Frame& frame) const;
    bool isPlaying() const { return phase_ == Phase::Playing; }
    /// Between the start event and `begin`.
    bool isOpening() const { return phase_ == Phase::Opening; }
    std::string nickOf(const Player& player) const { return player.account->nick; }

    Table& table_;
    std::vector<Player> players_;
    xiangqi::Position position_;
    /// The id of the piece on each point, -1 for none.
    std::array<int, xiangqi::kPoints> ids_{};
    std::vector<int> taken_;
    std::vector<std::string> history_;
    std::vector<int> movers_;
    Player* turn_ = nullptr;
    /// The turn's clock, the phase before play, and the pause before the result.
    Timer timer_;
    int refusedMoves_ = 0;

private:
    enum class Phase { Idle, Opening, Playing, Decided };
    struct Offer {
        Cmd kind = Cmd::OfferDraw;
        int from = 0;
    };

    void tryMove(Player& player, const JsonReader& request);
    /// What an open offer asks the opponent of whoever made it.
    Frame questionOf(const Offer& offer) const;
    void offerDraw(Player& player);
    void answerDraw(Player& player, bool agree);
    void play(Player& player, xiangqi::Move move);
    void pass(Player& player);
    void resign(Player& player);
    void answerResignation(Player& player, bool agree);
    void sendResult(Player* winner);
    std::string moveText(xiangqi::Move move) const;
    JsonArray seatList() const;
    JsonObject scoreEntry() const;
    /// The point of a piece that attacks the other general, when this player may take it.
    std::optional<xiangqi::Move> generalCapture(const Player& player) const;
    bool botAccepts(const Player& bot, Cmd offer) const;

    Phase phase_ = Phase::Idle;
    std::optional<Offer> offer_;
    /// The two accounts of the present series, by player number, and their wins.
    int seriesIds_[2] = {0, 0};
    int seriesWins_[2] = {0, 0};
    Millis startedAt_{};
};

} // namespace sandbox
