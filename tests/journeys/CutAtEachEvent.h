#pragma once

#include "base/Log.h"
#include "core/rooms/Z708RoomManager.h"
#include "sandbox/Sandbox.h"
#include "support/Driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

/// Asks for the player's connection to be cut after the first event of each kind that the game server sends, so that a
/// play-through comes back once from every event of its game, on top of its cuts at random. A kind is the command with
/// its "cmd", and a system frame by its request id once the connection has joined its room (a player coming or going,
/// the room's variables, a seat taken or left, a user lost, and the join answer of a reconnection itself). The events
/// that the new connection brings are kinds too.
///
/// A question that waits for the player's answer is lost on the line instead, the first time that it comes: the
/// connection breaks while the question is on its way, and the screen must ask it once the player is back. A sweep may
/// name other kinds to lose so, such as a deal that the snapshot must stand in for. Until the cut, `isDue` holds and
/// the screen is not to be compared with the server.
///
/// A cut comes after every kind that has come since the cut before it; `kindsNotCutAfter` names those that the game
/// server sent but no cut has followed, which a sweep should keep going for until none is left (`isDue`).
///
/// Along the way, the table's seats change as they do between matches: a bot stands up and sits down again, then runs
/// out of gold, so that it leaves at the next deal, and comes back with gold to the free seat. Each change waits
/// until the cut after the one before it has been made, so that each is cut after once; `seatChangesMissed` names
/// those that have not come. The bot is one that does not own the table, since an owner that stood would hand the
/// table to the player, who starts no match: a table whose only bot owns it changes no seat (`changesSeats`).
///
/// It listens from its making to its end, and a journey has one listener of frames: make it where the play begins.
class CutAtEachEvent {
public:
    /// The kinds of the questions.
    static constexpr std::array<std::string_view, 1> kQuestions{
        "resg 0", // whether to play the match that the owner starts
    };

    /// The kinds of a player entering, leaving, sitting and standing.
    static constexpr std::array<sandbox::System, 4> kSeatChanges{
        sandbox::System::UserEntered, sandbox::System::UserLeft, sandbox::System::Sit, sandbox::System::Stand};

    CutAtEachEvent(sandbox::Sandbox& sandbox, sandbox::Table& table, std::vector<std::string> alsoLost = {})
        : sandbox_(sandbox), table_(table), lost_(kQuestions.begin(), kQuestions.end())
    {
        bot_ = seatedBot();
        lost_.insert(alsoLost.begin(), alsoLost.end());
        sandbox.interceptFrames([this](const sandbox::Frame& frame) {
            const std::optional<std::string> kind = kindOf(frame);
            if (!kind || !seen_.insert(*kind).second)
                return std::vector{frame};
            due_ = true;
            pending_.insert(*kind);
            if (lost_.contains(*kind)) {
                logs::info("the line breaks before {}", *kind);
                return std::vector<sandbox::Frame>();
            }
            logs::info("the line breaks after {}", *kind);
            return std::vector{frame};
        });
    }
    CutAtEachEvent(const CutAtEachEvent&) = delete;
    CutAtEachEvent& operator=(const CutAtEachEvent&) = delete;
    ~CutAtEachEvent() { sandbox_.interceptFrames({}); }

    /// Cuts the line through `cut` if an event of a new kind has come since the last call, or `byChance`, and says
    /// whether it did. Every `Agreement` of the sweep then compares at its next look, whatever has changed.
    bool cutWhenDue(bool byChance, const std::function<void()>& cut)
    {
        if (!clientKnowsTheBot())
            return false; // the change of a seat would be lost on the line, and no snapshot tells it again
        if (!std::exchange(due_, false) && !byChance) {
            changeSeats();
            return false;
        }
        ++cuts_;
        cutAfter_.merge(pending_); // those that come with the new connection are cut after next time
        cut();
        return true;
    }

    /// Counts a moment of the screen, such as a dialog that the player opened, as a kind of its own, so that the line
    /// is cut the first time that it comes; says whether it was new.
    bool reach(const std::string& moment)
    {
        if (!seen_.insert(moment).second)
            return false;
        due_ = true;
        pending_.insert(moment);
        logs::info("the line breaks at {}", moment);
        return true;
    }

    /// Whether a cut is due and has not been asked for yet.
    bool isDue() const { return due_; }
    std::size_t kinds() const { return seen_.size(); }
    /// The kinds that a cut has followed, or that were lost on the line, with the cut that followed.
    const std::set<std::string>& kindsCutAfter() const { return cutAfter_; }
    /// The kinds that the server sent and that no cut has followed.
    std::vector<std::string> kindsNotCutAfter() const
    {
        std::vector<std::string> left;
        std::ranges::copy_if(seen_, std::back_inserter(left),
                             [this](const std::string& kind) { return !cutAfter_.contains(kind); });
        return left;
    }
    int cuts() const { return cuts_; }
    bool changesSeats() const { return bot_ != nullptr; }
    /// The kinds of `kSeatChanges` that have not come, as "system 17"; empty once all have.
    std::vector<std::string> seatChangesMissed() const
    {
        std::vector<std::string> missed;
        for (const sandbox::System id : kSeatChanges)
            if (const std::string kind = systemKind(static_cast<int>(id)); !seen_.contains(kind))
                missed.push_back(kind);
        return missed;
    }

private:
    enum class SeatChange { Stand, Sit, RunShort, ComeBack, Done };

