#pragma once

#include "base/Log.h"
#include "sandbox/Sandbox.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

/// Asks for the player's connection to be cut after the first event of each kind that the game server sends, so that a
/// play-through comes back once from every event of its game, on top of its cuts at random. A kind is the command with
/// its "cmd". The events that the new connection brings are kinds too.
///
/// A question that waits for the player's answer is lost on the line instead, the first time that it comes: the
/// connection breaks while the question is on its way, and the screen must ask it once the player is back. Until the
/// cut, `isDue` holds and the screen is not to be compared with the server.
///
/// It listens from its making to its end, and a journey has one listener of frames: make it where the play begins.
class CutAtEachEvent {
public:
    /// The kinds of the questions.
    static constexpr std::array<std::string_view, 1> kQuestions{
        "resg 0", // whether to play the match that the owner starts
    };

    explicit CutAtEachEvent(sandbox::Sandbox& sandbox) : sandbox_(sandbox)
    {
        sandbox.interceptFrames([this](const sandbox::Frame& frame) {
            if (frame.controller != sandbox::Frame::kExtension)
                return std::vector{frame};
            const JsonDocument body(frame.json);
            const std::string command = body["c"].asString();
            const std::string kind = fmt::format("{} {}", command, body["p"]["cmd"].asInt());
            if (command == "ping" || !seen_.insert(kind).second)
                return std::vector{frame};
            due_ = true;
            if (std::ranges::find(kQuestions, kind) != kQuestions.end()) {
                logs::info("the line breaks before {}", kind);
                return std::vector<sandbox::Frame>();
            }
            logs::info("the line breaks after {}", kind);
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

    /// Whether a cut is due and has not been asked for yet.
    bool isDue() const { return due_; }
    std::size_t kinds() const { return seen_.size(); }
    int cuts() const { return cuts_; }

private:
    sandbox::Sandbox& sandbox_;
    std::set<std::string> seen_;
    bool due_ = false;
    int cuts_ = 0;
};
