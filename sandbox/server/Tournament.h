#pragma once

#include "sandbox/accounts/Accounts.h"
#include "sandbox/net/Frame.h"
#include "sandbox/support/Timer.h"

#include <chrono>
#include <functional>
#include <optional>

namespace sandbox {

/// The group type that the client takes for a tournament.
constexpr int kTournamentType = 5;

/// The house's one tournament. Rounds follow each other on the clock, from the start of the server; whoever enters
/// plays with the tournament's chips, which are kept apart from gold and last for the run.
class Tournament {
public:
    static constexpr long long kEntryChips = 200'000;
    static constexpr Millis kRound = std::chrono::minutes(30);

    Tournament(Scheduler& scheduler, Accounts& accounts)
        : scheduler_(scheduler), accounts_(accounts), start_(scheduler.now()), roundEnd_(scheduler)
    {
        awaitRoundEnd();
    }

    /// The account's stand-in at the tournament, made with the entry chips on its first entry. Its gold is the chips;
    /// it is never stored.
    Account& entryOf(const Account& account);
    /// The balance that the other server counts in: an entry's gold, or an account's chips (0 before it enters).
    long long otherBalance(const Account& account) const;

    /// From 1, one for each round since the server started.
    int round() const { return round_; }
    Millis untilRoundEnds() const;
    /// Event 21: the time left in the round and its number.
    Frame clock() const;
    /// Called with the clock as each round begins, for everybody in the tournament to hear.
    std::function<void(const Frame& clock)> onNewRound;
    /// The running round starts over, untold, and it and every round after it last this long.
    void setRoundLength(Millis length);

    /// The notice of how often the entrant left a table during a match and let a turn run out.
    Frame leftDuringMatch(const Account& entry);
    /// Counted at once, told once the match is over.
    void letTurnRunOut(const Account& entry);
    /// The notice owed to the entrant at the end of a match, if any.
    std::optional<Frame> noticeAfterMatch(const Account& entry);

private:
    struct Record {
        int leaves = 0;
        int timeOuts = 0;
        bool owed = false;
    };
    Frame notice(const Record& record) const;
    void awaitRoundEnd();

    Scheduler& scheduler_;
    Accounts& accounts_;
    Millis length_ = kRound;
    /// Of the running round.
    Millis start_;
    int round_ = 1;
    Timer roundEnd_;
    std::map<int, Account> entries_;
    std::map<int, Record> records_;
};

} // namespace sandbox
