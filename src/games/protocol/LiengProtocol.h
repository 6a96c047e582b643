/*
 * Declares the play commands, the table's callbacks and the request factory of this betting game.
 * The manager is a singleton that receives events, keeps the start of a match until the cards are
 * dealt, and calls the one registered listener. The command numbers serve both directions: the
 * manager switches on them and the factory sends them.
 */
#pragma once

#include "games/models/LiengModels.h"
#include "games/protocol/BettingProtocol.h"

namespace Z708::Core {

namespace LiengCommand {
// A play event without a "cmd" also reads as 0, so it is handled as a Start and replaces the kept
// start model.
constexpr int Start = 0;
constexpr int Deal = 1;
constexpr int Call = 2;
constexpr int Raise = 4;
constexpr int Check = 5;
constexpr int Fold = 6;
// Sent by the factory; the manager has no case of its own for it and passes it to its base class.
constexpr int FlipCard = 8;
constexpr int EndMatch = 55;
} // namespace LiengCommand

class ILiengMessageListener : public virtual IBettingGameListener {
public:
    // Comes with Deal, not with Start, which reaches the table only through what the deal takes
    // from it.
    virtual void onChiaBai(const RefPtr<LiengDealCardModel>& deal) = 0;
    // Covers Call, Raise, Check and Fold.
    virtual void onPassPlay(const RefPtr<LiengPassPlayModel>& action) = 0;
    virtual void onEndMatch(const RefPtr<LiengEndMatchModel>& result) = 0;
    virtual void onReconnect(const RefPtr<LiengReconnect>& snapshot) = 0;
    virtual void onUpdateUserInfo(const std::vector<RefPtr<LiengUserInfoModel>>& seats) = 0;
};

class LiengMessageManager final : public BettingMessageManager<ILiengMessageListener, LiengUserInfoModel>,
                                  public Singleton<LiengMessageManager> {
public:
    /// Null between matches, and after an update of the seats.
    RefPtr<LiengStartGameModel> startGameModel;

private:
    using Listener = ILiengMessageListener;

    void handleEvent(int eventId, const std::string& json) override;
    void handleCommand(int command, const JsonReader& in, const std::string& json) override;
    // Runs when the listener is set to null or replaced by another, and before the new one is
    // stored.
    void forgetTable() override;
    void handlerEndMatch(const std::string& json);
};

} // namespace Z708::Core

/// The Poker table bets with these too.
class LiengMessageFactory : public BettingMessageFactory {
public:
    static MessagePtr getMessageChangeGold(int userId, long long gold);
    static MessagePtr getMessageBid(int playerNo, double amount);
    static MessagePtr getMessageAcceptBid(int playerNo, double amount);
    static MessagePtr getMessageNotBid(int playerNo);
    static MessagePtr getMessageGiveUp(int playerNo);
    static MessagePtr getMessageFlipCard(int playerNo);
};
