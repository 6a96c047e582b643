#pragma once

#include "games/models/ChessModels.h"
#include "games/protocol/GameMessageManager.h"
#include "games/protocol/GameRequests.h"

namespace Z708::Core {

/// The play commands of Co Tuong and Co Up.
namespace ChessCommand {
constexpr int Start = 0;
constexpr int Restart = 1;
constexpr int Move = 2;
constexpr int Pass = 3;
constexpr int Undo = 4;
constexpr int CancelHandicap = 6;
constexpr int Handicap = 7;
constexpr int HandicapPhase = 8;
constexpr int Begin = 12;
constexpr int Win = 13;
constexpr int DrawOffered = 14;
constexpr int Resigned = 15;
constexpr int DrawAnswered = 16;
constexpr int ResignationAnswered = 17;
constexpr int AllowOffers = 18;
constexpr int KillKing = 19;
constexpr int Score = 20;
constexpr int AskUndo = 21;
constexpr int AnswerUndo = 22;
constexpr int Captures = 23;
} // namespace ChessCommand

/// The requests whose numbers differ from those of the events that they cause.
namespace ChessRequest {
constexpr int OfferDraw = 9;
constexpr int Resign = 10;
constexpr int AnswerDraw = 14;
constexpr int AnswerResignation = 15;
constexpr int LostFocus = 100;
} // namespace ChessRequest

class IChessGameListener : public virtual ISeatedGameListener {
public:
    /// Play begins, with that player's move.
    virtual void onBegin(int playerNo) = 0;
    /// From now on a player may offer a draw or resign.
    virtual void onAllowShowDrawLose() = 0;
    /// That player offers a draw.
    virtual void onXinHoa(const std::string& nickName, int playerNo) = 0;
    /// That player resigns.
    virtual void onXinThua(const std::string& nickName, int playerNo) = 0;
    virtual void onConfirmXinThua(const std::string& nickName, int playerNo, bool agreed) = 0;
    virtual void onScore(const std::vector<RefPtr<ChessScoreModel>>& scores) = 0;
};

template <class Listener>
class ChessMessageManager : public GameMessageManager<Listener> {
protected:
    void handleEvent(int eventId, const std::string& json) override
    {
        switch (eventId) {
        case ExtensionEvent::EndMatch: return this->deliver(&Listener::onEndMatch, json);
        case ExtensionEvent::UserInfo: return this->deliver(&Listener::onUpdateInfo, json);
        default: return GameEventRouter::handleEvent(eventId, json);
        }
    }

    void handleCommand(int command, const JsonReader& in, const std::string& json) override
    {
        using namespace ChessCommand;
        const int playerNo = in["pn"].asInt();
        switch (command) {
        case Start:
        case Restart: return this->deliver(&Listener::onChiaBai, json);
        case Move: return deliverAccepted(&Listener::onDownChess, json);
        case Pass: return this->deliver(&Listener::onPassPlay, json);
        case Win: return this->deliver(&Listener::onWin, json);
        case DrawOffered: return this->notify(&Listener::onXinHoa, in["nnxh"].asString(), playerNo);
        case Resigned: return this->notify(&Listener::onXinThua, in["nnxt"].asString(), playerNo);
        case ResignationAnswered:
            return this->notify(&Listener::onConfirmXinThua, in["nncf"].asString(), playerNo, in["iat"].asBool());
        case AllowOffers: return this->notify(&Listener::onAllowShowDrawLose);
        case KillKing: return this->deliver(&Listener::onKillKing, json);
        case Score: return this->notify(&Listener::onScore, readModels<ChessScoreModel>(in["rpi"]));
        case Begin:
            if (in.has("pgf"))
                this->notify(&Listener::onBegin, in["pgf"].asInt());
            return;
        }
    }

    /// Like `deliver`, but drops what the server refused.
    template <class Model>
    void deliverAccepted(void (Listener::*operation)(const RefPtr<Model>&), const std::string& json)
    {
        if (const auto model = parseModel<Model>(json); model->getErrorCode() == kNoError)
            this->notify(operation, model);
    }
};

} // namespace Z708::Core

/// `playerNo` and `nickName` are the own ones. Cells, pieces and colours are those of ChessModels.h.
class ChessMessageFactory : public TableMessageFactory {
public:
    static MessagePtr sendDownChess(int playerNo, int from, int to, int piece, int colour, int targetColour,
                                    bool takesKing, const std::string& pieceType, const std::string& startTime);
    /// Takes a piece off as a handicap.
    static MessagePtr sendChapCo(int playerNo, int cell, const std::string& startTime, int piece, int colour);
    /// Puts it back.
    static MessagePtr sendCancleChapCo(int playerNo, int cell, const std::string& startTime, int piece, int colour);
    /// Offers a draw.
    static MessagePtr sendCauHoa(int playerNo);
    /// Resigns.
    static MessagePtr sendXinThua(int playerNo);
    static MessagePtr sendConfirmXinThua(int playerNo, const std::string& nickName, bool agree);
};
