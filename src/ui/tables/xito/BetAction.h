#pragma once

#include "games/models/BettingModels.h"
#include "games/rules/NextAction.h"

#include <optional>

/// The four things a player of Xi To, Lieng or Poker does in a turn.
enum class BetKind { Raise, Call, Check, Fold };

/// How a game numbers them in its play commands.
struct BetCommands {
    int raise;
    int call;
    int check;
    int fold;
};

inline constexpr BetCommands kXiToCommands{.raise = 3, .call = 1, .check = 4, .fold = 5};
/// Poker numbers them as Lieng does.
inline constexpr BetCommands kLiengCommands{.raise = 4, .call = 2, .check = 5, .fold = 6};

namespace NextAction = Z708::Core::betting::NextAction;

/// One action as the table shows it, whichever game sent it.
struct BetAction {
    BetKind kind = BetKind::Check;
    int playerNo = -1;
    int nextPlayer = -1;
    int nextAction = 0;
    /// What the next player must put in to follow ("cfl").
    double follow = 0;
    /// What a raise put in ("rac").
    double raise = 0;
    /// What a call put in ("ucc"); after a fold, what the next player must call.
    double calling = 0;
    /// What the next player must call ("ccn").
    double nextCall = 0;
};

/// Nothing for a command that is none of the four. Every game also counts command 50 as a check.
std::optional<BetKind> betKindOf(int command, const BetCommands& commands);
std::optional<BetAction> betActionOf(const BettingActionModel& model, const BetCommands& commands);
