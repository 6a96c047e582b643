#pragma once

#include "FrameMeter.h"
#include "core/util/LogFile.h"
#include "engine/widgets/TableView.h"
#include "journeys/SheddingJourney.h"

/// A table of each of the twelve games, with bots for a match and a seat for the player.
const std::vector<sandbox::TablePlan>& tablesOfEveryGame();

/// A journey through the client as the desktop starts it (log, host, window and sound) in which frames are drawn and
/// timed. The sandbox and the steps run between the timed stretches. A benchmark only records figures: bench/report
/// runs each in a process of its own, and judges them.
class ClientBench : public SheddingJourney {
protected:
    explicit ClientBench(bool populated = false);
    ~ClientBench() override;

    /// Draws only one frame in so many, to get quickly through what is not timed. The pictures' upkeep still runs at
    /// every frame, as in the program's own loop.
    void drawOneFrameIn(int frames) { drawingInterval_ = frames; }
    /// The frames that were drawn since the last call.
    FrameCosts takeFrames() { return std::exchange(frames_, {}); }

    /// From the deal to the result, with the player's moves made through the screen by `makeMove`. Looks at the
    /// screen every `seconds`, and lets them pass in frames of `frameSeconds`. Says how many moves the player made.
    int playMatch(float seconds, float frameSeconds = kFrameSeconds);
    /// The move that a bot would make, made straight at the server: for runs that are about what a match leaves
    /// behind rather than its frames. Says whether there was one. The server is asked on the player's turn only,
    /// unless `betweenTurns`: at games whose own moves also come out of turn (a win declared, an offer answered).
    bool makeServerMove(bool betweenTurns = false);
    void leaveTable();
    /// From the hall or a lobby: the table, through its game's lobby.
    void visit(sandbox::Table& table);
    /// Drags the list over its own height again and again. It turns round only at an end, so a long list keeps
    /// bringing rows that have never been shown. Records the drags' mean frame, "mean" and "meanWhole".
    void dragThrough(const TableView& list);

    static void record(const std::string& name, double figure) { RecordProperty(name, fmt::to_string(figure)); }

private:
    void runFrame() override;
    void deliver(const std::function<void(Input&)>& event) override;

    Z708::Core::LogFile log_;
    FrameMeter meter_;
    FrameCosts frames_;
    int drawingInterval_ = 1;
    int framesRun_ = 0;
};
