/*
 * Turns the events and play commands of this game into listener calls, and builds the player's
 * betting requests. A match begins in two steps: Start is kept in startGameModel without a call to
 * the table, and Deal is then completed with it. The end of a match, a seat update or the loss of
 * the table drops the kept start. Whatever isn't known here goes to the base classes.
 */
#include "games/protocol/LiengProtocol.h"

#include "base/Log.h"

namespace Z708::Core {

void LiengMessageManager::handleEvent(int eventId, const std::string& json)
{
    logs::debug("LiengMessageManager::onDispatchExtensionEvent {} {}!", eventId, json);
    switch (eventId) {
    case ExtensionEvent::EndMatch: return handlerEndMatch(json);
    case ExtensionEvent::Reconnect: return deliver(&Listener::onReconnect, json);
    // The kept start is dropped before the seats are updated, so listeners called from there no
    // longer find it.
    case ExtensionEvent::UserInfo: startGameModel.reset(); return handlerUpdateUserInfo(json, "upi");
    default: return GameEventRouter::handleEvent(eventId, json);
    }
}

void LiengMessageManager::handleCommand(int command, const JsonReader& in, const std::string& json)
{
    switch (command) {
    // Stored even when no table listens, and the table isn't called yet. A second Start replaces
    // the first.
    case LiengCommand::Start: startGameModel = parseModel<LiengStartGameModel>(json); return;
    case LiengCommand::Deal: return completeDeal<LiengDealCardModel>(json, startGameModel);
    // The four betting actions share one model and one callback, so the listener must tell them
    // apart by the model.
    case LiengCommand::Call:
    case LiengCommand::Raise:
    case LiengCommand::Check:
    case LiengCommand::Fold: return deliver(&Listener::onPassPlay, json);
    case LiengCommand::EndMatch: return handlerEndMatch(json);
    default: return BettingMessageManager::handleCommand(command, in, json);
    }
}

void LiengMessageManager::forgetTable()
{
    // Without this, a new table could complete its first deal with the start of a match at the old
    // one.
    startGameModel.reset();
    listUser.clear();
}

void LiengMessageManager::handlerEndMatch(const std::string& json)
{
    // Cleared before the call, so a listener that reads startGameModel from onEndMatch finds null.
    // The event and the play command for the end both come through here.
    startGameModel.reset();
    deliver(&Listener::onEndMatch, json);
}

} // namespace Z708::Core

using namespace Z708::Core;

MessagePtr LiengMessageFactory::getMessageChangeGold(int userId, long long gold)
{
    return playRequest({{"cmd", BettingCommand::ChangeGold}, {"uid", userId}, {"dtc", gold}});
}

MessagePtr LiengMessageFactory::getMessageBid(int playerNo, double amount)
{
    return playRequest({{"cmd", LiengCommand::Raise}, {"pn", playerNo}, {"st", ""}, {"rac", amount}});
}

MessagePtr LiengMessageFactory::getMessageAcceptBid(int playerNo, double amount)
{
    // A call sends its amount as "cc", while a raise sends it as "rac".
    return playRequest({{"cmd", LiengCommand::Call}, {"cc", amount}, {"pn", playerNo}});
}

MessagePtr LiengMessageFactory::getMessageNotBid(int playerNo)
{
    return playRequest({{"cmd", LiengCommand::Check}, {"pn", playerNo}});
}

MessagePtr LiengMessageFactory::getMessageGiveUp(int playerNo)
{
    return playRequest({{"cmd", LiengCommand::Fold}, {"pn", playerNo}});
}

MessagePtr LiengMessageFactory::getMessageFlipCard(int playerNo)
{
    return playRequest({{"cmd", LiengCommand::FlipCard}, {"pn", playerNo}});
}
