#pragma once

#include "games/protocol/XiToProtocol.h"
#include "ui/tables/xito/BettingGameScene.h"

/// The table of Xi To: five-card stud for up to five. Each player is dealt a hidden and an open card, then one open
/// card a betting round, up to five; the pots go to the best hand at the end.
class XiToScene final : public BettingGameScene, public IXiToMessageListener {
public:
    explicit XiToScene(int sceneId);

    void onChiaBai(const RefPtr<XTChiaBaiModel>& deal) override;
    void onPassPlay(const RefPtr<XTPassPlayModel>& action) override { onBetAction(*action); }
    void onNextDealCard(const RefPtr<XTDealCardModel>& round) override;
    void onEndMatch(const RefPtr<XTEndMatchModel>& result) override;
    void onReconnect(const RefPtr<XTReconnectModel>& snapshot) override;
    void onUpdateUserInfo(const std::vector<RefPtr<XTUserInfoModel>>& seats) override { showSnapshot(seats); }

private:
    void layOutTable() override;
    void placePotPanels(int count) override;
    void sendBid(long long amount) override;
    void sendCall(double amount) override;
    void sendCheck() override;
    void sendFold() override;

    void resetXito();
    void dealCardToPlayer(const XTChiaBaiModel& deal);
    void finishChiaBai(int firstRaisePlayer);
    void waitFinish(int firstBidder);
    void finishNextDeal(int firstBidder);
    /// A card flies face down from the top of the table to its slot on the seat, and turns when it lands.
    void flyCard(const Z708Player& seat, int cardId, int slot, float delay, float seconds, int z);
    void showDealer(int playerNo);
    int getNextPlayer(int playerNo) const;
    void flipCard();
    bool checkGiveUp(long long userId) const;
    float cardScale(const Z708Player& seat) const { return seat.seatIndex == 0 ? 0.95F : 0.85F; }
    int matchId() const { return room() ? room()->getVariableValueInt("MID") : 0; }

    void showHand(const XTItemEndMatchModel& row, const Z708Player& seat, long long winner);
    void flyWinnings(const XTItemEndMatchModel& row, const Z708Player& seat, long long winner);

    /// The own player asked to turn the hidden card this match.
    bool flipped_ = false;
    /// The announcer: 1 a man's voice, 2 a woman's.
    int voice_ = 1;
};
