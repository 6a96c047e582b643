#pragma once

#include "games/models/ChanModels.h"
#include "games/models/ChanResultModels.h"
#include "games/protocol/GameMessageManager.h"
#include "games/protocol/GameRequests.h"

namespace Z708::Core {

namespace ChanCommand {
constexpr int Deal = 0;
constexpr int Discard = 2;
constexpr int Eat = 3;
constexpr int Draw = 4;
constexpr int PassOn = 5;
constexpr int GiveBack = 6;
constexpr int Claim = 8;
constexpr int ChickenPot = 13;
constexpr int UserLeave = 50;
constexpr int UserU = 53;
constexpr int ShowStock = 55;
constexpr int DeclineClaim = 95;
constexpr int Declare = 96;
constexpr int Choose = 97;
constexpr int RequestU = 98;
constexpr int HaveU = 99;
constexpr int PotTotal = 100;
constexpr int HandIncomplete = 999;
} // namespace ChanCommand

class IChanMessageListener : public virtual ISeatedGameListener {
public:
    static constexpr int kNoTimeOut = -1;

    virtual void onChiaBai(const RefPtr<ChiaBaiChanModel>& deal) = 0;
    /// Right after the deal, that player is asked to choose.
    virtual void onUserChonNoc(int playerNo) = 0;
    virtual void onChonCai(const RefPtr<ChanChonCaiModel>& choice) = 0;
    virtual void onDownCard(const RefPtr<ChanPassPlayModel>& discard) = 0;
    virtual void onGetCard(const RefPtr<ChanPassPlayModel>& draw) = 0;
    virtual void onAnChan(const RefPtr<ChanAnModel>& eat) = 0;
    virtual void onDuoi(const RefPtr<ChanDuoiModel>& pass) = 0;
    virtual void onTraCua(const RefPtr<ChanTraCuaModel>& given) = 0;
    virtual void onChiu(const RefPtr<ChanChiuModel>& claim) = 0;
    virtual void onBoChiu(const RefPtr<ChanBoChiuModel>& declined) = 0;
    /// Follows every accepted move. The time-out is in seconds.
    virtual void onNextPlayer(int playerNo, int nextAction, int timeOut) = 0;
    /// Comes in place of a refused move and of its `onNextPlayer`.
    virtual void onErrorMess(const std::string& text, int playerNo) = 0;
    /// Comes before the move that incurs the penalty.
    virtual void onBAO(int penalty, int playerNo) = 0;
    virtual void onGaNhai(const RefPtr<ChanGaNhaiModel>& pot) = 0;
    virtual void onTotalCoinGa(long long total) = 0;
    virtual void onChuaTronBai(const RefPtr<ChanChuaTronBaiModel>& notice) = 0;
    virtual void onXemNoc(const RefPtr<ChanXemNocModel>& stock) = 0;
    virtual void onUserHaveU(const RefPtr<ChanHaveUserUModel>& chance) = 0;
    virtual void onUserU(const RefPtr<ChanUserUModel>& win) = 0;
    virtual void onUserLeave(const RefPtr<ChanUserLeaveModel>& leave) = 0;
    virtual void onEndMath(const RefPtr<EndMathChanModel>& result) = 0;
    /// Followed by `onNextPlayer` if a match is running.
    virtual void onReconnect(const RefPtr<ReconnectChanModel>& snapshot) = 0;
    virtual void onUpdateUserInfo(const RefPtr<UpdateInfoChanModel>& update) = 0;
};

class ChanMessageManager final : public GameMessageManager<IChanMessageListener>, public Singleton<ChanMessageManager> {
public:
    /// The last card discarded, drawn or given back, and who put it there; a refused move puts none.
    /// Requests send them back.
    int lastCard = -1;
    int lastPlayerNo = 0;

private:
    using Listener = IChanMessageListener;

    void handleEvent(int eventId, const std::string& json) override;
    void handleCommand(int command, const JsonReader& in, const std::string& json) override;
    void handlePlay(const JsonReader& in, const std::string& json) override;

    void handleChiaBai(const std::string& json);
    void handleChonCai(const std::string& json);
    void handleUserU(const std::string& json);
    void handleReconnect(const std::string& json);
    template <class Move>
    void handleMove(void (Listener::*operation)(const RefPtr<Move>&), const std::string& json);
};

} // namespace Z708::Core

/// `playerNo` is the own player number; `offered` is the manager's `lastCard`.
class ChanMessageFactory : public TableMessageFactory {
public:
    /// Draws from the stock.
    static MessagePtr getMessageRequestSendBocNoc(int playerNo);
    /// Discards.
    static MessagePtr getMessageRequestSendDanhBai(int card);
    /// Eats the offered card with one from the hand.
    static MessagePtr getMessageRequestSendAnBai(int playerNo, int offeredBy, int ownCard, int offered);
    /// Declares a winning hand.
    static MessagePtr getMessageRequestSendU();
    /// Claims the offered card with three identical ones.
    static MessagePtr getMessageRequestSendChiu(int playerNo, int offered, const std::vector<int>& ownCards);
    /// Declines that claim.
    static MessagePtr getMessageRequestSendBoChiu(int playerNo, int offered);
    /// Gives a card back after a claim.
    static MessagePtr getMessageRequestSendTraCua(int card);
    /// Passes the offered card on.
    static MessagePtr getMessageRequestSendDuoi(int playerNo, int offered);
    static MessagePtr getMessageRequestSendXemNoc();
    /// The combinations that the winner declares.
    static MessagePtr getMessageRequestSendListCuoc(int playerNo, const std::vector<int>& declarations);
    /// The answer to `onUserChonNoc`.
    static MessagePtr getMessageRequestSendChonNoc(int choice);
};