    static std::string systemKind(int request) { return fmt::format("system {}", request); }

    /// The next change, once its moment has come: those of a seat wait for the end of a match, and the bot comes back
    /// once it has left.
    void changeSeats()
    {
        const bool playing = table_.isPlaying();
        switch (next_) {
        case SeatChange::Stand:
            playedSince_ |= playing;
            if (!bot_ || !playedSince_ || playing || !bot_->isSeated())
                return;
            gold_ = bot_->account.gold;
            table_.stand(*bot_);
            break;
        case SeatChange::Sit: table_.sit(*bot_, sandbox::User::kNoSeat); break;
        case SeatChange::RunShort:
            if (playing || !bot_->isSeated())
                return;
            setBotGold(0);
            break;
        case SeatChange::ComeBack:
            if (bot_->table)
                return;
            setBotGold(gold_);
            table_.enter(*bot_, sandbox::User::kNoSeat);
            break;
        case SeatChange::Done: return;
        }
        next_ = static_cast<SeatChange>(static_cast<int>(next_) + 1);
    }

    /// Whether the client's room has the bot where the server has it, with the gold that it has: a change is cut
    /// after once the client has taken it in.
    bool clientKnowsTheBot() const
    {
        if (!bot_)
            return true;
        const Z708::Core::Z708Room* room = Z708::Core::Z708RoomManager::getInstance()->getRoomByID(table_.id());
        const Z708::Core::Z708User* user = room ? room->getZ708UserByUserID(bot_->id()) : nullptr;
        if (bot_->table != &table_)
            return !user;
        return user && user->seat == bot_->seat && user->getGold() == bot_->account.gold;
    }

    /// A bot's account lasts for the run alone, and is not the sandbox's to look up by name.
    void setBotGold(long long gold)
    {
        bot_->account.gold = gold;
        bot_->announceGold();
    }

    sandbox::User* seatedBot() const
    {
        const std::vector<sandbox::User*> seated = table_.seated();
        const auto bot = std::ranges::find_if(
            seated, [this](const sandbox::User* user) { return user->isBot() && user->id() != table_.ownerId(); });
        return bot == seated.end() ? nullptr : *bot;
    }

    /// The kind of a frame, or none where it is not one: a ping, or a system frame of a new session that has not yet
    /// joined its room (the handshake, sign-in and lobby of a reconnection are the same every time).
    std::optional<std::string> kindOf(const sandbox::Frame& frame)
    {
        if (frame.controller != sandbox::Frame::kExtension) {
            const auto id = static_cast<sandbox::System>(frame.request);
            if (id == sandbox::System::Handshake)
                joined_ = JsonDocument(frame.json)["rs"].asBool(); // a resumed session is still in its room
            else if (id == sandbox::System::JoinRoom)
                joined_ = true;
            if (!joined_)
                return std::nullopt;
            return systemKind(frame.request);
        }
        const JsonDocument body(frame.json);
        const std::string command = body["c"].asString();
        if (command == "ping")
            return std::nullopt;
        return fmt::format("{} {}", command, body["p"]["cmd"].asInt());
    }

    sandbox::Sandbox& sandbox_;
    sandbox::Table& table_;
    SeatChange next_ = SeatChange::Stand;
    bool playedSince_ = false;
    sandbox::User* bot_ = nullptr;
    long long gold_ = 0;
    std::set<std::string, std::less<>> lost_;
    std::set<std::string> seen_;
    std::set<std::string> pending_; // new kinds since the last cut
    std::set<std::string> cutAfter_;
    bool joined_ = true; // made where the play begins, in the room
    bool due_ = false;
    int cuts_ = 0;
};

/// Holds what the screen shows against the same read off the server, both as text. They are compared each time the
/// server's changes and straight after each cut: a snapshot must put right at once what the player missed.
class Agreement {
public:
    using Describe = std::function<std::string()>;

    /// `what` names the comparison in a failure, and may say when it happened.
    Agreement(Driver& driver, const CutAtEachEvent& cuts, Describe what, Describe shown, Describe truth)
        : driver_(driver), cuts_(cuts), what_(std::move(what)), shown_(std::move(shown)), truth_(std::move(truth))
    {}

    /// If the server's side has changed, or the line been cut, since the last look, waits up to `seconds` until the
    /// screen agrees, or `excused` holds; otherwise saves a screenshot and throws with both sides. Says whether it
    /// compared.
    bool look(float seconds, const std::function<bool()>& excused = {})
    {
        const std::string latest = truth_();
        if (latest == last_ && cuts_.cuts() == cutsSeen_)
            return false;
        last_ = latest;
        cutsSeen_ = cuts_.cuts();
        hold(seconds, excused);
        return true;
    }
    /// Compares now, whatever has changed.
    void hold(float seconds, const std::function<bool()>& excused = {})
    {
        if (driver_.waitUntil([&] { return (excused && excused()) || shown_() == truth_(); }, seconds))
            return;
        driver_.screenshot("cut-sweep/difference");
        throw std::runtime_error(
            fmt::format("{}: the screen shows\n{}\nbut the server has\n{}", what_(), shown_(), truth_()));
    }
    /// The server's side as last compared.
    const std::string& truth() const { return last_; }

private:
    Driver& driver_;
    const CutAtEachEvent& cuts_;
    Describe what_, shown_, truth_;
    std::string last_;
    int cutsSeen_ = 0;
};
