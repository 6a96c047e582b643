/*
 * Records the Binh listener callbacks as text and defines how the Binh models are printed inside
 * it, so that a message can be checked against one string.
 */
#pragma once

#include "games/protocol/BinhProtocol.h"
#include "games/protocol/RecordingTable.h"

namespace Z708::Core {

// Both row models print an already-Binh flag and a card list, but in different places, so a row of
// one can't be read with the layout of the other.
SHOW(BinhItemEndMatchModel, m.getID(), m.getnumChi(), m.getChi1(), m.getChi2(), m.getChi3(), m.getAch(),
     m.getIsAlreadyBinh(), m.getInfo(), m.listCard)
SHOW(BinhItemViewAllModel, m.getTypeAutoWin(), m.getnumChi(), m.getChiExit(), m.getChiAutoWin(), m.getAch(),
     m.getChiSapHam(), m.getChi1(), m.getChi2(), m.getChi3(), m.getUserName(), m.listCard, m.getIsAlreadyBinh())
SHOW(BinhEndMatchModel, m.getDealerUser(), m.getItemMatch())
SHOW(BinhViewAllModel, m.getItemMatch())

class BinhTable : public SeatedRecorder, public IBinhMessageListener {
public:
    // onReconnect lists its fields, so they appear without outer braces; its last two values print
    // as null when the payload carries neither result.
    HEAR(onChiaBai, ChiaBaiModel, m.getAutoWinType(), m.getListCard())
    HEAR(onViewAll, BinhViewAllModel, m.getItemMatch())
    HEAR(onEndMatch, BinhEndMatchModel, m)
    HEAR(onReconnect, BinhReconnect, m.getStatus(), m.getRemainTime(), m.getIsReady(), m.getRoomID(),
         m.getMauBinhType(), m.listCard, m.getListUser(), m.getBinhEndMatchModel(), m.getBinhViewAllModel())
    void onBinhFinish(int playerNo) override { hear("onBinhFinish", playerNo); }
    void onChangeCardFinish(int playerNo) override { hear("onChangeCardFinish", playerNo); }
    void onUpdateUserInfo(const std::vector<RefPtr<UserInfoModel>>& seats) override { hear("onUpdateUserInfo", seats); }
};

} // namespace Z708::Core
