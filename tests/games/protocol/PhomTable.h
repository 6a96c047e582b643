/*
 * Turns the calls of a Phom listener into text, so that a test can compare what a table heard with
 * an expected string. The SHOW lines give nested models their written form, and the HEAR lines
 * generate overrides that append an operation's name and values to the record kept by Recorder.
 * Chat, seat and jackpot calls are inherited from SeatedRecorder and join the same record, which
 * take() returns and empties.
 */
#pragma once

#include "games/protocol/PhomProtocol.h"
#include "games/protocol/RecordingTable.h"

namespace Z708::Core {

// The order of the getters is the order of the words in the expected texts: a
// PhomListCardSendCardModel holding 1 and the cards 2 and 3 reads {1 [2 3]}. Adding or moving a
// getter changes the expected string wherever the model appears. SHOW cuts off the first blank of
// the joined words, so it needs at least one value.
SHOW(InfoPhomModel, m.geteatAnCard(), m.getplayerNo(), m.getisLao(), m.getPhomId(), m.listCardAc, m.listCard)
SHOW(PhomUserPlayPosInfoModel, m.getPlayerNo(), m.getuserId(), m.getpositionUser(), m.getStatus())
SHOW(PhomListCardSendCardModel, m.getPhomID(), m.listCard)
SHOW(InfoRemainCardModel, m.listCard, m.listPhom)
SHOW(PhomUserUModel, m.getTypeNo(), m.getPlayerNo(), m.getNumU(), m.listPhom)
SHOW(ItemResultDataEndMatchModel, m.getUserId(), m.getResultCoin(), m.getCurrentCoin(), m.getCurrentLevel(),
     m.getBonusedCoin(), m.getNick(), m.getAssContributeCoin())
SHOW(ItemResultMoreInfoEndMatchModel, m.getuserId(), m.getresult_typeEffect(), m.getresult_typeEffectDongHoa(),
     m.getStrNote())
SHOW(ListPhomCanDown, m.listItem)
SHOW(PhomList, m.toInfoPhom())
SHOW(UpdatePlayerInfo, m.getPosition(), m.getUserLeave(), m.getPlayerNo(), m.getIsDownPhom(), m.getName(), m.getUID(),
     m.listCard, m.listCardDown, m.listPhom)

class PhomTable : public SeatedRecorder, public IPhomMessageListener {
public:
    // The generated body dereferences the model at once, so the caller must pass a non-null one.
    // Passing m itself, as onAutoWin and onUserU do, writes the model in braces, while separate
    // getters are written bare.
    HEAR(onChiaBai, PhomChiaBaiModel, m.getdealingTimeOut(), m.getplayerGoFirst(), m.getautoWin(), m.getSTTMatch(),
         m.getStartMatchTime(), m.gethaveU(), m.listCard, m.listUserPlayPos)
    HEAR(onAutoWin, PhomUserUModel, m)
    HEAR(onDownCard, PhomDownCardModel, m.getCommand(), m.getCard(), m.getPlayerNo())
    HEAR(onAnPhom, AnPhomModel, m.getPhom(), m.getPlayerNo(), m.getStartAfter(), m.getMovedCard(), m.getCardReceiver(),
         m.getAnKVong(), m.getAnGa(), m.getisChot(), m.getAnK())
    HEAR(onDoiPhom, PhomDoiPhomModel, m.getplayerNo(), m.getPhom(), m.getPhomCu(), m.listPhom)
    HEAR(onGetCard, PhomGetCardModel, m.getEC(), m.getCards(), m.getremainCardForTake())
    HEAR(onSendCard, PhomSendCardModel, m.getplayerNo(), m.getisEndMatch(), m.listPhom)
    HEAR(onSkipSendCard, PhomSkipSendCardModel, m.getPlayerNo(), m.getisEndMatch())
    HEAR(onRemainCard, PhomRemainCardModel, m.listRemain)
    HEAR(onListPhom, PhomDownPhomModel, m.getPlayerNo(), m.getEndMatch(), m.listSendCard, m.listPhom)
    HEAR(onListCardDownPhom, PhomListCardDownPhomdModel, m.listCard1, m.listCard2, m.listCard3)
    HEAR(onUserHaveU, PhomUserHaveUModel, m.getPlayerStatus(), m.getPlayerNo())
    HEAR(onUserU, PhomUserUModel, m)
    HEAR(onUserLeave, PhomUserLeaveModel, m.getplayerNo(), m.getStarKeeper())
    HEAR(onReturnCard, PhomReturnCardModel, m.getplayerNo(), m.getCardDown(), m.getCommandType(), m.getCardAn(),
         m.getpreviousPlayer(), m.getcardDowned())
    HEAR(onEndMath, EndMathPhomModel, m.getDealerUser(), m.getSuccess(), m.getUserID_U(), m.getAllLeave(),
         m.listResultData, m.listResultMoreInfo)
    HEAR(onReconnect, ReconnectPhomModel, m.getPreviousPlayer(), m.getNextAction(), m.getCurrentPlayer(),
         m.getRemainCardsForTaking(), m.getIsNguoiChotHa(), m.getLastCard(), m.getRoundIndex(), m.getHaveU(),
         m.listPhomGuiNoi, m.listPhomCanDown, m.listPlayer, m.listResultData, m.listResultMoreInfo)
    HEAR(onUpdateUserInfo, UpdateInfoPhomModel, m.getIsNguoiChotHa(), m.getRemainCardsForTaking(), m.getRoundIndex(),
         m.listUserPlayPos, m.listCardDownModel, m.listPhom)
    void onNextPlayer(int playerNo, int nextAction) override { hear("onNextPlayer", playerNo, nextAction); }
    // Without values the record is the bare name, with no blank after it.
    void onVongHaPhom() override { hear("onVongHaPhom"); }
    void onChotHa(int playerNo) override { hear("onChotHa", playerNo); }
    // The three numbers share a type, so exchanging two would still compile; distinct values in an
    // event make a mix-up visible.
    void onMoveCard(int from, int to, int card) override { hear("onMoveCard", from, to, card); }
};

} // namespace Z708::Core
