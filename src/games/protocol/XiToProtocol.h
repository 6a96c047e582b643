/*
 * Declares the Xi To command numbers, listener, manager and requests on top of the shared betting
 * base. The manager turns incoming messages into listener calls and fills the inherited listUser,
 * while the factory is stateless and only builds messages.
 */
#pragma once

#include "games/models/XiToModels.h"
#include "games/protocol/BettingProtocol.h"

namespace Z708::Core {

namespace XiToCommand {
// The numbers are the values of the "cmd" field, used for requests and incoming messages alike.
constexpr int Deal = 0;
constexpr int Call = 1;
constexpr int Raise = 3;
constexpr int Check = 4;
constexpr int Fold = 5;
// Used for sending: XiToMessageManager has no case for it and would leave an incoming one to the
// base.
constexpr int FlipCard = 29;
} // namespace XiToCommand

class IXiToMessageListener : public virtual IBettingGameListener {
public:
    virtual void onChiaBai(const RefPtr<XTChiaBaiModel>& deal) = 0;
    virtual void onPassPlay(const RefPtr<XTPassPlayModel>& action) = 0;
    virtual void onNextDealCard(const RefPtr<XTDealCardModel>& round) = 0;
    virtual void onEndMatch(const RefPtr<XTEndMatchModel>& result) = 0;
    /// Only during a match.
    virtual void onReconnect(const RefPtr<XTReconnectModel>& snapshot) = 0;
    virtual void onUpdateUserInfo(const std::vector<RefPtr<XTUserInfoModel>>& seats) = 0;
};

class XiToMessageManager final : public BettingMessageManager<IXiToMessageListener, XTUserInfoModel>,
                                 public Singleton<XiToMessageManager> {
private:
    using Listener = IXiToMessageListener;

    void handleEvent(int eventId, const std::string& json) override;
    void handleCommand(int command, const JsonReader& in, const std::string& json) override;
    // Drops the seats with the table, so that those of the old table are not taken for the next
    // one's.
    void forgetTable() override { listUser.clear(); }
    void handlerChiaBai(const std::string& json);
    void handlerReconnect(const std::string& json);
};

} // namespace Z708::Core

class XiToMessageFactory : public BettingMessageFactory {
public:
    /// The buy-in, at the Lieng and Poker tables too.
    static MessagePtr getMessageChangeGold(int userId, double gold);
    static MessagePtr getMessageBid(int matchId, double amount);
    // This request and the three below send only their command, with neither player nor amount.
    static MessagePtr getMessageAcceptBid();
    static MessagePtr getMessageNotBid();
    static MessagePtr getMessageGiveUp();
    static MessagePtr getMessageFlipCard();
};
