/*
 * Turns a game's play command into a common BetKind, and a whole server model into a BetAction, or
 * into nothing if the command is unknown.
 */
#include "ui/tables/xito/BetAction.h"

// The number alone says little: 4 is a check with kXiToCommands but a raise with kLiengCommands,
// so the caller must pass its own game's table.
std::optional<BetKind> betKindOf(int command, const BetCommands& commands)
{
    constexpr int kCheckAfterTimeOut = 50;
    if (command == commands.raise)
        return BetKind::Raise;
    if (command == commands.call)
        return BetKind::Call;
    if (command == commands.check || command == kCheckAfterTimeOut)
        return BetKind::Check;
    if (command == commands.fold)
        return BetKind::Fold;
    return std::nullopt;
}

std::optional<BetAction> betActionOf(const BettingActionModel& model, const BetCommands& commands)
{
    const std::optional<BetKind> kind = betKindOf(model.getCmd(), commands);
    if (!kind)
        return std::nullopt;
    return BetAction{.kind = *kind,
                     .playerNo = model.getPlayerNo(),
                     .nextPlayer = model.getNextPlayer(),
                     .nextAction = model.getNextAction(),
                     .follow = model.getCoinFollow(),
                     .raise = model.getRaisingGold(),
                     .calling = model.getUserCallingCoin(),
                     .nextCall = model.getCallCoinNextPlayer()};
}
