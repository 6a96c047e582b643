/*
 * Turns the two betting-board games' models and listener calls into text that a test can compare.
 * The SHOW lines fix which values of a model are written and in what order. The table classes
 * implement the listeners and write a line for each call they override, its name first and then
 * its values. One base holds the two calls both games share, and each game adds its own.
 */
#pragma once

#include "games/protocol/RecordingTable.h"
#include "games/protocol/TaiXiuProtocol.h"
#include "games/protocol/XocDiaProtocol.h"

namespace Z708::Core {

// The order of the values here is the order in the tests' expected strings, so {48 1 3} is bet 48
// of user 1 for 3. Changing one means changing the other.
SHOW(PlacedBetModel, m.getBetID(), m.getUserID(), m.getCoin())
SHOW(TaiXiuHisUserModel, m.getUserID(), m.listBet)
SHOW(XocDiaHisUserModel, m.getUserID(), m.listBet)
SHOW(ItemEndMatch, m.getUserID(), m.getGoldWin(), m.getGold(), m.getName(), m.getGoldTotal())
SHOW(SetBetModel, m.getBetID(), m.getCoin())
SHOW(TableBetItemModel, m.getIdUser(), m.getName(), m.listBet)
SHOW(HistoryBetItemModel, m.getID(), m.getCoinResult(), m.getStrResult(), m.listDice, m.listBet)
SHOW(XocDiaHistoryBetItemModel, m.getID(), m.getBetID(), m.getisCHAN(), m.getStrResult(), m.listBet)
SHOW(TaiXiuItemHistoryModel, m.getDices(), m.getBetIDs())

class BoardTable : public Recorder, public virtual IBetBoardListener {
public:
    void onEndMatch(const std::vector<RefPtr<ItemEndMatch>>& rows) override { hear("onEndMatch", rows); }
    void onUpdateTime(double timeLeft, long long matchId) override { hear("onUpdateTime", timeLeft, matchId); }
};

// The shared base inherits its interface virtually, so that a game's interface which does the same
// adds no second copy of it.
class TaiXiuTable : public BoardTable, public ITaiXiuMessageListener {
public:
    // Writes the call's name and then the values listed, parted by blanks.
    HEAR(onStart, TaiXiuStartModel, m.getOwnerID(), m.getTimeOut(), m.getMd5Result(), m.getCharID())
    HEAR(onBet, TaiXiuSetBetModel, m)
    HEAR(onResult, TaiXiuResultModel, m.getNum1(), m.getNum2(), m.getNum3(), m.getEncryptKey())
    HEAR(onGetListBet, TaiXiuListUserBetsModel, m.getUserID(), m.getIncl(), m.getCharid(), m.getWbt(), m.listUser)
};

class XocDiaTable : public BoardTable, public IXocDiaMessageListener {
public:
    // `onBet` and `onCleanBet` receive the same model, but the second writes the user alone.
    // Passing `m` itself writes the model in its braces.
    HEAR(onStart, XocDiaStartModel, m.getOwnerID(), m.getMinBet(), m.getMaxBet(), m.getTimeShake(), m.getRule1(),
         m.getRule2())
    HEAR(onBet, XocDiaSetBetModel, m, m.getMyCoin(), m.listBet)
    HEAR(onCleanBet, XocDiaSetBetModel, m.getUserID())
    HEAR(onResult, XocDiaResultModel, m.getOrginalResult(), m.getIsChan(), m.getMd5Result(), m.getOwnerID(),
         m.getTypeEndMatch(), m.getBetID(), m.listBet)
    HEAR(onBecomeOwner, XocDiaBecomeOwnerModel, m.getUserID(), m.getOwnerID(), m.getIsOwnerLeave(), m.getNickName())
    HEAR(onGetListBet, XocDiaListUserBetsModel, m.getStatus(), m.getIsLeave(), m.getMd5Result(), m.getBetIDLock(),
         m.getTimeOut(), m.getUserID(), m.getTotalCoinUserBuy(), m.getTimeWaitToNewMatch(), m.getOwnerID(),
         m.getMinBet(), m.getNewOwnerId(), m.getCoinSell(), m.getRemainGiftItem(), m.getMyCoinBuy(), m.getOwnerDown(),
         m.getIsShowButtonEventVXD(), m.getIsOwnerLeave(), m.listResult, m.listUser)
    void onError(const std::string& text) override { hear("onError", text); }
};

} // namespace Z708::Core
