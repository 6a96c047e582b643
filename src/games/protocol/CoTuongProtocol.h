/*
 * Declares what a Co Tuong table hears and sends on top of the shared chess protocol.
 * `ChessMessageManager` calls most of these callbacks by name through its template parameter, so
 * their names and model types must fit its `deliver` calls.
 */
#pragma once

#include "games/models/CoTuongModels.h"
#include "games/protocol/ChessProtocol.h"

namespace Z708::Core {

class ICoTuongMessageListener : public virtual IChessGameListener {
public:
    // Comes for a first start and for a restart alike.
    virtual void onChiaBai(const RefPtr<CoTuongStartGameModel>& start) = 0;
    /// Only moves that the server accepted.
    virtual void onDownChess(const RefPtr<CoTuongDownChessModel>& move) = 0;
    virtual void onPassPlay(const RefPtr<CoTuongPassPlayModel>& pass) = 0;
    /// The table answers with the move that takes the king.
    virtual void onKillKing(const RefPtr<CoTuongKillKingModel>& chance) = 0;
    virtual void onWin(const RefPtr<CoTuongWinModel>& win) = 0;
    virtual void onEndMatch(const RefPtr<CoTuongEndMatchModel>& result) = 0;
    // Caused by the user info event, not by a play command.
    virtual void onUpdateInfo(const RefPtr<CoTuongUpdateInfoModel>& snapshot) = 0;
    // Comes when a piece is taken off and also when it is put back, if the server accepted it.
    virtual void onChapCo(const RefPtr<CoTuongChapCoModel>& handicap) = 0;
    virtual void onStatusChapCo(const RefPtr<CoTuongStatusChapCoModel>& phase) = 0;
    /// The answer to a draw offer.
    virtual void onConfirmCauHoa(const std::string& nickName, int playerNo, bool agreed) = 0;
};

class CoTuongMessageManager final : public ChessMessageManager<ICoTuongMessageListener>,
                                    public Singleton<CoTuongMessageManager> {
private:
    using Listener = ICoTuongMessageListener;

    // Handles the Co Tuong commands first and leaves the rest to the base class.
    void handleCommand(int command, const JsonReader& in, const std::string& json) override;
};

} // namespace Z708::Core

class CoTuongMessageFactory : public ChessMessageFactory {
public:
    static MessagePtr sendUndoChess(int playerNo);
    /// Opens or closes the handicap phase.
    static MessagePtr sendStatusChapCo(int playerNo, bool begin, bool end, const std::string& startTime);
    static MessagePtr sendConfirmCauHoa(int playerNo, const std::string& nickName, bool agree);
};
