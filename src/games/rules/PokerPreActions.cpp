/*
 * Keeps one move armed while others act and turns it into an answer when the own turn comes.
 * onOtherTurn opens the toggles, toggle arms or disarms, onOtherRaise can cancel a check, and
 * onOwnTurn uses up what is left.
 */
#include "games/rules/PokerPreActions.h"

namespace Z708::Core::poker {
namespace {

bool endsRound(int nextAction)
{
    return nextAction == NextAction::RoundOver || nextAction == NextAction::RoundOverByFold;
}

/// Check and fold both become a check when there is nothing to call.
TurnAnswer checkOrShow(int nextAction)
{
    return endsRound(nextAction) ? TurnAnswer::HideButtons : TurnAnswer::SendCheck;
}

} // namespace

void PreActions::reset()
{
    mode_ = false;
    armed_ = PreAction::None;
    checkAllowed_ = true;
}

bool PreActions::onOtherTurn(int nextAction)
{
    if (endsRound(nextAction))
        return false;
    mode_ = true;
    return true;
}

bool PreActions::toggle(PreAction action)
{
    if (!mode_ || action == PreAction::None || (action == PreAction::Check && !checkAllowed_))
        return false;
    armed_ = armed_ == action ? PreAction::None : action;
    return true;
}

bool PreActions::onOtherRaise()
{
    // If no check is armed, a raise changes nothing here and check stays allowed.
    if (armed_ != PreAction::Check)
        return false;
    armed_ = PreAction::None;
    checkAllowed_ = false;
    return true;
}

TurnAnswer PreActions::onOwnTurn(int nextAction, double toCall)
{
    checkAllowed_ = true;
    // Kept aside because the state is cleared before the answer is chosen, so the move cannot
    // apply twice.
    const PreAction armed = armed_;
    mode_ = false;
    armed_ = PreAction::None;
    switch (armed) {
    case PreAction::FollowAll:
        return nextAction == NextAction::CallOrFold ? TurnAnswer::SendCall : TurnAnswer::ShowButtons;
    case PreAction::Check: return toCall == 0 ? checkOrShow(nextAction) : TurnAnswer::ShowButtons;
    case PreAction::Fold:
        // With nothing to call, an armed fold sends a check; with 20 to call it sends a fold,
        // unless the round is over.
        if (toCall == 0)
            return checkOrShow(nextAction);
        return endsRound(nextAction) ? TurnAnswer::HideButtons : TurnAnswer::SendFold;
    case PreAction::None: break;
    }
    return TurnAnswer::ShowButtons;
}

} // namespace Z708::Core::poker
