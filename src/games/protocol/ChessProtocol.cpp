/*
 * Builds the play requests that the chess games share. Each one names its command and the player's
 * own number, and those that change the board also carry the start time passed in. Draw offers and
 * resignations take their numbers from `ChessRequest`, because the events they cause arrive under
 * other numbers in `ChessCommand`.
 */
#include "games/protocol/ChessProtocol.h"

using namespace Z708::Core;

MessagePtr ChessMessageFactory::sendDownChess(int playerNo, int from, int to, int piece, int colour, int targetColour,
                                              bool takesKing, const std::string& pieceType,
                                              const std::string& startTime)
{
    return playRequest({{"cmd", ChessCommand::Move},
                        {"pn", playerNo},
                        {"st", startTime},
                        {"ido", from},
                        {"idn", to},
                        {"vlc", piece},
                        {"clo", colour},
                        {"cln", targetColour},
                        {"ikk", takesKing},
                        {"cte", pieceType}});
}

// Has the same fields as `sendCancleChapCo`; the command number alone tells whether the piece is
// taken off or put back.
MessagePtr ChessMessageFactory::sendChapCo(int playerNo, int cell, const std::string& startTime, int piece, int colour)
{
    return playRequest({{"cmd", ChessCommand::Handicap},
                        {"pn", playerNo},
                        {"st", startTime},
                        {"indexCoChap", cell},
                        {"valueCoChap", piece},
                        {"colorCoChap", colour}});
}

MessagePtr ChessMessageFactory::sendCancleChapCo(int playerNo, int cell, const std::string& startTime, int piece,
                                                 int colour)
{
    return playRequest({{"cmd", ChessCommand::CancelHandicap},
                        {"pn", playerNo},
                        {"st", startTime},
                        {"indexCoChap", cell},
                        {"valueCoChap", piece},
                        {"colorCoChap", colour}});
}

// Goes out as 9, while the offer reaches listeners as event 14, `DrawOffered`.
MessagePtr ChessMessageFactory::sendCauHoa(int playerNo)
{
    return playRequest({{"cmd", ChessRequest::OfferDraw}, {"pn", playerNo}});
}

MessagePtr ChessMessageFactory::sendXinThua(int playerNo)
{
    return playRequest({{"cmd", ChessRequest::Resign}, {"pn", playerNo}});
}

// The number depends on direction: 15 sent is this answer, but 15 received is `Resigned`. The
// answer arrives as 17, with the same keys `iat` and `nncf`.
MessagePtr ChessMessageFactory::sendConfirmXinThua(int playerNo, const std::string& nickName, bool agree)
{
    return playRequest(
        {{"cmd", ChessRequest::AnswerResignation}, {"pn", playerNo}, {"iat", agree}, {"nncf", nickName}});
}
