/*
 * Delivers Xi To events and commands to the listeners and builds the betting requests. The deal
 * replaces listUser, the list of seats, before its callback runs. Commands without a case here go
 * to the shared betting base, and other events go to GameEventRouter.
 */
#include "games/protocol/XiToProtocol.h"

#include "base/Log.h"

namespace Z708::Core {

void XiToMessageManager::handleEvent(int eventId, const std::string& json)
{
    logs::debug("XiToMessageManager::onDispatchExtensionEvent {} {}!", eventId, json);
    switch (eventId) {
    case ExtensionEvent::EndMatch: return deliver(&Listener::onEndMatch, json);
    case ExtensionEvent::Reconnect: return handlerReconnect(json);
    case ExtensionEvent::UserInfo: return handlerUpdateUserInfo(json, "mt");
    default: return GameEventRouter::handleEvent(eventId, json);
    }
}

void XiToMessageManager::handleCommand(int command, const JsonReader& in, const std::string& json)
{
    switch (command) {
    case XiToCommand::Deal: return handlerChiaBai(json);
    // The four betting actions share one callback, so a listener can tell them apart only by the
    // model it gets.
    case XiToCommand::Call:
    case XiToCommand::Raise:
    case XiToCommand::Check:
    case XiToCommand::Fold: return deliver(&Listener::onPassPlay, json);
    case BettingCommand::NextCards: return deliver(&Listener::onNextDealCard, json);
    default: return BettingMessageManager::handleCommand(command, in, json);
    }
}

void XiToMessageManager::handlerChiaBai(const std::string& json)
{
    const auto deal = parseModel<XTChiaBaiModel>(json);
    // Set before the call, so listeners can look up the new seats during onChiaBai.
    listUser = deal->getListUser();
    notify(&Listener::onChiaBai, deal);
}

void XiToMessageManager::handlerReconnect(const std::string& json)
{
    // A snapshot of a match that has already ended is dropped without a listener call.
    if (const auto snapshot = parseModel<XTReconnectModel>(json); !snapshot->getIsEndMatch())
        notify(&Listener::onReconnect, snapshot);
}

} // namespace Z708::Core

using namespace Z708::Core;

MessagePtr XiToMessageFactory::getMessageChangeGold(int userId, double gold)
{
    return playRequest({{"cmd", BettingCommand::ChangeGold}, {"uid", userId}, {"dtc", gold}});
}

MessagePtr XiToMessageFactory::getMessageBid(int matchId, double amount)
{
    // In this request "mt" is the match id, whereas handleEvent passes the same key for the seats
    // of the UserInfo event.
    return playRequest({{"cmd", XiToCommand::Raise}, {"mt", matchId}, {"st", ""}, {"rac", amount}});
}

MessagePtr XiToMessageFactory::getMessageAcceptBid()
{
    // Calling names no amount; only the raise above sends one, in "rac".
    return playRequest({{"cmd", XiToCommand::Call}});
}

MessagePtr XiToMessageFactory::getMessageNotBid()
{
    return playRequest({{"cmd", XiToCommand::Check}});
}

MessagePtr XiToMessageFactory::getMessageGiveUp()
{
    return playRequest({{"cmd", XiToCommand::Fold}});
}

MessagePtr XiToMessageFactory::getMessageFlipCard()
{
    return playRequest({{"cmd", XiToCommand::FlipCard}});
}
