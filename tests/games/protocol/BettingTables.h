/*
 * Turns the callbacks and models of three betting games into plain text that a test can compare as
 * one string. The SHOW lines fix which fields of a model are printed and in what order, and the
 * HEAR lines do the same for the arguments of a callback. BettingTable holds the callbacks that
 * the three game tables share, and each of those adds the callbacks of its own message interface.
 * Values are printed without names, so adding, dropping or moving a getter changes the recorded
 * text.
 */
#pragma once

#include "games/protocol/PokerProtocol.h"
#include "games/protocol/RecordingTable.h"
#include "games/protocol/XiToProtocol.h"

namespace Z708::Core {

// In these lists m is the model being printed. A value is known by its place alone, so two
// neighbours of the same type that were swapped would show up just as swapped numbers. A field
// left out of a list can change without the recorded text showing it.
SHOW(XTUserInfoModel, m.getPlayerNo(), m.getPosition(), m.getUserID(), m.getStatus(), m.getDtCoin(), m.listDealCard)
SHOW(PokerUserInfoModel, m.getPlayerNo(), m.getDtCoin(), m.getCoinFollow(), m.getIl())
SHOW(GroupCoinModel, m.getCoin(), m.getGroupCoinIndex(), m.listPlayerNo)
SHOW(BettingActionModel, m.getCmd(), m.getPlayerNo(), m.getNextPlayer(), m.getNextAction(), m.getCoinFollow(),
     m.getRaisingGold(), m.getUserCallingCoin(), m.getCallCoinNextPlayer())
SHOW(BettingResultRow, m.getID(), m.getGold(), m.getPlayerNo(), m.getWinType(), m.getInfo(), m.listCard,
     m.getSecretCard(), m.getPointPlayer(), m.listGroupCoin)
SHOW(XTPlayerReconnectModel, m.getStatus(), m.getCoinFollow(), m.getCurrentPlayer(), m.getNextAction(), m.listDealCard)
SHOW(LiengEndMatchModel, m.getWinner(), m.getItemMatch())
SHOW(LiengReconnectMatchData, m.getTypeLieng(), m.getDealCard(), m.getCurrentPlayerNo(), m.getPointPlayer(),
     m.getTimeRemain(), m.getCoinFollow(), m.getNextAction(), m.getIsFlipCard(), m.getDealer(), m.getGroupCoins(),
     m.getListUser(), m.listCard)
SHOW(LiengReconnect, m.getUID(), m.getIsPlayer(), m.getMatchData(), m.getEndMatchModel())
SHOW(PokerCardUpModel, m.getPlayerNo(), m.listCard)

class BettingTable : public SeatedRecorder, public virtual IBettingGameListener {
public:
    // Returned gold is recorded with a player number, changed gold with a uid, so the second value
    // means different things in the two events.
    HEAR(onReturnGold, XTReturnGoldModel, m.getCoin(), m.getPlayNo())
    HEAR(onChangeGold, XTChangeGoldModel, m.getCoin(), m.getUid())
    HEAR(onUserLeave, XTUserLeave, m.getPlayerNo(), m.getNextPlayer(), m.getNextAction(), m.getCoinFollow(),
         m.getIsEndRound())
    void onGroupCoin(const std::vector<RefPtr<GroupCoinModel>>& pots) override { hear("onGroupCoin", pots); }
};

// The virtual base in BettingTable lets a message interface that also inherits
// IBettingGameListener virtually share one subobject with it, so the shared overrides serve both.
class XiToTable : public BettingTable, public IXiToMessageListener {
public:
    // Listing getters records bare values, while passing m, as onPassPlay does, records the whole
    // model in the layout of its SHOW line.
    HEAR(onChiaBai, XTChiaBaiModel, m.getFirstPlayer(), m.getRaiseFirstPlayer(), m.getUserCards(), m.getListUser())
    HEAR(onPassPlay, XTPassPlayModel, m)
    HEAR(onNextDealCard, XTDealCardModel, m.getJustOneUserHaveCoin(), m.getFirstPlayerBid(), m.getFirstPlayerGetCard(),
         m.listCard)
    HEAR(onEndMatch, XTEndMatchModel, m.getWinner(), m.getItemMatch())
    HEAR(onReconnect, XTReconnectModel, m.getMyPlayer(), m.getListUser(), m.getListGroupCoin())
    void onUpdateUserInfo(const std::vector<RefPtr<XTUserInfoModel>>& seats) override
    {
        // The callback takes a list instead of one model, so it calls hear itself; the name is
        // typed by hand and has to match the method.
        hear("onUpdateUserInfo", seats);
    }
};

class LiengTable : public BettingTable, public ILiengMessageListener {
public:
    // The coin value comes after the dealt cards, well apart from the coin bind near the front.
    HEAR(onChiaBai, LiengDealCardModel, m.getTypeLieng(), m.getTimeOut(), m.getCoinBind(), m.getCurrentPlayerNo(),
         m.getPointPlayer(), m.getNextAction(), m.getSttMatch(), m.getFirstReceiveCard(), m.listUserCard, m.getCoin(),
         m.getDealer(), m.getListUser())
    HEAR(onPassPlay, LiengPassPlayModel, m)
    HEAR(onEndMatch, LiengEndMatchModel, m)
    HEAR(onReconnect, LiengReconnect, m)
    void onUpdateUserInfo(const std::vector<RefPtr<XTUserInfoModel>>& seats) override
    {
        hear("onUpdateUserInfo", seats);
    }
};

// Reconnect uses the same LiengReconnect model as LiengTable, so editing its SHOW line changes the
// reconnect text of both games.
class PokerTable : public BettingTable, public IPokerMessageListener {
public:
    // After the first two values come pairs of coin and player number: small blind, big blind,
    // then dealer.
    HEAR(onStartGame, PokerStartGameModel, m.getCoin(), m.getDealer(), m.getSmallBlindCoin(), m.getSmallBlindPlayerNo(),
         m.getBigBlindCoin(), m.getBigBlindPlayerNo(), m.getDealerCoin(), m.getDealerPlayerNo(), m.getListUser())
    HEAR(onChiaBai, PokerDealCardModel, m.listUserCard, m.getCoin(), m.getDealer(), m.getListUser())
    HEAR(onPassPlay, PokerPassPlayModel, m)
    HEAR(onNextDealCard, PokerDealCardNextRoudModel, m.getCurrentPlayer(), m.getJustOneUserHaveCoin(), m.listCard,
         m.listCardUp)
    HEAR(onOpenCardFake, PokerOpenCardFakeModel, m.listPlayerNo, m.listCard)
    HEAR(onEndMatch, PokerEndMatchModel, m.getWinner(), m.getItemMatch())
    HEAR(onReconnect, LiengReconnect, m)
    HEAR(onUpdateUserInfo, PokerUpdateUserInfoModel, m.getDealer(), m.getUserInfos(), m.getGroupCoins(), m.listCard)
    void onTimeOutStart(int timeOut) override { hear("onTimeOutStart", timeOut); }
};

} // namespace Z708::Core
