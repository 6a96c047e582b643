#pragma once

#include "games/models/CoUpModels.h"
#include "games/protocol/ChessProtocol.h"

namespace Z708::Core {

class ICoUpMessageListener : public virtual IChessGameListener {
public:
    virtual void onChiaBai(const RefPtr<CoUpStartGameModel>& start) = 0;
    /// Only moves that the server accepted.
    virtual void onDownChess(const RefPtr<CoUpDownChessModel>& move) = 0;
    virtual void onPassPlay(const RefPtr<CoUpPassPlayModel>& pass) = 0;
    /// The table answers with the move that takes the king.
    virtual void onKillKing(const RefPtr<CoUpKillKingModel>& chance) = 0;
    virtual void onWin(const RefPtr<CoUpWinModel>& win) = 0;
    virtual void onEndMatch(const RefPtr<CoUpEndMatchModel>& result) = 0;
    virtual void onUpdateInfo(const RefPtr<CoUpUpdateInfoModel>& snapshot) = 0;
    virtual void onConfirmCauHoa(const RefPtr<CoUpConfirmHoaModel>& answer) = 0;
    /// That player asks to take a move back.
    virtual void onXinDiLai(const std::string& nickName, int playerNo) = 0;
    virtual void onConfirmXinDiLai(bool agreed, bool alwaysDeny) = 0;
    virtual void onUndoChess(const RefPtr<CoUpUndoModel>& undo) = 0;
    virtual void onChessEat(const RefPtr<CoUpChessEatModel>& captures) = 0;
};

class CoUpMessageManager final : public ChessMessageManager<ICoUpMessageListener>,
                                 public Singleton<CoUpMessageManager> {
private:
    using Listener = ICoUpMessageListener;

    void handleCommand(int command, const JsonReader& in, const std::string& json) override;
};

} // namespace Z708::Core

class CoUpMessageFactory : public ChessMessageFactory {
public:
    /// Asks to take a move back.
    static MessagePtr sendRequestMoveAgain();
    /// Grants that request.
    static MessagePtr sendUndoChess();
    /// With false, refuses it.
    static MessagePtr sendResponseMoveAgain(bool agree);
    static MessagePtr sendConfirmCauHoa(int playerNo, const std::string& nickName, bool agree, bool alwaysDeny);
    static MessagePtr sendStatusChapCo(int playerNo, const std::string& startTime);
    static constexpr auto& sendCancelChapCo = sendCancleChapCo;
    static MessagePtr sedLostFocus(int playerNo);
};
