#pragma once

#include "games/models/XocDiaModels.h"
#include "games/protocol/BetBoardProtocol.h"

namespace Z708::Core {

namespace XocDiaCommand {
constexpr int Error = -1;
constexpr int SellSpot = 7;
constexpr int TakeAll = 10;
constexpr int ReBet = 11;
constexpr int CancelBets = 12;
constexpr int BecomeOwner = 14;
constexpr int LeaveOwner = 16;
constexpr int BuySpot = 18;
constexpr int DoubleBets = 21;
constexpr int OwnerChanged = 23;
} // namespace XocDiaCommand

class IXocDiaMessageListener : public virtual IBetBoardListener {
public:
    virtual void onStart(const RefPtr<XocDiaStartModel>& start) = 0;
    virtual void onBet(const RefPtr<XocDiaSetBetModel>& bets) = 0;
    /// A player took his bets back.
    virtual void onCleanBet(const RefPtr<XocDiaSetBetModel>& bets) = 0;
    virtual void onResult(const RefPtr<XocDiaResultModel>& result) = 0;
    virtual void onBecomeOwner(const RefPtr<XocDiaBecomeOwnerModel>& change) = 0;
    virtual void onGetListBet(const RefPtr<XocDiaListUserBetsModel>& board) = 0;
    /// The server refused a request.
    virtual void onError(const std::string& text) = 0;
};

class XocDiaMessageManager final
    : public BetBoardMessageManager<IXocDiaMessageListener, XocDiaStartModel, XocDiaHistoryBetItemModel>,
      public Singleton<XocDiaMessageManager> {
public:
    /// The last match, if the player bet in it and has not cancelled a bet since.
    RefPtr<XocDiaHistoryBetItemModel> lastBetMatch;

private:
    using Listener = IXocDiaMessageListener;

    void handleEvent(int eventId, const std::string& json) override;
    void handleCommand(int command, const JsonReader& in, const std::string& json) override;
    void forgetTable() override;
    void handBet(const std::string& json);
    void handCleanBets(const std::string& json);
    void handResult(const std::string& json);
    void handEndMatch(const std::string& json);
    void updateResult(const XocDiaResultModel& result);
};

} // namespace Z708::Core

class XocDiaMessageFactory : public BetBoardMessageFactory {
public:
    static MessagePtr getMessageRequestBet(int spot, double gold);
    /// Repeats the bets of the last match.
    static MessagePtr getMessageRequestReBet();
    static MessagePtr getMessageRequestBetDouble();
    static MessagePtr getMessageRequestCancelBet();
    /// Asks to be the bank.
    static MessagePtr getMessageRequestBecomeOwner();
    static MessagePtr getMessageRequestLeaveOwner();
    static MessagePtr getMessageRequestGetListUserInBoard();
    static constexpr auto& getMessageRequestGetBetHistory = getMessageRequestGetListUserInBoard;
    /// The bank sells the even or the odd spot.
    static MessagePtr getMessageRequestBanCua(bool even, double gold);
    /// The bank takes all bets.
    static MessagePtr getMessageRequestCanHet();
    static MessagePtr getMessageRequestBuyBet(int spot, double gold);
};
