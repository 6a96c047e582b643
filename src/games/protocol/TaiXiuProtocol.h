/*
 * Declares the Tai Xiu side of the bet-board games: listener, manager and requests. The shared
 * base is given the start model and the type of a history entry, and the manager adds bets,
 * results, history and match end on top.
 */
#pragma once

#include "games/models/TaiXiuModels.h"
#include "games/protocol/BetBoardProtocol.h"

namespace Z708::Core {

namespace TaiXiuCommand {
constexpr int Players = 10;
// Comes in as a command; TaiXiuMessageFactory has no request that sends it.
constexpr int History = 99;
} // namespace TaiXiuCommand

class ITaiXiuMessageListener : public virtual IBetBoardListener {
public:
    virtual void onStart(const RefPtr<TaiXiuStartModel>& start) = 0;
    virtual void onBet(const RefPtr<TaiXiuSetBetModel>& bet) = 0;
    virtual void onResult(const RefPtr<TaiXiuResultModel>& result) = 0;
    virtual void onGetListBet(const RefPtr<TaiXiuListUserBetsModel>& board) = 0;
};

class TaiXiuMessageManager final
    : public BetBoardMessageManager<ITaiXiuMessageListener, TaiXiuStartModel, HistoryBetItemModel>,
      public Singleton<TaiXiuMessageManager> {
private:
    using Listener = ITaiXiuMessageListener;

    void handleEvent(int eventId, const std::string& json) override;
    void handleCommand(int command, const JsonReader& in, const std::string& json) override;
    void handBet(const std::string& json);
    void handResult(const std::string& json);
    // Replaces the whole history and calls no listener, so a view has to read it again by itself.
    void handHistoryBetOfRoom(const std::string& json);
    void handEndMatch(const std::string& json);
};

} // namespace Z708::Core

class TaiXiuMessageFactory : public BetBoardMessageFactory {
public:
    /// Places a bet.
    static MessagePtr getMessageRequestSendCuoc(int betId, long long gold);
    /// Answered by `onGetListBet`.
    static MessagePtr getMessageRequestGetListCuoc();
    // The manager has no case of its own for this command, so a message that carries it goes to
    // the base.
    static MessagePtr getMessageRequestGetListUserInBoard();
    static MessagePtr getMessageRequestJoinRoom(int roomId, int position);
    static MessagePtr getMessageRequestExitRoomToLobby(const std::string& group);
};
