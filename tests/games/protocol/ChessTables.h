/*
 * Records the callbacks of CoTuong and CoUp as text and sets how the chess models are printed.
 * ChessTable holds the callbacks whose arguments are the same in both games, and the two derived
 * tables add those whose model or signature differs. The order of getters is the order of values
 * in a test's expected string.
 */
#pragma once

#include "games/protocol/CoTuongProtocol.h"
#include "games/protocol/CoUpProtocol.h"
#include "games/protocol/RecordingTable.h"

namespace Z708::Core {

// CoTuong passes its start, move and info models whole, so these lists decide what stands inside
// the braces. In {1 2 3 4 5 true false true 'm' [6] [7]} the three flags are the kill,
// getIsChieuTuong and getIsChieuBi.
SHOW(ChessScoreModel, m.getCountWinOne(), m.getCountWinTwo(), m.getPlayerNoWin())
SHOW(ChessStartGameModel, m.getFirstGo(), m.getSttMatch(), m.getTimeOut(), m.getListUser(), m.listScore)
SHOW(ChessMoveModel, m.getPlayerNo(), m.getNextPlayer(), m.getOldIndex(), m.getNewIndex(), m.getTotalDown(),
     m.getIsKillChess(), m.getIsChieuTuong(), m.getIsChieuBi(), m.getHistoryDown(), m.arrBoard, m.arrColor)
SHOW(ChessKillKingModel, m.getPlayerNoBeKill(), m.getPlayerNoKill(), m.getKingPosition(), m.getOldPos(),
     m.getIndexKill())
SHOW(ChessUpdateInfoModel, m.getListUser(), m.listScore, m.arrBoard, m.arrColor, m.listHistoryMove, m.listHistoryPos)
SHOW(ChessResultRow, m.getID(), m.getGold(), m.getPlayerNo(), m.getWinRank(), m.getElo(), m.getInfo())
SHOW(CoUpRuleAnQuanModel, m.getIDChess(), m.getNumber())

class ChessTable : public SeatedRecorder, public virtual IChessGameListener {
public:
    void onBegin(int playerNo) override { hear("onBegin", playerNo); }
    // There are no arguments, so the name by itself is the whole record.
    void onAllowShowDrawLose() override { hear("onAllowShowDrawLose"); }
    void onXinHoa(const std::string& name, int playerNo) override { hear("onXinHoa", name, playerNo); }
    void onXinThua(const std::string& name, int playerNo) override { hear("onXinThua", name, playerNo); }
    // The flag holds the answer, so a refusal is recorded too, as false.
    void onConfirmXinThua(const std::string& name, int playerNo, bool agreed) override
    {
        hear("onConfirmXinThua", name, playerNo, agreed);
    }
    // An empty list is recorded as "onScore []", which differs from no call at all.
    void onScore(const std::vector<RefPtr<ChessScoreModel>>& scores) override { hear("onScore", scores); }
};

// Its virtual listener base comes through ChessTable, so the common callbacks need no second
// override here.
class CoTuongTable : public ChessTable, public ICoTuongMessageListener {
public:
    HEAR(onChiaBai, CoTuongStartGameModel, m)
    HEAR(onDownChess, CoTuongDownChessModel, m)
    HEAR(onPassPlay, CoTuongPassPlayModel, m.getPlayerNo(), m.getNextPlayer())
    HEAR(onKillKing, CoTuongKillKingModel, m)
    HEAR(onWin, CoTuongWinModel, m.getPlayerNoWin(), m.getPlayerNoLose())
    HEAR(onEndMatch, CoTuongEndMatchModel, m.getDealerUser(), m.getWinner(), m.getItemMatch())
    HEAR(onUpdateInfo, CoTuongUpdateInfoModel, m)
    HEAR(onChapCo, CoTuongChapCoModel, m.getPlayerNo(), m.arrBoard, m.arrColor, m.arrChessOne, m.arrChessTwo)
    HEAR(onStatusChapCo, CoTuongStatusChapCoModel, m.getPlayerNo(), m.getIsBegin(), m.getIsEnd())
    void onConfirmCauHoa(const std::string& name, int playerNo, bool agreed) override
    {
        // CoTuong reports the answer as plain arguments while CoUp sends a model, which keeps this
        // callback out of ChessTable.
        hear("onConfirmCauHoa", name, playerNo, agreed);
    }
};

class CoUpTable : public ChessTable, public ICoUpMessageListener {
public:
    // onDownChess and onPassPlay record few values, so a CoUp move shows its new index, remaining
    // time and board, but not who moved. In onUndoChess the two flags are getIsChieuTuong and then
    // getAlwayDenyUser, followed by the count.
    HEAR(onChiaBai, CoUpStartGameModel, m.getFirstGo(), m.getDeallingTimeOut(), m.getSTTMatch(),
         m.getListBoardUpsideEncrypt())
    HEAR(onDownChess, CoUpDownChessModel, m.getNewIndex(), m.getTimeRemainToPlayer(), m.listBoardUpside)
    HEAR(onPassPlay, CoUpPassPlayModel, m.getNextPlayer(), m.listBoardUpside)
    HEAR(onKillKing, CoUpKillKingModel, m)
    HEAR(onWin, CoUpWinModel, m.getPlayerNoWin(), m.getLostType(), m.getDuoiDai(), m.getStrRule())
    HEAR(onEndMatch, CoUpEndMatchModel, m.getWinner(), m.getIsRule(), m.getStrResult(), m.getItemRuleAnQuan(),
         m.getItemMatch())
    HEAR(onUpdateInfo, CoUpUpdateInfoModel, m.arrBoard, m.getArrChess(), m.getTimeRemainToViewer(), m.listBoardUpside)
    HEAR(onConfirmCauHoa, CoUpConfirmHoaModel, m.getErrorCode(), m.getAgreeHoa(), m.getAlwayDeny(), m.getPlayerNo(),
         m.getCount(), m.getNickName())
    HEAR(onUndoChess, CoUpUndoModel, m.getPlayerNo(), m.getNextPlayer(), m.getIsChieuTuong(), m.getAlwayDenyUser(),
         m.getCount(), m.listHistoryMove, m.listHistoryPos, m.arrBoard, m.arrColor)
    HEAR(onChessEat, CoUpChessEatModel, m.listChessEatOne, m.listNumberEatOne, m.listChessEatTwo, m.listNumberEatTwo)
    void onXinDiLai(const std::string& name, int playerNo) override { hear("onXinDiLai", name, playerNo); }
    // The answer and the lasting refusal are separate flags, filled from aon and adu in the
    // payload.
    void onConfirmXinDiLai(bool agreed, bool alwaysDeny) override { hear("onConfirmXinDiLai", agreed, alwaysDeny); }
};

} // namespace Z708::Core
