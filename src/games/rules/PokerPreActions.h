#pragma once

// Poker lets a waiting player arm a move before the turn comes: follow every bet, check, or fold. The armed move is
// applied once, when the turn comes, if it still fits what the server offers then.

#include "games/rules/NextAction.h"

namespace Z708::Core::poker {

namespace NextAction = betting::NextAction;

enum class PreAction { None, FollowAll, Check, Fold };

/// What the table does when the own turn comes.
enum class TurnAnswer { ShowButtons, HideButtons, SendCall, SendCheck, SendFold };

class PreActions {
public:
    /// A new match: nothing armed, and check may be armed again.
    void reset();

    PreAction armed() const { return armed_; }
    bool isArmed(PreAction action) const { return armed_ == action; }
    /// The own buttons are toggles, because another player is to act.
    bool inPreActionMode() const { return mode_; }
    bool checkAllowed() const { return checkAllowed_; }

    /// Another player is to act with this code: the own buttons become toggles, unless the round is over.
    /// Says whether they did.
    bool onOtherTurn(int nextAction);
    /// A toggle was tapped: it flips its move and disarms the others. Check flips only while it is allowed. Says
    /// whether anything changed.
    bool toggle(PreAction action);
    /// Another player raised: an armed check no longer holds, and may not be armed again until the own turn.
    /// Says whether a check was armed.
    bool onOtherRaise();
    /// The own turn came, with this code and this amount to call. Applies the armed move once, and disarms all.
    TurnAnswer onOwnTurn(int nextAction, double toCall);
    /// The own player opens a round: the buttons are plain, and nothing armed is applied.
    void leavePreActionMode() { mode_ = false; }
    /// Another player opens a round, which names no code.
    void enterPreActionMode() { mode_ = true; }

private:
    bool mode_ = false;
    PreAction armed_ = PreAction::None;
    bool checkAllowed_ = true;
};

} // namespace Z708::Core::poker
