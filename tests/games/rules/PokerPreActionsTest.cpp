/*
 * Checks the moves that a poker player can arm while others act, and what becomes of them on the
 * player's own turn. onOtherTurn opens the choice, toggle arms or disarms a move, onOtherRaise may
 * cancel it, and onOwnTurn turns it into an answer and clears it. The calls share the state of one
 * PreActions object, so their order matters.
 */
#include "games/rules/PokerPreActions.h"

#include <gtest/gtest.h>

namespace {

using namespace Z708::Core::poker;
using enum TurnAnswer;

PreActions armedWith(PreAction action)
{
    PreActions pre;
    // Must come before toggle, which arms nothing unless another player is to act.
    pre.onOtherTurn(NextAction::CallOrFold);
    pre.toggle(action);
    return pre;
}

TEST(PokerPreActions, TheArmedMoveMeetsTheOwnTurn)
{
    // The state of the round comes before the armed move: when it is over, the buttons are hidden
    // even with a fold armed and 400 to call. Otherwise a move that does not fit the turn shows
    // the buttons again, except that a fold becomes a check when nothing is owed.
    const struct {
        PreAction armed;
        int code;
        double toCall;
        TurnAnswer expected;
        const char* note;
    } cases[] = {
        {PreAction::None, NextAction::CallOrFold, 400, ShowButtons, "nothing armed"},
        {PreAction::FollowAll, NextAction::CallOrFold, 400, SendCall, ""},
        {PreAction::FollowAll, NextAction::RaiseOrCheck, 0, ShowButtons, "nothing to follow"},
        {PreAction::Check, NextAction::RaiseOrCheck, 0, SendCheck, ""},
        {PreAction::Check, NextAction::CallOrFold, 400, ShowButtons, "a check cannot answer a bet"},
        {PreAction::Check, NextAction::RoundOver, 0, HideButtons, ""},
        {PreAction::Check, NextAction::RoundOverByFold, 0, HideButtons, ""},
        {PreAction::Fold, NextAction::RaiseOrCheck, 0, SendCheck, "nobody folds what is free"},
        {PreAction::Fold, NextAction::CallOrFold, 400, SendFold, ""},
        {PreAction::Fold, NextAction::RoundOverByFold, 400, HideButtons, ""},
    };
    for (const auto& [armed, code, toCall, expected, note] : cases) {
        PreActions pre = armedWith(armed);
        EXPECT_EQ(pre.onOwnTurn(code, toCall), expected) << static_cast<int>(armed) << " " << code << " " << note;
        // If the move stayed armed, it would answer a later turn for which the player never chose
        // it.
        EXPECT_EQ(pre.armed(), PreAction::None) << "applied once";
        EXPECT_FALSE(pre.inPreActionMode());
    }
}

TEST(PokerPreActions, TogglesArmOneMoveAtATime)
{
    PreActions pre;
    EXPECT_FALSE(pre.toggle(PreAction::Fold)) << "only while another player is to act";
    // A round that ended by folding has no turn to wait for, so this call does not open the
    // choice.
    EXPECT_FALSE(pre.onOtherTurn(NextAction::RoundOverByFold));
    ASSERT_TRUE(pre.onOtherTurn(NextAction::RaiseOrCheck));

    pre.toggle(PreAction::Check);
    EXPECT_TRUE(pre.isArmed(PreAction::Check));
    pre.toggle(PreAction::Fold);
    EXPECT_TRUE(pre.isArmed(PreAction::Fold)) << "and disarms the check";
    pre.toggle(PreAction::Fold);
    EXPECT_EQ(pre.armed(), PreAction::None) << "a second tap disarms";
}

TEST(PokerPreActions, ARaiseCancelsAnArmedCheckUntilTheOwnTurn)
{
    PreActions pre = armedWith(PreAction::Check);
    // True reports that an armed move was cancelled.
    EXPECT_TRUE(pre.onOtherRaise());
    EXPECT_EQ(pre.armed(), PreAction::None);
    EXPECT_FALSE(pre.toggle(PreAction::Check));
    EXPECT_TRUE(pre.toggle(PreAction::FollowAll)) << "the others stay open";
    EXPECT_FALSE(pre.onOtherRaise()) << "only a check is cancelled";
    EXPECT_TRUE(pre.isArmed(PreAction::FollowAll));

    // The ban on checking outlasts the raise and is gone once the own turn has passed and another
    // player is to act again.
    pre.onOwnTurn(NextAction::CallOrFold, 800);
    pre.onOtherTurn(NextAction::CallOrFold);
    EXPECT_TRUE(pre.toggle(PreAction::Check)) << "allowed again after the own turn";

    // With a fold armed there is no check to cancel, so checking stays allowed even though a raise
    // was made.
    PreActions other = armedWith(PreAction::Fold);
    other.onOtherRaise();
    EXPECT_TRUE(other.checkAllowed()) << "a raise withdraws the check only when it cancels one";
}

} // namespace
