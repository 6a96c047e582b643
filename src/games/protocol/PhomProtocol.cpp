/*
 * Handles the events of a game in which players discard, eat, draw and lay down card groups, and
 * builds the requests for those moves. The manager inherits a record of the table, with discard
 * piles, eaten cards and laid groups. Handlers that change the record do so before they notify, so
 * a listener can read the new state from its callback. Most moves end with onNextPlayer, which
 * tells the table whose turn follows and what that player has to do.
 */
#include "games/protocol/PhomProtocol.h"

#include "base/Log.h"

namespace Z708::Core {

void PhomMessageManager::handleEvent(int eventId, const std::string& json)
{
    logs::debug("PhomMessageManager::onDispatchExtensionEvent {} {}!", eventId, json);
    switch (eventId) {
    case ExtensionEvent::EndMatch: return handlerEndmath(json);
    case ExtensionEvent::Reconnect: return handlerReconnect(json);
    case ExtensionEvent::UserInfo: return deliver(&Listener::onUpdateUserInfo, json);
    default: return GameEventRouter::handleEvent(eventId, json);
    }
}

void PhomMessageManager::handleCommand(int command, const JsonReader& in, const std::string& json)
{
    // There is no default case: a command that isn't listed has no effect.
    switch (command) {
    case PhomCommand::Deal: return handlerChiaBai(json);
    case PhomCommand::AutoWin: return deliver(&Listener::onAutoWin, json);
    case PhomCommand::Discard: return handlerDownCard(json);
    case PhomCommand::Eat: return handlerAnPhom(json);
    case PhomCommand::LayDown:
    case PhomCommand::LayDownChosen: return handlerListPhom(json);
    case PhomCommand::ChangePhom: return handlerDoiPhom(json);
    case PhomCommand::Draw: return handlerGetCard(json);
    case PhomCommand::SendCards: return handlerSendCard(json);
    case PhomCommand::RemainCards: return deliver(&Listener::onRemainCard, json);
    case PhomCommand::HaveU: return deliver(&Listener::onUserHaveU, json);
    // The model is parsed here and not by deliver, because deliverMove also needs it for the turn
    // that follows.
    case PhomCommand::UserLeave: return deliverMove(&Listener::onUserLeave, parseModel<PhomUserLeaveModel>(json));
    case PhomCommand::UserU: return handlerUserU(json);
    case PhomCommand::ReturnCard: return deliver(&Listener::onReturnCard, json);
    case PhomCommand::LayDownChoices: return deliver(&Listener::onListCardDownPhom, json);
    case PhomCommand::SkipSend: return deliverMove(&Listener::onSkipSendCard, parseModel<PhomSkipSendCardModel>(json));
    // Each element comes back through handlePlay to this switch, so it updates the record and
    // calls the table in the order of the batch.
    case PhomCommand::Batch: return handlerGroup(in);
    }
}

void PhomMessageManager::handlerChiaBai(const std::string& json)
{
    // Has to come first, or piles and groups of the previous match would still be in the record
    // when the table hears of the deal.
    clearRecord();
    const auto deal = parseModel<PhomChiaBaiModel>(json);
    notify(&Listener::onChiaBai, deal);
    // The action is fixed here and not read from the deal: the player who goes first starts with a
    // discard, without drawing.
    notify(&Listener::onNextPlayer, deal->getplayerGoFirst(), PhomAction::Discard);
}

void PhomMessageManager::handlerDownCard(const std::string& json)
{
    const auto discard = parseModel<PhomDownCardModel>(json);
    // Recorded even without a table, so that later eats find the card in its pile.
    addDownCard(discard->getCard(), discard->getPlayerNo());
    notify(&Listener::onDownCard, discard);
    // One discard can cause up to four calls, in this order: the discard, the start of the
    // laying-down round, the closing discard, the next turn.
    if (discard->getVongHaPhom())
        notify(&Listener::onVongHaPhom);
    if (discard->getNguoiChotHa())
        notify(&Listener::onChotHa, discard->getPlayerNo());
    notify(&Listener::onNextPlayer, discard->getNextPlayer(), discard->getNextAction());
}

void PhomMessageManager::handlerAnPhom(const std::string& json)
{
    const auto eat = parseModel<AnPhomModel>(json);
    // The player whose pile loses the eaten card, and so becomes one card shorter.
    const int shortPile = eat->getPhom().getplayerNo();
    // A refused eat leaves the eaten card in its pile, but the table still hears of it below and
    // gets the next turn.
    if (!eat->isRefused()) {
        removeDownCard(eat->getPhom().geteatAnCard(), shortPile);
        listEatCard.push_back(eat->getPhom().geteatAnCard());
    }
    deliverMove(&Listener::onAnPhom, eat);

    // The pile that gives up its last discard to fill the gap. It is read after the eaten card was
    // removed, so that card can't be picked again.
    const int longPile = eat->getPreviousStarKeeper();
    // Nothing moves if both piles are the same or the giving pile is empty. Example: the card
    // eaten came from player 2 and player 0 is the giver with last discard 17. Then 17 leaves pile
    // 0, joins pile 2, and the table gets onMoveCard(0, 2, 17) after the eat and its turn.
    if (const int card = getLastDownCard(longPile); longPile != shortPile && card != kNoCard) {
        removeDownCard(card, longPile);
        addDownCard(card, shortPile);
        notify(&Listener::onMoveCard, longPile, shortPile, card);
    }
}

void PhomMessageManager::handlerListPhom(const std::string& json)
{
    const auto laid = parseModel<PhomDownPhomModel>(json);
    // All groups are in the record before the table is called once for the whole move.
    for (const InfoPhomModel& phom : laid->listPhom)
        recordPhom(phom);
    deliverMove(&Listener::onListPhom, laid);
}

void PhomMessageManager::handlerDoiPhom(const std::string& json)
{
    const auto change = parseModel<PhomDoiPhomModel>(json);
    // Uses notify and not deliverMove, so changing a group announces no next turn.
    notify(&Listener::onDoiPhom, change);
    if (change->getVongHaPhom())
        notify(&Listener::onVongHaPhom);
}

void PhomMessageManager::handlerGetCard(const std::string& json)
{
    const auto draw = parseModel<PhomGetCardModel>(json);
    // With a code of 0 the event ends here: the table hears neither of a card nor of a turn.
    if (draw->getEC() == 0)
        return;
    notify(&Listener::onGetCard, draw);
    // The turn stays with the player who drew; only the action changes.
    notify(&Listener::onNextPlayer, draw->getPlayerNo(), draw->getNextAction());
}

void PhomMessageManager::handlerSendCard(const std::string& json)
{
    const auto send = parseModel<PhomSendCardModel>(json);
    // Sent cards are added by the id of the group they join, so that group has to be in the record
    // already.
    for (const InfoPhomModel& sent : send->listPhom)
        recordSentCards(sent.getPhomId(), sent.listCard);
    deliverMove(&Listener::onSendCard, send);
}

void PhomMessageManager::handlerUserU(const std::string& json)
{
    const auto win = parseModel<PhomUserUModel>(json);
    // Kept because handlerEndmath needs this number later, when the match result arrives.
    playerNoU = win->getPlayerNo();
    notify(&Listener::onUserU, win);
}

void PhomMessageManager::handlerEndmath(const std::string& json)
{
    const auto result = makeRef<EndMathPhomModel>();
    // Has to be set before parse, so that the number is in the model while the result is read.
    // This is why the model is made empty here and not with parseModel, which would parse at once.
    result->setUserID_U(playerNoU);
    result->parse(json);
    notify(&Listener::onEndMath, result);
}

void PhomMessageManager::handlerReconnect(const std::string& json)
{
    const auto snapshot = parseModel<ReconnectPhomModel>(json);
    // The record is rebuilt from the players in the snapshot before the table draws itself, since
    // the moves made meanwhile may not have arrived here.
    restoreRecord(snapshot->listPlayer);
    notify(&Listener::onReconnect, snapshot);
}

} // namespace Z708::Core

