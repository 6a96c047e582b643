/*
 * Translates Chan events into listener calls and builds the player's requests. Moves share one
 * path, `handleMove`, which either reports a refusal or records the card on the table, announces
 * the move and then names the next player. The manager keeps that card and its player in
 * `lastCard` and `lastPlayerNo`, which a reconnect restores when a match is running. Callers pass
 * these values to the requests that answer an offered card, so they must be up to date before any
 * listener runs.
 */
#include "games/protocol/ChanProtocol.h"

#include "base/Log.h"

namespace Z708::Core {

// A non-empty error text marks a refusal: the method then leaves through `onErrorMess` before it
// touches `lastCard` or `lastPlayerNo`, so the card offered earlier still stands.
template <class Move>
void ChanMessageManager::handleMove(void (Listener::*operation)(const RefPtr<Move>&), const std::string& json)
{
    const auto move = parseModel<Move>(json);
    if (!move->getMessError().empty())
        return notify(&Listener::onErrorMess, move->getMessError(), move->getPlayerNo());
    int timeOut = Listener::kNoTimeOut;
    // Only models derived from `ChanCardMoveModel` put a card on the table and carry a time-out.
    // The check is made at compile time, so other moves need no such getters; they leave both
    // fields alone and report -1 as the time-out.
    if constexpr (std::derived_from<Move, ChanCardMoveModel>) {
        lastCard = move->getCard();
        lastPlayerNo = move->getPlayerNo();
        timeOut = move->getTimeOut();
    }
    // The fields are already set here, so a listener that builds a request inside its callback
    // reads the new card. The move goes out before the turn changes.
    notify(operation, move);
    notify(&Listener::onNextPlayer, move->getNextPlayer(), move->getNextAction(), timeOut);
}

void ChanMessageManager::handleEvent(int eventId, const std::string& json)
{
    logs::debug("ChanMessageManager::onDispatchExtensionEvent {} {}!", eventId, json);
    // This parse only checks the text: malformed JSON is dropped here, before any model is built
    // from it.
    if (!parseLogged(json, nullptr).ok())
        return;
    switch (eventId) {
    case ExtensionEvent::EndMatch: return deliver(&Listener::onEndMath, json);
    case ExtensionEvent::Reconnect: return handleReconnect(json);
    case ExtensionEvent::UserInfo:
        logs::debug("aaaaaaaaaaaaa json={}", json);
        return deliver(&Listener::onUpdateUserInfo, json);
    // Only adds a log line; the event itself is handled by the base class like any other id
    // without a case.
    case ExtensionEvent::Dealer: logs::debug("handleDealerUser {}", json); [[fallthrough]];
    default: return GameEventRouter::handleEvent(eventId, json);
    }
}

void ChanMessageManager::handlePlay(const JsonReader& in, const std::string& json)
{
    // `b` comes along with an ordinary play event, so the penalty is reported first and the event
    // then takes its normal route.
    if (in.has("b"))
        notify(&Listener::onBAO, in["b"].asInt(), in["pn"].asInt());
    GameEventRouter::handlePlay(in, json);
}

void ChanMessageManager::handleCommand(int command, const JsonReader&, const std::string& json)
{
    switch (command) {
    case ChanCommand::Deal: return handleChiaBai(json);
    case ChanCommand::Discard: return handleMove(&Listener::onDownCard, json);
    case ChanCommand::Eat: return handleMove(&Listener::onAnChan, json);
    case ChanCommand::Draw: return handleMove(&Listener::onGetCard, json);
    case ChanCommand::PassOn: return handleMove(&Listener::onDuoi, json);
    case ChanCommand::GiveBack: return handleMove(&Listener::onTraCua, json);
    case ChanCommand::Claim: return handleMove(&Listener::onChiu, json);
    case ChanCommand::DeclineClaim: return handleMove(&Listener::onBoChiu, json);
    case ChanCommand::ChickenPot: return deliver(&Listener::onGaNhai, json);
    case ChanCommand::UserLeave: return deliver(&Listener::onUserLeave, json);
    case ChanCommand::UserU: return handleUserU(json);
    case ChanCommand::ShowStock: return deliver(&Listener::onXemNoc, json);
    case ChanCommand::Choose: return handleChonCai(json);
    // This number is also the one that `getMessageRequestSendU` sends. Coming in, it is only
    // logged and reaches no listener.
    case ChanCommand::RequestU: return logs::debug("handleRequestU {}", json);
    case ChanCommand::HaveU: return deliver(&Listener::onUserHaveU, json);
    case ChanCommand::PotTotal:
        return notify(&Listener::onTotalCoinGa, parseModel<ChanTotalCoinChickenModel>(json)->getTotalGaCoin());
    case ChanCommand::HandIncomplete: return deliver(&Listener::onChuaTronBai, json);
    }
}

// The player who goes first in the deal is the one asked to choose, and listeners get the deal
// before that question.
void ChanMessageManager::handleChiaBai(const std::string& json)
{
    const auto deal = parseModel<ChiaBaiChanModel>(json);
    notify(&Listener::onChiaBai, deal);
    notify(&Listener::onUserChonNoc, deal->getPlayerGoFirst());
}

// The choice settles who starts, so the turn is announced from it, without a time-out.
void ChanMessageManager::handleChonCai(const std::string& json)
{
    const auto choice = parseModel<ChanChonCaiModel>(json);
    notify(&Listener::onChonCai, choice);
    notify(&Listener::onNextPlayer, choice->getPlayerGoFirst(), choice->getNextAction(), Listener::kNoTimeOut);
}

// Checks for a refusal as `handleMove` does, but an accepted win is not followed by `onNextPlayer`
// and leaves the last card unchanged.
void ChanMessageManager::handleUserU(const std::string& json)
{
    const auto win = parseModel<ChanUserUModel>(json);
    if (win->getMessError().empty())
        notify(&Listener::onUserU, win);
    else
        notify(&Listener::onErrorMess, win->getMessError(), win->getPlayerNo());
}

void ChanMessageManager::handleReconnect(const std::string& json)
{
    const auto snapshot = parseModel<ReconnectChanModel>(json);
    const RefPtr<MatchDataReconnectChanModel> match = snapshot->getMatchDataReconect();
    // The match data may be absent. The fields are restored before `onReconnect`, so listeners can
    // already use them while they rebuild the table.
    if (match) {
        lastCard = match->getLastCard();
        lastPlayerNo = match->getPreviuosPlayer();
    }
    notify(&Listener::onReconnect, snapshot);
    // Comes after the snapshot, so the table is set up before a turn is announced on it.
    if (match)
        notify(&Listener::onNextPlayer, match->getCurrentPlayer(), match->getNextAction(), Listener::kNoTimeOut);
}

} // namespace Z708::Core

