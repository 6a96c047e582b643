/*
 * Records the Chan listener callbacks as text and sets the printed layout of the models they
 * carry. Callbacks that receive a model go through HEAR, and those with plain arguments call hear
 * directly. Since a move and the turn after it are separate callbacks, the recorded sequence also
 * shows the order in which the manager reports them.
 */
#pragma once

#include "games/protocol/ChanProtocol.h"
#include "games/protocol/RecordingTable.h"

namespace Z708::Core {

// ChanPassPlayModel serves both onDownCard and onGetCard: {5 2 12 true false} is card, player,
// cards left to take, the getGaNhai flag and the end flag.
SHOW(UpdateUserInfo, m.getUID(), m.getPlayerNo(), m.getPositionUser())
SHOW(UserVaoGaModel, m.getUID(), m.getDiemVaoGa(), m.getGaCoin())
SHOW(ChanPassPlayModel, m.getCard(), m.getPlayerNo(), m.getRemainCardsForTaking(), m.getGaNhai(), m.getEndMatch())
SHOW(ItemResultMoreInfoEndMatchChanModel, m.getuserId(), m.getPlayerNo(), m.getPoin(), m.getDiemGaNhai(),
     m.getIsBaoTreoTranh(), m.getIsUserU())
SHOW(MatchDataUserChanModel, m.getUID(), m.getName(), m.getGaNhaiThua(), m.getPlayerStatus(), m.getBao(),
     m.getSizeCards(), m.getPlayerNo(), m.getPosition(), m.listCardGroup, m.listCardBct, m.listCardCsd)
SHOW(MatchDataReconnectChanModel, m.getHaveUserU(), m.getGaCoin(), m.getStartMatchTime(), m.getLastCardDown(),
     m.getTimeOutRemain(), m.getRemainCardsForTaking(), m.listCard, m.listUser)

class ChanTable : public SeatedRecorder, public IChanMessageListener {
public:
    // Some callbacks record part of what a message holds: onDuoi keeps the card alone, and
    // onAnChan leaves out the eating player. The match data in onReconnect prints as null when the
    // payload has none.
    HEAR(onChiaBai, ChiaBaiChanModel, m.getSttMatch(), m.getStartMatchYime(), m.getDealTimeOut(), m.getCardFirstPlay(),
         m.getDealerPlayerNo(), m.getTotalGaCoin(), m.listCard, m.listUserInfo)
    HEAR(onChonCai, ChanChonCaiModel, m.getChonCai(), m.getCardFirstPlay())
    HEAR(onDownCard, ChanPassPlayModel, m)
    HEAR(onGetCard, ChanPassPlayModel, m)
    HEAR(onAnChan, ChanAnModel, m.getIsChan(), m.getBao(), m.getPreviousPlayer(), m.listCard)
    HEAR(onDuoi, ChanDuoiModel, m.getCard())
    HEAR(onTraCua, ChanTraCuaModel, m.getCard(), m.getReceivePlayer(), m.getIsEndMatch())
    HEAR(onChiu, ChanChiuModel, m.getCard(), m.getNguoiBiChiu(), m.getNguoiDuocTraCua(), m.listCard)
    HEAR(onBoChiu, ChanBoChiuModel, m.getPlayerNo(), m.getisEndMatch())
    HEAR(onGaNhai, ChanGaNhaiModel, m.getMsgVaoGa(), m.getTotalCoinGa(), m.getTypeVaoGa(), m.listUserVaoGa)
    HEAR(onChuaTronBai, ChanChuaTronBaiModel, m.getUID(), m.getMess())
    HEAR(onXemNoc, ChanXemNocModel, m.getPlayerNo(), m.listCard)
    HEAR(onUserHaveU, ChanHaveUserUModel, m.getUID(), m.getCardU(), m.getIsUCuaChi(), m.getTimeoutU())
    HEAR(onUserU, ChanUserUModel, m.getType(), m.getPlayerNo(), m.getCapBaiU_Str(), m.listCuoc, m.listCard)
    HEAR(onUserLeave, ChanUserLeaveModel, m.getPlayerNo(), m.getIsEndMatch())
    HEAR(onEndMath, EndMathChanModel, m.getDealerUser(), m.getSuccess(), m.getTypeU(), m.getCuocSai(), m.getCuocDung(),
         m.getNumCuocGa(), m.getUserID_U(), m.getResultStr(), m.listCuocId, m.listCardU, m.listMoreInfo, m.listNick,
         m.listResultText)
    HEAR(onReconnect, ReconnectChanModel, m.getUID(), m.getIsPlayer(), m.getResultStr(), m.getMatchDataReconect())
    HEAR(onUpdateUserInfo, UpdateInfoChanModel, m.getGaCoin(), m.getStartMatchTime(), m.getRemainCardsForTaking(),
         m.listUser)
    void onUserChonNoc(int playerNo) override { hear("onUserChonNoc", playerNo); }
    // A time-out of -1 is recorded as it comes, which keeps it distinct from a time-out of 0.
    void onNextPlayer(int playerNo, int action, int timeOut) override
    {
        hear("onNextPlayer", playerNo, action, timeOut);
    }
    // Strings are recorded in quotes, so an empty text still shows as ''.
    void onErrorMess(const std::string& text, int playerNo) override { hear("onErrorMess", text, playerNo); }
    // The penalty comes before the player: b 2 with pn 1 reads "onBAO 2 1".
    void onBAO(int penalty, int playerNo) override { hear("onBAO", penalty, playerNo); }
    // The total is a whole number here; a payload value of 1500.7 arrives as 1500.
    void onTotalCoinGa(long long total) override { hear("onTotalCoinGa", total); }
};

} // namespace Z708::Core
