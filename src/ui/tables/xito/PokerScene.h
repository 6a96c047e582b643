#pragma once

#include "games/protocol/PokerProtocol.h"
#include "ui/tables/xito/BettingGameScene.h"

#include <array>

class CommunityCards;
class PokerActionBar;
class PokerBidSlider;

/// The Poker table: hold'em for up to nine. Every match opens with the blinds, deals two hole cards a player, and lays
/// up to five community cards in three steps, with a round of bets before and after each. The own player bets with a
/// slider from the least raise to all in, and may arm a move while the others are to act.
class PokerScene final : public BettingGameScene, public IPokerMessageListener {
public:
    explicit PokerScene(int sceneId);
    ~PokerScene() override;

    void onDealerUser(long long userId) override;
    void onTimeOutStart(int milliseconds) override;
    void onStartGame(const RefPtr<PokerStartGameModel>& start) override;
    void onChiaBai(const RefPtr<PokerDealCardModel>& deal) override;
    void onPassPlay(const RefPtr<PokerPassPlayModel>& action) override;
    void onNextDealCard(const RefPtr<PokerDealCardNextRoudModel>& round) override;
    void onOpenCardFake(const RefPtr<PokerOpenCardFakeModel>& shown) override;
    void onEndMatch(const RefPtr<PokerEndMatchModel>& result) override;
    void onReconnect(const RefPtr<LiengReconnect>& snapshot) override;
    void onUpdateUserInfo(const RefPtr<PokerUpdateUserInfoModel>& update) override;
    void onGroupCoin(const std::vector<RefPtr<GroupCoinModel>>& pots) override;
    void onUserLeave(const RefPtr<XTUserLeave>& leave) override;
    void onTimerTurn5s() override;
    void onChat(const ChatModel& chat) override;
    void onEmotion(long long userId, const std::string& emoticon) override;

    // What the screen shows, for those who look at it from outside.

    const CommunityCards& communityCards() const { return *community_; }
    const PokerActionBar& actionBar() const { return *actions_; }
    const PokerBidSlider& bidSlider() const { return *slider_; }
    long long chosenBid() const { return composedBet; }
    /// The cards on the seat's panel, as ids, 52 for a card seen face down.
    std::vector<int> cardsOn(const Z708Player& seat) const;
    /// The sum on the pot panel; 0 while it is hidden.
    long long shownPots() const;

private:
    /// An amount from the server in whole gold; one that no gold can be reads as 0.
    static long long whole(double gold);

    void layOutTable() override;
    void addControls() override;
    void onSeatsFilled() override;
    void onPlayersNumbered() override;
    void onUserCame(const Z708User& user) override;
    void onUserWent(const Z708User& user) override;
    void onNewUserExitRoom(const Z708User& user) override;

    Node& board() const { return *board_; }

    // Chat and emoticons, over the seats' own bubble places
    Node* bubblePlace(int seatIndex) const;
    void chatPL(const std::string& text, int seatIndex, float seconds);
    void chatEmotionPL(const std::string& code, int seatIndex);
    Node& anchorOf(const Z708Player& seat) const { return *seat.parent(); }

    // Waiting between matches
    void runCountDown();
    void showDealer(int playerNo);
    void moveDealerMark(const Z708Player& seat);
    void resetXito();

    // Bets
    void processBid(const BetAction& action) override;
    void processAcceptBid(const BetAction& action) override;
    void processNotBid(const BetAction& action);
    void processGiveUp(const BetAction& action) override;
    void processNextAction(int nextPlayer, int nextAction, double amount);
    void processButtonBid(int nextAction);
    void disableButtonbid() override;
    void showToggles();
    /// The bid button's amount: `amount`, or all the table gold when that is less.
    void processCoinBet(long long amount);
    void showActionLabel(const Z708Player& seat, const std::string& text, Color color);
    void throwGoldBid12(int playerNo, double amount);
    /// Where a chip lies across the seat's bet: at the right end on the seats right of the pot, else at the left.
    float chipX(const Z708Player& seat, const Sprite& chip) const;
    /// Fits the seat's bet plate to its figure, which stands clear of the end where the chips pile.
    void fitBetPlate(const Z708Player& seat);
    /// The bet of the round and its chips, laid again without flight.
    void relayBet(const Z708Player& seat, double bet);
    /// Between matches nobody's chips stay on the table.
    void clearIdleChips();
    void resetPhinh();
    /// The pot panel shows the pots, with chips for what they have gained; the bets before the seats stay.
    void showPots(const std::vector<RefPtr<GroupCoinModel>>& pots);
    void sendBid(long long amount) override;
    void sendCall(double amount) override;
    void sendCheck() override;
    void sendFold() override;

    // Cards
    void dealCardToPlayer(const PokerDealCardModel& deal);
    void finishChiaBai(int firstPlayer);
    void waitFinish(int firstPlayer, bool oneHasMoney);
    void finishWaitingForOpenCardFake(const RefPtr<PokerOpenCardFakeModel>& shown);
    void layBacks(const Z708Player& seat, int count);
    void showFoldMark(const Z708Player& seat);
    void clearCardPanel(const Z708Player& seat);

    // The end and the redraw
    void hightLightCard(const PokerItemEndMatchModel& row, const Z708Player& seat);
    void flyPots(const PokerItemEndMatchModel& row, const Z708Player& seat, int& flight);
    bool checkGiveUp(long long userId) const;
    void redrawTable(bool withBets);

    Layout* layout_ = nullptr;
    Node* board_ = nullptr;
    Node* potPanel_ = nullptr;
    std::unique_ptr<CommunityCards> community_;
    std::unique_ptr<PokerActionBar> actions_;
    std::unique_ptr<PokerBidSlider> slider_;
    WeakPtr<Sprite> dealerMark_;

    int endOfMatchWait_ = 0;
    /// The least raise that the slider offers.
    double minRaise_ = 0;
    bool shownEarly_ = false;
    /// At most eight pots are followed; more are left off the panel.
    std::array<long long, 8> shownPotAmounts_{};
    RefPtr<PokerEndMatchModel> result_;
};