using namespace Z708::Core;

MessagePtr PhomMessageFactory::getMessageDownCard(int card)
{
    return playRequest({{"cmd", PhomCommand::Discard}, {"c", card}});
}

MessagePtr PhomMessageFactory::getMessageRequestSendAnPhom(int card, int discarder, const std::string& startTime,
                                                           const std::vector<int>& ownCards)
{
    return playRequest(
        {{"c", card}, {"prp", discarder}, {"st", startTime}, {"lc", ownCards}, {"cmd", PhomCommand::Eat}});
}

MessagePtr PhomMessageFactory::getMessageRequestSendDownPhom(const std::vector<int>& cards)
{
    return playRequest({{"lc", cards}, {"cmd", PhomCommand::LayDown}});
}

MessagePtr PhomMessageFactory::getMessageRequestSendDoiPhom(int phomId, const std::string& startTime,
                                                            const std::vector<int>& cards)
{
    return playRequest({{"id", phomId}, {"st", startTime}, {"lc", cards}, {"cmd", PhomCommand::ChangePhom}});
}

MessagePtr PhomMessageFactory::getMessageRequestSendGetCard()
{
    return playRequest({{"cmd", PhomCommand::Draw}});
}

MessagePtr
PhomMessageFactory::getMessageRequestSendCard(const std::vector<Z708::Core::PhomListCardSendCardModel>& sends)
{
    JsonArray list;
    // Each send becomes one object with its group id and cards, so sends to groups 3 and 5 give a
    // "pl" of two objects. An empty vector sends an empty list.
    for (const PhomListCardSendCardModel& send : sends)
        list.add(JsonObject{{"ph", send.getPhomID()}, {"lc", send.listCard}});
    return playRequest({{"pl", list}, {"cmd", PhomCommand::SendCards}});
}

MessagePtr PhomMessageFactory::getMessageRequestSkipSendCard()
{
    return playRequest({{"cmd", PhomCommand::SkipSend}});
}

MessagePtr PhomMessageFactory::getMessageRequestSendListPhomSelect(const std::vector<int>& lc,
                                                                   const std::vector<int>& lpns,
                                                                   const std::string& startTime,
                                                                   const std::vector<int>& sc,
                                                                   const std::vector<int>& lpa)
{
    // Differs from LayDown in its command and its extra lists, but handleCommand treats both
    // commands alike when they arrive.
    return playRequest(
        {{"lc", lc}, {"lpns", lpns}, {"st", startTime}, {"sc", sc}, {"lpa", lpa}, {"cmd", PhomCommand::LayDownChosen}});
}

MessagePtr PhomMessageFactory::getMessageUserRequestU()
{
    // RequestU is for sending and has no case in handleCommand; a win is announced by UserU.
    return playRequest({{"cmd", PhomCommand::RequestU}});
}
