/*
 * Routes Sam Loc events and commands to the listeners and keeps the declaration state in sam.
 * Declarations and accepted plays update that state, the parser of the match end receives it, and
 * the next deal resets it.
 */
#include "games/protocol/SLProtocol.h"

namespace Z708::Core {

void SLMessageManager::handleEvent(int eventId, const std::string& json)
{
    switch (eventId) {
    case ExtensionEvent::EndMatch: return notify(&Listener::onEndMatch, parseModel<SLEndMatchModel>(json, sam));
    case ExtensionEvent::Reconnect: return deliver(&Listener::onReconnect, json);
    default: return SheddingMessageManager::handleEvent(eventId, json);
    }
}

void SLMessageManager::handleCommand(int command, const JsonReader& in, const std::string& json)
{
    switch (command) {
    case SheddingCommand::Play: return handlerDownCard(json);
    case SheddingCommand::Sam: return handlerSam(in["pn"].asInt());
    // Resets first and then falls through to the base, so listeners of the deal no longer see the
    // previous declaration.
    case SheddingCommand::Deal: sam = {}; [[fallthrough]];
    default: return SheddingMessageManager::handleCommand(command, in, json);
    }
}

void SLMessageManager::handlerDownCard(const std::string& json)
{
    const auto play = parseModel<SLDownCardModel>(json);
    // A refused play changes no state but is still reported. If player 2 declared and player 3
    // then plays, chanSamPlayerNo becomes 3; a later play by player 4 makes it 4. Once set, isBao
    // stays set until the next deal.
    if (!play->isRefused()) {
        if (sam.isSam && play->getPlayerNo() != sam.samPlayerNo) {
            sam.isChanSam = true;
            sam.chanSamPlayerNo = play->getPlayerNo();
        }
        sam.isBao = sam.isBao || play->getIsBao();
    }
    notify(&Listener::onDownCards, play);
}

void SLMessageManager::handlerSam(int playerNo)
{
    // With 0 the state stays as it was, yet onSam is still called.
    if (playerNo != 0) {
        sam.isSam = true;
        sam.samPlayerNo = playerNo;
    }
    notify(&Listener::onSam, playerNo);
}

} // namespace Z708::Core

using namespace Z708::Core;

MessagePtr SLMessageFactory::getMessageRequestSam(bool declare)
{
    return playRequest({{"cmd", SheddingCommand::Sam}, {"is", declare}});
}
