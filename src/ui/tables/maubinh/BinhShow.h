#pragma once

#include "games/models/BinhModels.h"

#include <string>
#include <vector>

// The show of a Mau Binh result is a pure function of the result: which steps run, and when.

enum class ShowStep {
    /// Every hand face down, and the mark on those who did not finish.
    NotFinished,
    /// The own unfinished hand face up.
    OwnCards,
    AllCards,
    SpecialAmounts,
    /// The three-card chi, the middle five, the last five.
    Chi1,
    Chi2,
    Chi3,
    Sweeps,
    Totals,
};

struct TimedStep {
    float at;
    ShowStep step;

    bool operator==(const TimedStep&) const = default;
};

struct ShowPlan {
    std::vector<TimedStep> steps;
    bool anySpecialHand = false;
    bool anySweep = false;
    /// No chi is compared: nobody arranged a normal hand, or all but one declared special hands.
    bool skipCompare = false;
    /// The own hand was not arranged in time.
    bool ownUnarranged = false;
};

/// `ownName` is the own user's "nn".
ShowPlan planShow(const Z708::Core::BinhViewAllModel& result, const std::string& ownName);

/// Seconds from the end-of-match message to the gold.
float goldDelay(const ShowPlan& plan);

/// The first display position of a chi (1 to 3), and its last.
inline int firstOfChi(int chi)
{
    return chi == 1 ? 0 : chi == 2 ? 3 : 8;
}
inline int lastOfChi(int chi)
{
    return chi == 1 ? 2 : chi == 2 ? 7 : 12;
}
