/*
 * Follows a betting match from the bets through the result to the payout, and builds the requests
 * for it. A bet updates the current match, the result completes that match and appends it to
 * history, and the match end adds the user's coin result. These three handlers change the state
 * before they tell the listeners, so callbacks see the new values.
 */
#include "games/protocol/TaiXiuProtocol.h"

#include "games/models/MatchResultModel.h"
#include "games/rules/InfoTaiXiu.h"

#include <cmath>

namespace Z708::Core {

void TaiXiuMessageManager::handleEvent(int eventId, const std::string& json)
{
    switch (eventId) {
    case ExtensionEvent::EndMatch: return handEndMatch(json);
    // The event and the Board command below carry the same model and share one handler.
    case ExtensionEvent::UserInfo: return handGetListBet<TaiXiuListUserBetsModel>(json);
    default: return GameEventRouter::handleEvent(eventId, json);
    }
}

void TaiXiuMessageManager::handleCommand(int command, const JsonReader& in, const std::string& json)
{
    switch (command) {
    case BetBoardCommand::Bet: return handBet(json);
    case BetBoardCommand::Board: return handGetListBet<TaiXiuListUserBetsModel>(json);
    case BetBoardCommand::Result: return handResult(json);
    case TaiXiuCommand::History: return handHistoryBetOfRoom(json);
    default: return BetBoardMessageManager::handleCommand(command, in, json);
    }
}

void TaiXiuMessageManager::handBet(const std::string& json)
{
    const auto bet = parseModel<TaiXiuSetBetModel>(json);
    // The name is set only if updateBet returns an entry; onBet is announced either way.
    if (SetBetModel* own = updateBet(bet->getUserID(), *bet))
        own->setBetName(InfoTaiXiu::getName(bet->getBetID()));
    announce(&Listener::onBet, bet);
}

void TaiXiuMessageManager::handResult(const std::string& json)
{
    // The table's bets go with the result, even if there is no current match to complete.
    tableBets.clear();
    const auto result = parseModel<TaiXiuResultModel>(json);
    if (HistoryBetItemModel* match = obtainCurrentMatch()) {
        match->setStrResult(result->getEncryptKey());
        match->setDice(result->getNum1(), result->getNum2(), result->getNum3());
        history.push_back(currentMatch);
    }
    announce(&Listener::onResult, result);
}

void TaiXiuMessageManager::handHistoryBetOfRoom(const std::string& json)
{
    // Signed to match std::ssize, because std::min needs two arguments of the same type.
    constexpr std::ptrdiff_t kMatchesKept = 21;
    history = parseModel<UserBetInfo>(json)->listHistory;
    // Drops entries from the front, since handResult appends new ones at the back. With 30 matches
    // the first 9 go; with 5 none does, as the minimum keeps the end of the range from falling
    // before begin.
    history.erase(history.begin(), history.end() - std::min(std::ssize(history), kMatchesKept));
}

void TaiXiuMessageManager::handEndMatch(const std::string& json)
{
    const JsonDocument in = parseLogged(json, kEndMatchLog);
    // An unreadable message leaves the current match untouched and calls no listener.
    if (!in.ok())
        return;
    const auto rows = readResultRows<ItemEndMatch>(in);
    const auto own = std::ranges::find_if(rows, [](const auto& row) { return isOwnUser(row->getUserID()); });
    // Without a row for the own user the coin result is 0. Fractions are cut towards zero, so
    // -12.7 becomes -12.
    if (HistoryBetItemModel* match = obtainCurrentMatch())
        match->setCoinResult(own == rows.end() ? 0 : std::trunc((*own)->getGoldTotal()));
    notify(&Listener::onEndMatch, rows);
}

} // namespace Z708::Core

using namespace Z708::Core;

MessagePtr TaiXiuMessageFactory::getMessageRequestSendCuoc(int betId, long long gold)
{
    return playRequest({{"cmd", BetBoardCommand::Bet}, {"cid", betId}, {"bco", gold}});
}

MessagePtr TaiXiuMessageFactory::getMessageRequestGetListCuoc()
{
    return playRequest({{"cmd", BetBoardCommand::Board}});
}

MessagePtr TaiXiuMessageFactory::getMessageRequestGetListUserInBoard()
{
    return playRequest({{"cmd", TaiXiuCommand::Players}});
}

MessagePtr TaiXiuMessageFactory::getMessageRequestJoinRoom(int roomId, int position)
{
    return TableMessageFactory::getMessageRequestJoinRoom(roomId, position);
}

MessagePtr TaiXiuMessageFactory::getMessageRequestExitRoomToLobby(const std::string& group)
{
    return systemRequest(SystemRequest::UserExitRoom, {{"", group}});
}
