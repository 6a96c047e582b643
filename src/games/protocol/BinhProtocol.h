#pragma once

#include "games/models/BinhModels.h"
#include "games/protocol/GameMessageManager.h"
#include "games/protocol/GameRequests.h"

namespace Z708::Core {

namespace BinhCommand {
constexpr int Deal = 0;
constexpr int Finish = 1;
constexpr int Reopen = 2;
constexpr int AutoWin = 3;
constexpr int ViewAll = 4;
constexpr int Arrangement = 8;
} // namespace BinhCommand

class IBinhMessageListener : public virtual ISeatedGameListener, public virtual IJackpotListener {
public:
    virtual void onChiaBai(const RefPtr<ChiaBaiModel>& deal) = 0;
    /// That player has finished arranging.
    virtual void onBinhFinish(int playerNo) = 0;
    /// That player has reopened the arrangement.
    virtual void onChangeCardFinish(int playerNo) = 0;
    virtual void onViewAll(const RefPtr<BinhViewAllModel>& comparison) = 0;
    virtual void onEndMatch(const RefPtr<BinhEndMatchModel>& result) = 0;
    virtual void onReconnect(const RefPtr<BinhReconnect>& snapshot) = 0;
    virtual void onUpdateUserInfo(const std::vector<RefPtr<UserInfoModel>>& seats) = 0;
};

class BinhMessageManager final : public GameMessageManager<IBinhMessageListener>, public Singleton<BinhMessageManager> {
private:
    using Listener = IBinhMessageListener;

    void handleEvent(int eventId, const std::string& json) override;
    void handleCommand(int command, const JsonReader& in, const std::string& json) override;
    void handlerUpdateUserInfo(const std::string& json);
    void notifyAboutPlayer(void (Listener::*operation)(int), const JsonReader& in);
};

} // namespace Z708::Core

/// The server reads an arrangement from its last card to its first: see `toWireOrder` and `toWireText`.
class BinhMessageFactory : public TableMessageFactory {
public:
    /// Reports the arrangement as it stands.
    static MessagePtr getMessageRequestSendListCard(const std::string& wireText, int playerNo);
    static MessagePtr getMessageRequestSendFinishBinh(const std::vector<int>& wireOrder, int playerNo,
                                                      const std::string& startTime);
    /// Declares a hand that wins at once.
    static MessagePtr getMessageRequestSendAutoWin(const std::vector<int>& wireOrder, int playerNo,
                                                   const std::string& startTime);
    /// Reopens a finished arrangement.
    static MessagePtr getMessageRequestSendChangeCard(int playerNo, const std::string& startTime);

    static std::vector<int> toWireOrder(const std::vector<int>& arrangement);
    /// Such as "12,11,10-9,8,7,6,5-4,3,2,1,0".
    static std::string toWireText(const std::vector<int>& arrangement);
};
