#pragma once

#include "journeys/TableFrameJourney.h"

#include <optional>
#include <set>

/// A way of coming to a table for a play-through.
struct PlayThroughSitting {
    const char* name;
    sandbox::TablePlan plan;
    /// Four bots leave the player no seat.
    bool watches = false;

    static std::string nameOf(const testing::TestParamInfo<PlayThroughSitting>& run) { return run.param.name; }
};

/// Plays whole matches at any seated table through taps alone, cuts the connection after the first event of each kind
/// and at random moments, and after every event holds the screen against the sandbox. A game says how its cards are
/// read and how a move is made.
class PlayThroughJourney : public TableFrameJourney {
protected:
    using TableFrameJourney::TableFrameJourney;

    /// Cards are named as by the sandbox, weakest first.
    virtual std::string shownHand() const = 0;
    virtual std::string shownTable() = 0;
    /// The same as the sandbox has them: by default its hand and pile of the player.
    virtual std::string servedHand();
    virtual std::string servedTable();
    /// Does what the screen asks of the player, if anything, and says whether it did.
    virtual bool makeMove() = 0;
    /// How long the table may take to show an event, and the first of a match.
    virtual float eventSeconds() const;
    virtual float dealSeconds() const;
    /// Kinds that are lost on the line the first time that they come, on top of the questions; by default none.
    virtual std::vector<std::string> kindsLost() const { return {}; }
    /// A moment of the screen at which the line is cut, the first time that it comes, before the player answers it,
    /// such as a question; by default none.
    virtual std::optional<std::string> momentToCut() const { return std::nullopt; }

    struct Tally {
        int events = 0;
        int moves = 0;
        int cuts = 0;
        /// Kinds of event; a cut came soon after the first of each.
        std::size_t kinds = 0;
        std::set<std::string> cutAfter;
    };
    /// At the table that the player has joined. Throws at the first difference that lasts.
    Tally playThrough(int matches, unsigned seed);
    /// Joins the table of the plan, with bots at a human pace, and plays it through, seeded by the number of bots.
    /// A seated player makes more than `movesPerMatch` moves a match, a watcher none, and the connection is cut in
    /// at least every other match.
    void playThroughAt(const PlayThroughSitting& sitting, int matches, int movesPerMatch);

    /// The server's seat whose timer runs; 0 for none.
    int shownTurn() const;
    /// Cuts the connection, and waits until the client has made a new one by itself.
    virtual void loseConnection();
    /// Whether the screen asks the player whether to play the match that is about to start.
    bool showsStartQuestion() const;
    /// What is compared after every event; by default the own hand, the table, the turn and each seat's gold. The
    /// question whether to play is compared on top.
    virtual std::string describeScreen();
    virtual std::string describeTruth();
    bool isUnderWay();

private:
    std::string screenNow();
    std::string truthNow();
};
