#pragma once

#include "games/models/PokerModels.h"
#include "games/protocol/LiengProtocol.h"

namespace Z708::Core {

namespace PokerCommand {
using namespace LiengCommand;
constexpr int OpenCards = 30;
/// The one play command that is a text.
constexpr std::string_view StartCountdown = "tosg";
} // namespace PokerCommand

/// The stars and the jackpot do not apply to Poker: their operations are never called.
class IPokerMessageListener : public virtual IBettingGameListener {
public:
    /// A match will start in that many seconds.
    virtual void onTimeOutStart(int timeOut) = 0;
    virtual void onStartGame(const RefPtr<PokerStartGameModel>& start) = 0;
    virtual void onChiaBai(const RefPtr<PokerDealCardModel>& deal) = 0;
    virtual void onPassPlay(const RefPtr<PokerPassPlayModel>& action) = 0;
    virtual void onNextDealCard(const RefPtr<PokerDealCardNextRoudModel>& round) = 0;
    virtual void onOpenCardFake(const RefPtr<PokerOpenCardFakeModel>& shown) = 0;
    virtual void onEndMatch(const RefPtr<PokerEndMatchModel>& result) = 0;
    virtual void onReconnect(const RefPtr<LiengReconnect>& snapshot) = 0;
    virtual void onUpdateUserInfo(const RefPtr<PokerUpdateUserInfoModel>& update) = 0;
};

class PokerMessageManager final : public BettingMessageManager<IPokerMessageListener, PokerUserInfoModel>,
                                  public Singleton<PokerMessageManager> {
public:
    /// Null between matches. Like `listUser`, it outlasts the table.
    RefPtr<PokerStartGameModel> startGameModel;

private:
    using Listener = IPokerMessageListener;

    void handleEvent(int eventId, const std::string& json) override;
    void handleCommand(int command, const JsonReader& in, const std::string& json) override;
    void handlePlay(const JsonReader& in, const std::string& json) override;
    void handlerStartGame(const std::string& json);
    void handlerEndMatch(const std::string& json);
    void handlerTableState(const std::string& json);
};

} // namespace Z708::Core

/// The table sends the deal from here, and bets with LiengMessageFactory.
class PokerMessageFactory {
public:
    using MessagePtr = Z708::Core::MessagePtr;

    /// The table's owner asks for the cards after the start.
    static MessagePtr sendDeal();
    static MessagePtr sendTo(double amount, int playerNo, const std::string& startTime);
    static MessagePtr sendKhongTo(int playerNo);
    static MessagePtr sendUpBo(int playerNo);
    static MessagePtr sendTheo(double amount, int playerNo);
    static MessagePtr sendDonTay(double amount, int userId);
    static MessagePtr sendShowHand();
};
