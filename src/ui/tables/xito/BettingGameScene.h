#pragma once

#include "games/protocol/BettingProtocol.h"
#include "ui/tables/common/BettingTableScene.h"
#include "ui/tables/xito/BetAction.h"
#include "ui/tables/xito/Countdown.h"
#include "ui/tables/xito/PotPanels.h"

/// What tells one betting game from another, as values.
struct BettingGameStyle {
    BetCommands commands;
    int potPanels = 4;
    /// Where swept chips gather: this far above the middle of the screen.
    float sweepRise = 80;
    /// Where the chips of a bet that came back start from: this far above the middle of the screen.
    float returnRise = 70;
    /// A fold in the first round leaves at least 1 on the table.
    bool forfeitAtLeastOne = true;
    /// The gathering sound plays only when a pot grew.
    bool soundsOnlyWhenPotsGrow = true;
    /// Seconds before the first round's own pot shows, once the round is over.
    float pendingPotDelay = 0.15F;
    /// The bid panel holds the five bid-type buttons.
    bool bidTypeButtons = true;
    /// The room rule that lifts the cap on buy-ins.
    int maxBuyInRule = 3;
};

/// The betting that Xi To, Lieng and Poker share, on top of their seats: the turns and their buttons, the bet that
/// the five bid-type buttons compose, chips thrown and swept into pots, the buy-in, bets that come back, players who
/// leave mid-match and the countdown between matches. A game adds its deal, its end of match and its requests.
class BettingGameScene : public BettingTableScene, public virtual IBettingGameListener {
public:
    void onGroupCoin(const std::vector<RefPtr<GroupCoinModel>>& pots) override;
    void onReturnGold(const RefPtr<XTReturnGoldModel>& returned) override;
    void onChangeGold(const RefPtr<XTChangeGoldModel>& change) override;
    void onUserLeave(const RefPtr<XTUserLeave>& leave) override;

protected:
    BettingGameScene(int sceneId, SeatedTableStyle style, BettingSeatStyle seatStyle, BettingGameStyle game);

    /// After `useLayout`: the action buttons, the bid panel, the countdown, the buy-in button and the pot panels.
    void useBettingLayout(Layout* layout);
    Layout& layout() const { return *layout_; }
    PotPanels& pots() { return pots_; }

    // What the game sends. `sendCall` carries the amount to call, which Xi To does not send.
    virtual void sendBid(long long amount) = 0;
    virtual void sendCall(double amount) = 0;
    virtual void sendCheck() = 0;
    virtual void sendFold() = 0;

    /// A pass-play event: composes the bid button's title anew, and shows the action. Other commands change only that.
    void onBetAction(const BettingActionModel& model);
    virtual void processBid(const BetAction& action);
    virtual void processAcceptBid(const BetAction& action);
    void processNotBid(const BetAction& action);
    virtual void processGiveUp(const BetAction& action);
    /// The fold mark of a player who gave up, on the seat's cards.
    virtual void showGiveUp(const Z708Player& seat);

    void processNextAction(int nextPlayer, int nextAction, double amount);
    /// The own buttons for `NextAction::RaiseOrCheck` and `NextAction::CallOrFold`; other codes change nothing.
    void processButtonBid(int nextAction);
    virtual void disableButtonbid();
    /// Adds to the composed bet, never beyond the table gold.
    void processCoinBet(long long amount);

    /// The player puts `amount` on the table: chips fly from the seat and the bet label grows.
    void throwGoldBid12(int playerNo, double amount);
    /// Shows the pot that the table gathers itself in the first round, if there is one.
    void showPendingPot(float delay);
    /// Chips fly from the middle to the player.
    void returnCoin(int playerNo, int count);
    /// Takes the chips, the bet labels and the pots away.
    void resetPhinh();
    /// Between matches: the buy-in when the table gold is short, then the countdown or the start button.
    void runCountDown();
    void stopCountDown();
    /// The buy-in dialog, unless it is open.
    void openBuyIn();
    /// A player is offered the buy-in at once; a watcher has no button for it.
    void addControls() override;
    /// A dealt card has landed: it shows its face, or stays the back of a card the viewer may not see.
    void onMoveCardFinish(Sprite& card, int cardId);
    /// Places the panels for this many pots. They stay where the layout has them by default.
    virtual void placePotPanels(int /*count*/) {}
    void onStartRequested() override;
    /// The buy-in, which a player answers first, is not covered by the room's terms; and once the match it waited
    /// for has begun, the terms would cover the turn, so they are left to the top bar's settings.
    ArrivalInfo arrivalInfo() override;

    bool isMaxTay() const;
    long long roomBet() const { return room() ? room()->getCoinBet() : 0; }
    double tableGoldOf(const Z708User& user) const { return user.tableGold; }
    double ownTableGold() const;
    Vec2 tableMiddle(float rise) const;
    /// The player's seat, and the record of their bets; null when either is missing.
    Z708Player* seatOf(int playerNo) const { return seats().getHUDPlayerWithPlayerNo(playerNo); }

    /// Raise, check, call, fold, and the five bid-type buttons.
    Button *bidButton = nullptr, *notBidButton = nullptr, *acceptButton = nullptr, *giveUpButton = nullptr;
    Node* bidPanel = nullptr;
    Label* countdownLabel = nullptr;

    long long composedBet = 0;
    /// What the own player must call, as the call button shows it.
    double amountToCall = 0;
    /// Only one player can still bet: no more turns this match.
    bool onlyOneHasMoney = false;
    /// The pot that the first round builds on the client.
    RefPtr<GroupCoinModel> pendingPot;
    /// The users whose bet came back this match.
    std::vector<long long> returnedBets;
    Countdown countdown;

private:
    void composeWith(int button);
    /// Marks the bid button of that number as the last one tapped; 0 marks none.
    void handleHighLight(int chosen);
    void chatOver(int playerNo, const std::string& line);
    void sweepChips(int screenSeat, int playerNo, int pot, bool marks);
    void onButtonChangeGold();
    void tickCountdown();

    BettingGameStyle game_;
    Layout* layout_ = nullptr;
    bool termsWaitedForBuyIn_ = false;
    PotPanels pots_;
};
