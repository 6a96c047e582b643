#pragma once

#include "base/Log.h"
#include "sandbox/Sandbox.h"

#include <fmt/format.h>

#include <set>
#include <string>

/// Asks for the player's connection to be cut after the first event of each kind that the game server sends, so that a
/// play-through comes back once from every event of its game, on top of its cuts at random. A kind is the command with
/// its "cmd". The events that the new connection brings are kinds too. The question whether to start is not cut after:
/// whoever is away when it is to be answered loses the seat, and the play-through would become one of a watcher.
///
/// It listens from its making to its end, and a journey has one listener of frames: make it where the play begins.
class CutAtEachEvent {
public:
    explicit CutAtEachEvent(sandbox::Sandbox& sandbox) : sandbox_(sandbox)
    {
        sandbox.interceptFrames([this](const sandbox::Frame& frame) {
            if (frame.controller == sandbox::Frame::kExtension) {
                const JsonDocument body(frame.json);
                const std::string command = body["c"].asString();
                const std::string kind = fmt::format("{} {}", command, body["p"]["cmd"].asInt());
                if (command != "ping" && command != "resg" && seen_.insert(kind).second) {
                    logs::info("the line breaks after {}", kind);
                    due_ = true;
                }
            }
            return std::vector{frame};
        });
    }
    CutAtEachEvent(const CutAtEachEvent&) = delete;
    CutAtEachEvent& operator=(const CutAtEachEvent&) = delete;
    ~CutAtEachEvent() { sandbox_.interceptFrames({}); }

    /// Whether an event of a new kind has come since the last call: the moment to cut.
    bool due()
    {
        if (!std::exchange(due_, false))
            return false;
        ++cuts_;
        return true;
    }

    std::size_t kinds() const { return seen_.size(); }
    int cuts() const { return cuts_; }

private:
    sandbox::Sandbox& sandbox_;
    std::set<std::string> seen_;
    bool due_ = false;
    int cuts_ = 0;
};
