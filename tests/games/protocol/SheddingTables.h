/*
 * Records the callbacks of two shedding card games as plain values, so that what a listener heard
 * can be compared. The SHOW lines name the fields by which a model nested in a message is written
 * out; the HEAR lines list what is kept of a callback's own model m. SheddingTable takes the
 * messages that both games share, while TienLenTable and SamLocTable add those whose models
 * differ. A getter missing from a list is a value that the record cannot show.
 */
#pragma once

#include "games/protocol/RecordingTable.h"
#include "games/protocol/SLProtocol.h"
#include "games/protocol/TLMNProtocol.h"

namespace Z708::Core {

SHOW(UserWinModel, m.getPlayerNo(), m.getAutoWinType())
SHOW(RemainModel, m.getListCard())
SHOW(UserFinishModel, m.getPlayerNo(), m.getFinishType(), m.getFinishRank(), m.getListCard())
SHOW(ItemEndMatchModel, m.getID(), m.getGoldWinLose(), m.getGold(), m.getLevel(), m.getName(), m.getPlayerNo(),
     m.getAutoWin(), m.getWinRank(), m.getCardLenght(), m.listCard, m.getInfo())
SHOW(SLItemEndMatchModel, m.getID(), m.getPlayerNo(), m.getRank(), m.getTypeWin(), m.getsubType(), m.listCard,
     m.getInfo())

class SheddingTable : public SeatedRecorder, public virtual ISheddingGameListener {
public:
    HEAR(onChiaBai, ChiaBaiModel, m.getFirstPlayer(), m.getDealTimeOut(), m.getCardFirstPlay(), m.getSttMatch(),
         m.getisAutoWin(), m.getAutoWinType(), m.getStartMatchTime(), m.getListCard(), m.getListUser())
    HEAR(onAutoWin, AutoWinModel, m.getPlayerNo(), m.getAutoWinType(), m.getListUser())
    HEAR(onNextPlayer, NextPlayerModel, m.getPlayerNo(), m.getisEndRound(), m.getisInRound(), m.getinheritanceNo(),
         m.getListUser())
    HEAR(onPassPlay, PassPlayModel, m.getPlayerNo(), m.getisEndRound())
    HEAR(onUserLeave, UserLeaveModel, m.getPlayerNo(), m.getisEndRound(), m.getisInRound(), m.getNextPlayer())
    HEAR(onEndRound, EndRoundModel, m.getPosPlayerChatHeo(), m.getPosPlayerBiChatHeo(), m.getCoinLose(), m.getCoinWin())
    HEAR(onActiveLayLuot, ActiveLayLuotModel, m.getPlayerNo(), m.getisActiveButton())
    void onRemainCard(const std::vector<RefPtr<RemainModel>>& hands) override { hear("onRemainCard", hands); }
    // With no model to take apart, the argument goes to hear as it is. Nothing ties the string to
    // the method, so renaming one means renaming the other.
    void onLayLuot(int playerNo) override { hear("onLayLuot", playerNo); }
    void onUpdateUserInfo(const std::vector<RefPtr<UserInfoModel>>& seats) override { hear("onUpdateUserInfo", seats); }
};

// SheddingTable has the shared interface as a virtual base, so a game interface that also derives
// from it virtually adds no second copy, and the overrides inherited from SheddingTable serve
// both.
class TienLenTable : public SheddingTable, public ITLMNMessageListener {
public:
    HEAR(onDownCards, DownCardModel, m.getErrorCode(), m.getErrorMess(), m.getPlayerNo(), m.getListCard(),
         static_cast<int>(m.getTypeCards()))
    HEAR(onUserFinish, UserFinishModel, m)
    HEAR(onListUserFinish, ListUserFinishModel, m.getListPlayerNo(), m.getListType(), m.getListRank())
    HEAR(onEndMatch, EndMatchModel, m.getDealerUser(), m.getSUC(), m.getItemMatch())
    HEAR(onReconnect, ReconnectModel, m.getIsPlayer(), m.getIsDealer(), m.getActiveUser(), m.getPreviousUser(),
         m.getTimeOut(), m.getIsEndRound(), m.getIsInRound(), m.getListCard(), m.getListUser(), m.getListResult(),
         m.getListEndMatch())
};

class SamLocTable : public SheddingTable, public ISLMessageListener {
public:
    // Unlike the Tien Len entry of the same name, this one keeps no error message, only the code.
    HEAR(onDownCards, SLDownCardModel, m.getErrorCode(), m.getPlayerNo(), m.getListCard(),
         static_cast<int>(m.getTypeCards()), m.getIsBao(), m.getIsFinish())
    HEAR(onEndMatch, SLEndMatchModel, m.getItemMatch())
    HEAR(onReconnect, SLReconnectModel, m.getIsEndMatch(), m.getActiveUser(), m.getPreviousUser(), m.getTimeOut(),
         m.getStartTime(), m.getListCard(), m.getDownListCard(), m.getListUser())
    void onSam(int playerNo) override { hear("onSam", playerNo); }
};

} // namespace Z708::Core
