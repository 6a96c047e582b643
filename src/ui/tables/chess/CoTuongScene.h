#pragma once

#include "games/protocol/CoTuongProtocol.h"
#include "ui/tables/chess/ChessTableScene.h"

/// The table of Co Tuong. It adds the handicap that opens a game: up to three own pieces taken off the board before
/// the first move, never the general or the middle soldier.
class CoTuongScene final : public ChessTableScene, public ICoTuongMessageListener {
public:
    explicit CoTuongScene(int sceneId);

    void onChiaBai(const RefPtr<CoTuongStartGameModel>& start) override;
    void onDownChess(const RefPtr<CoTuongDownChessModel>& move) override;
    void onPassPlay(const RefPtr<CoTuongPassPlayModel>& pass) override { passTurn(*pass); }
    void onKillKing(const RefPtr<CoTuongKillKingModel>& chance) override { offerGeneral(*chance); }
    void onWin(const RefPtr<CoTuongWinModel>& win) override { showWinner(win->getPlayerNoWin()); }
    void onEndMatch(const RefPtr<CoTuongEndMatchModel>& result) override;
    void onUpdateInfo(const RefPtr<CoTuongUpdateInfoModel>& snapshot) override;
    void onChapCo(const RefPtr<CoTuongChapCoModel>& handicap) override;
    void onStatusChapCo(const RefPtr<CoTuongStatusChapCoModel>& phase) override;
    void onConfirmCauHoa(const std::string& nickName, int playerNo, bool agreed) override;
    void onBegin(int playerNo) override;

private:
    void layOutTable() override;
    void addControls() override;
    MessagePtr moveRequest(const Chess& piece, int target, int targetColour, bool takesGeneral) override;
    MessagePtr drawAnswer(bool agree) override;
    bool handicapTouch(Chess& piece) override;

    void showHandicapButtons(bool choose, bool finish);
    int countGiven() const;
    bool isGivenSide(int playerNo) const;

    bool handicapSelecting_ = false;
    bool opponentSelecting_ = false;
    bool firstHandicapStatus_ = true;
};
