/*
 * Adds the handicap and draw-answer commands of Co Tuong to the shared chess handling, and builds
 * the requests for undo, the handicap phase and the draw answer.
 */
#include "games/protocol/CoTuongProtocol.h"

namespace Z708::Core {

void CoTuongMessageManager::handleCommand(int command, const JsonReader& in, const std::string& json)
{
    switch (command) {
    // Both directions of a handicap share one callback, and refused ones are dropped.
    case ChessCommand::CancelHandicap:
    case ChessCommand::Handicap: return deliverAccepted(&Listener::onChapCo, json);
    case ChessCommand::HandicapPhase: return deliver(&Listener::onStatusChapCo, json);
    case ChessCommand::DrawAnswered:
        return notify(&Listener::onConfirmCauHoa, in["nncf"].asString(), in["pn"].asInt(), in["iah"].asBool());
    // The shared commands, such as moves and wins, are handled only through this call.
    default: return ChessMessageManager::handleCommand(command, in, json);
    }
}

} // namespace Z708::Core

using namespace Z708::Core;

MessagePtr CoTuongMessageFactory::sendUndoChess(int playerNo)
{
    return playRequest({{"cmd", ChessCommand::Undo}, {"pn", playerNo}});
}

MessagePtr CoTuongMessageFactory::sendStatusChapCo(int playerNo, bool begin, bool end, const std::string& startTime)
{
    return playRequest({{"cmd", ChessCommand::HandicapPhase},
                        {"pn", playerNo},
                        {"beginCoChap", begin},
                        {"endCoChap", end},
                        {"st", startTime}});
}

// Sent as 14, which as an incoming command means a draw offer; the answer comes in as 16.
MessagePtr CoTuongMessageFactory::sendConfirmCauHoa(int playerNo, const std::string& nickName, bool agree)
{
    return playRequest({{"cmd", ChessRequest::AnswerDraw}, {"pn", playerNo}, {"iah", agree}, {"nncf", nickName}});
}
