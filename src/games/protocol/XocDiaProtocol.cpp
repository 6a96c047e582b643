/*
 * Keeps the user's bets and the match history of a Xoc Dia table in step with the server, and
 * builds the table's requests. Bets go into the current match; the result completes it, adds it to
 * history and remembers it in lastBetMatch if it holds bets. Cancelling bets or forgetting the
 * table resets lastBetMatch. The result and bet handlers update this state before they announce
 * the message.
 */
#include "games/protocol/XocDiaProtocol.h"

#include "games/models/MatchResultModel.h"

namespace Z708::Core {

void XocDiaMessageManager::handleEvent(int eventId, const std::string& json)
{
    switch (eventId) {
    case ExtensionEvent::EndMatch: return handEndMatch(json);
    case ExtensionEvent::UserInfo: return handGetListBet<XocDiaListUserBetsModel>(json);
    default: return GameEventRouter::handleEvent(eventId, json);
    }
}

void XocDiaMessageManager::handleCommand(int command, const JsonReader& in, const std::string& json)
{
    switch (command) {
    case BetBoardCommand::Bet:
    case XocDiaCommand::ReBet:
    // Placing, repeating and doubling come back in the same form, a list of bets, so one handler
    // takes all three.
    case XocDiaCommand::DoubleBets: return handBet(json);
    case XocDiaCommand::CancelBets: return handCleanBets(json);
    case BetBoardCommand::Result: return handResult(json);
    case XocDiaCommand::OwnerChanged: return deliver(&Listener::onBecomeOwner, json);
    case XocDiaCommand::Error: return notify(&Listener::onError, in["em"].asString());
    default: return BetBoardMessageManager::handleCommand(command, in, json);
    }
}

void XocDiaMessageManager::forgetTable()
{
    BetBoardMessageManager::forgetTable();
    // Dropped along with the base's table data, so it does not refer to a match of the table just
    // left.
    lastBetMatch.reset();
}

void XocDiaMessageManager::handBet(const std::string& json)
{
    const auto bets = parseModel<XocDiaSetBetModel>(json);
    // One message can hold several bets of one user, and each is entered separately. An empty list
    // changes nothing but is still announced.
    for (const auto& bet : bets->listBet)
        updateBet(bets->getUserID(), *bet);
    announce(&Listener::onBet, bets);
}

void XocDiaMessageManager::handCleanBets(const std::string& json)
{
    const auto bets = parseModel<XocDiaSetBetModel>(json);
    // Only the own user's cancellation touches the kept bets; anyone else's is just passed on. The
    // current match stays, with an empty bet list, and it may not exist yet, hence the null check.
    if (isOwnUser(bets->getUserID())) {
        lastBetMatch.reset();
        if (currentMatch)
            currentMatch->listBet.clear();
    }
    notify(&Listener::onCleanBet, bets);
}

void XocDiaMessageManager::handResult(const std::string& json)
{
    tableBets.clear();
    const auto result = parseModel<XocDiaResultModel>(json);
    // Comes before the announcement, so listeners of onResult already find this match in history.
    updateResult(*result);
    announce(&Listener::onResult, result);
}

void XocDiaMessageManager::handEndMatch(const std::string& json)
{
    // An unreadable message ends here without a call, so listeners do not get an empty result list
    // for it.
    if (const JsonDocument in = parseLogged(json, kEndMatchLog); in.ok())
        notify(&Listener::onEndMatch, readResultRows<XocDiaItemEndMatch>(in));
}

void XocDiaMessageManager::updateResult(const XocDiaResultModel& result)
{
    constexpr std::size_t kMatchesKept = 20;
    XocDiaHistoryBetItemModel* match = obtainCurrentMatch();
    // Without a current match, history and lastBetMatch stay as they are; handResult still
    // announces the result.
    if (!match)
        return;
    match->setStrResult(result.getEncryptKey());
    match->setBetID(result.getOrginalResult());
    match->setisCHAN(result.getIsChan());
    // Makes room before the append: at 20 entries the first, which is the oldest, goes, leaving
    // 19, and the push brings it back to 20. Appending first would need a different comparison.
    if (history.size() >= kMatchesKept)
        history.erase(history.begin());
    history.push_back(currentMatch);
    // A match without bets sets this to null instead of keeping the one before it, so it refers to
    // the latest completed match or to nothing.
    lastBetMatch = match->listBet.empty() ? nullptr : match;
}

} // namespace Z708::Core

using namespace Z708::Core;

MessagePtr XocDiaMessageFactory::getMessageRequestBet(int spot, double gold)
{
    return playRequest({{"cmd", BetBoardCommand::Bet}, {"cid", spot}, {"bco", gold}});
}

MessagePtr XocDiaMessageFactory::getMessageRequestReBet()
{
    return playRequest({{"cmd", XocDiaCommand::ReBet}});
}

MessagePtr XocDiaMessageFactory::getMessageRequestBetDouble()
{
    return playRequest({{"cmd", XocDiaCommand::DoubleBets}});
}

MessagePtr XocDiaMessageFactory::getMessageRequestCancelBet()
{
    return playRequest({{"cmd", XocDiaCommand::CancelBets}});
}

MessagePtr XocDiaMessageFactory::getMessageRequestBecomeOwner()
{
    return playRequest({{"cmd", XocDiaCommand::BecomeOwner}});
}

MessagePtr XocDiaMessageFactory::getMessageRequestLeaveOwner()
{
    return playRequest({{"cmd", XocDiaCommand::LeaveOwner}});
}

MessagePtr XocDiaMessageFactory::getMessageRequestGetListUserInBoard()
{
    return playRequest({{"cmd", BetBoardCommand::Board}});
}

MessagePtr XocDiaMessageFactory::getMessageRequestBanCua(bool even, double gold)
{
    // The side goes out as a boolean in "bcc" and the amount in "c", unlike the bets, which use
    // "cid" and "bco".
    return playRequest({{"cmd", XocDiaCommand::SellSpot}, {"bcc", even}, {"c", gold}});
}

MessagePtr XocDiaMessageFactory::getMessageRequestCanHet()
{
    return playRequest({{"cmd", XocDiaCommand::TakeAll}});
}

MessagePtr XocDiaMessageFactory::getMessageRequestBuyBet(int spot, double gold)
{
    // Has the same fields as a plain bet; only the command tells the two apart.
    return playRequest({{"cmd", XocDiaCommand::BuySpot}, {"cid", spot}, {"bco", gold}});
}
