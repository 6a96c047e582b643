/*
 * Turns Poker messages into listener calls and builds the table's requests. Events enter at
 * handleEvent; a play message with a numeric command goes from handlePlay to the base router, and
 * handleCommand picks the callback for a command. startGameModel is set when a match starts and
 * dropped when it ends, both before the listeners are told.
 */
#include "games/protocol/PokerProtocol.h"

#include "base/Log.h"

namespace Z708::Core {

void PokerMessageManager::handleEvent(int eventId, const std::string& json)
{
    logs::debug("PokerMessageManager::onDispatchExtensionEvent {} {}!", eventId, json);
    switch (eventId) {
    case ExtensionEvent::EndMatch: return handlerEndMatch(json);
    case ExtensionEvent::Reconnect: return deliver(&Listener::onReconnect, json);
    case ExtensionEvent::UserInfo: return handlerTableState(json);
    case ExtensionEvent::Star:
    case ExtensionEvent::Jackpot:
    // Returning here keeps these three from the base router, which would otherwise get them
    // through the default case.
    case ExtensionEvent::JackpotUpdate: return;
    default: return GameEventRouter::handleEvent(eventId, json);
    }
}

void PokerMessageManager::handlePlay(const JsonReader& in, const std::string& json)
{
    // A numeric command takes the usual route. A text counts only if it is "tosg" and comes with a
    // "to" field; anything else is dropped without a listener call.
    if (in["cmd"].isInt())
        GameEventRouter::handlePlay(in, json);
    else if (in["cmd"].asString() == PokerCommand::StartCountdown && in.has("to"))
        notify(&Listener::onTimeOutStart, in["to"].asInt());
}

void PokerMessageManager::handleCommand(int command, const JsonReader& in, const std::string& json)
{
    switch (command) {
    case PokerCommand::Start: return handlerStartGame(json);
    case PokerCommand::Deal: return completeDeal<PokerDealCardModel>(json, startGameModel);
    case PokerCommand::Call:
    case PokerCommand::Raise:
    case PokerCommand::Check:
    case PokerCommand::Fold: return deliver(&Listener::onPassPlay, json);
    case BettingCommand::NextCards: return deliver(&Listener::onNextDealCard, json);
    case PokerCommand::OpenCards: return deliver(&Listener::onOpenCardFake, json);
    case PokerCommand::EndMatch: return handlerEndMatch(json);
    default: return BettingMessageManager::handleCommand(command, in, json);
    }
}

void PokerMessageManager::handlerStartGame(const std::string& json)
{
    const auto start = parseModel<PokerStartGameModel>(json);
    // Stored before the call, so a listener that reads startGameModel during onStartGame finds the
    // new match.
    startGameModel = start;
    notify(&Listener::onStartGame, start);
}

// Reached from both the EndMatch event and the EndMatch play command. startGameModel is already
// null when onEndMatch runs, so listeners must take what they need from the result.
void PokerMessageManager::handlerEndMatch(const std::string& json)
{
    startGameModel.reset();
    deliver(&Listener::onEndMatch, json);
}

void PokerMessageManager::handlerTableState(const std::string& json)
{
    const auto update = parseModel<PokerUpdateUserInfoModel>(json);
    // The whole list is replaced, not merged: a seat missing from the update is gone before the
    // listeners are called.
    listUser = update->getUserInfos();
    notify(&Listener::onUpdateUserInfo, update);
}

} // namespace Z708::Core

using namespace Z708::Core;

MessagePtr PokerMessageFactory::sendDeal()
{
    return playRequest({{"cmd", PokerCommand::Deal}});
}

MessagePtr PokerMessageFactory::sendTo(double amount, int playerNo, const std::string& startTime)
{
    // The amount goes out as "rac", just as in sendTheo; the command and the extra "st" set a
    // raise apart from a call.
    return playRequest({{"cmd", PokerCommand::Raise}, {"pn", playerNo}, {"rac", amount}, {"st", startTime}});
}

MessagePtr PokerMessageFactory::sendKhongTo(int playerNo)
{
    return LiengMessageFactory::getMessageNotBid(playerNo);
}

MessagePtr PokerMessageFactory::sendUpBo(int playerNo)
{
    return LiengMessageFactory::getMessageGiveUp(playerNo);
}

MessagePtr PokerMessageFactory::sendTheo(double amount, int playerNo)
{
    return playRequest({{"cmd", PokerCommand::Call}, {"rac", amount}, {"pn", playerNo}});
}

MessagePtr PokerMessageFactory::sendDonTay(double amount, int userId)
{
    return playRequest({{"cmd", BettingCommand::ChangeGold}, {"rac", amount}, {"uid", userId}});
}

MessagePtr PokerMessageFactory::sendShowHand()
{
    return playRequest({{"cmd", PokerCommand::FlipCard}});
}
