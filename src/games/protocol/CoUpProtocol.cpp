/*
 * Routes five play commands to the listener that the table registered, and builds the requests by
 * which the table asks, answers and reports. Incoming commands become either a parsed model or a
 * few plain arguments, and the rest go on to the chess base class. The requests keep no state:
 * each puts a "cmd" and its fields into one play request.
 */
#include "games/protocol/CoUpProtocol.h"

namespace Z708::Core {

void CoUpMessageManager::handleCommand(int command, const JsonReader& in, const std::string& json)
{
    switch (command) {
    case ChessCommand::Undo: return deliverAccepted(&Listener::onUndoChess, json);
    case ChessCommand::DrawAnswered: return deliver(&Listener::onConfirmCauHoa, json);
    // Both take-back commands carry two plain fields, so they are read from the open reader and no
    // model is parsed.
    case ChessCommand::AskUndo: return notify(&Listener::onXinDiLai, in["nn"].asString(), in["pn"].asInt());
    case ChessCommand::AnswerUndo: return notify(&Listener::onConfirmXinDiLai, in["aon"].asBool(), in["adu"].asBool());
    case ChessCommand::Captures: return deliver(&Listener::onChessEat, json);
    default: return ChessMessageManager::handleCommand(command, in, json);
    }
}

} // namespace Z708::Core

using namespace Z708::Core;

MessagePtr CoUpMessageFactory::sendRequestMoveAgain()
{
    return playRequest({{"cmd", ChessCommand::AskUndo}});
}

MessagePtr CoUpMessageFactory::sendUndoChess()
{
    return playRequest({{"cmd", ChessCommand::Undo}});
}

MessagePtr CoUpMessageFactory::sendResponseMoveAgain(bool agree)
{
    // Carries the answer under "aon", the key that handleCommand reads when an AnswerUndo arrives.
    return playRequest({{"cmd", ChessCommand::AnswerUndo}, {"aon", agree}});
}

MessagePtr CoUpMessageFactory::sendConfirmCauHoa(int playerNo, const std::string& nickName, bool agree, bool alwaysDeny)
{
    return playRequest(
        {{"cmd", ChessRequest::AnswerDraw}, {"pn", playerNo}, {"iah", agree}, {"ald", alwaysDeny}, {"nncf", nickName}});
}

MessagePtr CoUpMessageFactory::sendStatusChapCo(int playerNo, const std::string& startTime)
{
    return playRequest({{"cmd", ChessCommand::HandicapPhase}, {"pn", playerNo}, {"st", startTime}});
}

MessagePtr CoUpMessageFactory::sedLostFocus(int playerNo)
{
    return playRequest({{"cmd", ChessRequest::LostFocus}, {"pn", playerNo}});
}
