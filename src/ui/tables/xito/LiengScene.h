#pragma once

#include "games/protocol/LiengProtocol.h"
#include "ui/tables/xito/BettingGameScene.h"

/// The table of Lieng for up to six. Each player puts in a stake and is dealt three cards, which stay face down to
/// the others until the end; then the players bet in turn until the best hand takes the pots.
class LiengScene final : public BettingGameScene, public ILiengMessageListener {
public:
    explicit LiengScene(int sceneId);

    void onChiaBai(const RefPtr<LiengDealCardModel>& deal) override;
    void onPassPlay(const RefPtr<LiengPassPlayModel>& action) override { onBetAction(*action); }
    void onEndMatch(const RefPtr<LiengEndMatchModel>& result) override;
    void onReconnect(const RefPtr<LiengReconnect>& snapshot) override;
    void onUpdateUserInfo(const std::vector<RefPtr<LiengUserInfoModel>>& seats) override { showSnapshot(seats); }

private:
    void layOutTable() override;
    void sendBid(long long amount) override;
    void sendCall(double amount) override;
    void sendCheck() override;
    void sendFold() override;
    void showGiveUp(const Z708Player& seat) override;

    void resetXito();
    void dealCardToPlayer(const LiengDealCardModel& deal);
    void finishChiaBai(int firstPlayer, int points, int handType);
    void flipCard();
    /// The animation that names a hand, on the seat's cards; none for a type without a name.
    void showHandName(Node& cardPanel, int handType, int points, float scale);
    void waitingGroupCoinFinish(const LiengEndMatchModel& result);
    void setCardWhenEndMatch(const LiengItemEndMatchModel& row, const Z708Player& seat);
    void effectMoveGroupCoinWin(Node& pot, Vec2 target, bool ownWinner, bool ownRow, int order);
    void waitForNextMatch();
    /// Whether the seat shows somebody else's hand, which lies small and face down.
    bool isOthers(const Z708Player& seat) const;

    bool flipped_ = false;
    /// Until the deal has come to an end, the first turn is the deal's to give.
    bool dealGivesTurn_ = false;
    /// The pot panels flying to the winners, with the places they come back to.
    std::vector<std::pair<Node*, Vec2>> flyingPots_;
};