using namespace Z708::Core;

MessagePtr ChanMessageFactory::getMessageRequestSendBocNoc(int playerNo)
{
    return playRequest({{"pn", playerNo}, {"cmd", ChanCommand::Draw}});
}

MessagePtr ChanMessageFactory::getMessageRequestSendDanhBai(int card)
{
    return playRequest({{"c", card}, {"cmd", ChanCommand::Discard}});
}

// Here `c` is the player's own card and the offered one goes in `ca`. In the claim, decline and
// pass-on requests `c` is the offered card, so the two must not be swapped.
MessagePtr ChanMessageFactory::getMessageRequestSendAnBai(int playerNo, int offeredBy, int ownCard, int offered)
{
    return playRequest(
        {{"pn", playerNo}, {"prp", offeredBy}, {"c", ownCard}, {"ca", offered}, {"cmd", ChanCommand::Eat}});
}

MessagePtr ChanMessageFactory::getMessageRequestSendU()
{
    return playRequest({{"cmd", ChanCommand::RequestU}});
}

MessagePtr ChanMessageFactory::getMessageRequestSendChiu(int playerNo, int offered, const std::vector<int>& ownCards)
{
    return playRequest({{"c", offered}, {"lc", ownCards}, {"pn", playerNo}, {"cmd", ChanCommand::Claim}});
}

MessagePtr ChanMessageFactory::getMessageRequestSendBoChiu(int playerNo, int offered)
{
    return playRequest({{"c", offered}, {"pn", playerNo}, {"cmd", ChanCommand::DeclineClaim}});
}

MessagePtr ChanMessageFactory::getMessageRequestSendTraCua(int card)
{
    return playRequest({{"c", card}, {"cmd", ChanCommand::GiveBack}});
}

MessagePtr ChanMessageFactory::getMessageRequestSendDuoi(int playerNo, int offered)
{
    return playRequest({{"c", offered}, {"pn", playerNo}, {"cmd", ChanCommand::PassOn}});
}

MessagePtr ChanMessageFactory::getMessageRequestSendXemNoc()
{
    return playRequest({{"cmd", ChanCommand::ShowStock}});
}

MessagePtr ChanMessageFactory::getMessageRequestSendListCuoc(int playerNo, const std::vector<int>& declarations)
{
    return playRequest({{"csl", declarations}, {"pn", playerNo}, {"cmd", ChanCommand::Declare}});
}

MessagePtr ChanMessageFactory::getMessageRequestSendChonNoc(int choice)
{
    return playRequest({{"chg", choice}, {"cmd", ChanCommand::Choose}});
}
