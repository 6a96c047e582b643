#pragma once

#include "games/protocol/CoUpProtocol.h"
#include "ui/tables/chess/ChessTableScene.h"

/// The table of Co Up: the pieces but the generals start face down and show their face when they first move. Each
/// player has a match clock; the player who has just moved may ask to take it back; offers are counted.
class CoUpScene final : public ChessTableScene, public ICoUpMessageListener {
public:
    explicit CoUpScene(int sceneId);

    void onChiaBai(const RefPtr<CoUpStartGameModel>& start) override;
    void onDownChess(const RefPtr<CoUpDownChessModel>& move) override;
    void onPassPlay(const RefPtr<CoUpPassPlayModel>& pass) override;
    void onKillKing(const RefPtr<CoUpKillKingModel>& chance) override { offerGeneral(*chance); }
    void onWin(const RefPtr<CoUpWinModel>& win) override;
    void onEndMatch(const RefPtr<CoUpEndMatchModel>& result) override;
    void onUpdateInfo(const RefPtr<CoUpUpdateInfoModel>& snapshot) override;
    void onConfirmCauHoa(const RefPtr<CoUpConfirmHoaModel>& answer) override;
    void onXinDiLai(const std::string& nickName, int playerNo) override;
    void onConfirmXinDiLai(bool agreed, bool alwaysDeny) override;
    void onUndoChess(const RefPtr<CoUpUndoModel>& undo) override;
    void onChessEat(const RefPtr<CoUpChessEatModel>& captures) override;
    void onDialogOK(int tag, int value, void* data) override;
    void onDialogCancel(int tag, int value, void* data) override;

    /// "m : ss" of the bottom clock and of the top one.
    std::pair<std::string, std::string> clocks() const;
    /// The questions of a take-back, asked and received.
    enum UndoTag { kAskUndo = 6002, kUndoReceived = 5002 };

private:
    void layOutTable() override;
    void addControls() override;
    MessagePtr moveRequest(const Chess& piece, int target, int targetColour, bool takesGeneral) override;
    MessagePtr drawAnswer(bool agree) override;
    void setVisibleButtonDrawLose(bool show) override;
    /// Turns up the moved piece, and takes the new face-down list.
    void moveFinished(const ChessMoveModel& move, Chess* moved) override;
    /// "to" is the match's minutes, and a move may take a tenth of them.
    float turnSeconds() const override;

    void setTimeFullMatch(int minutes1, int seconds1, int minutes2, int seconds2);
    void runTimeFull();
    void writeClock(int clock);
    void showUndoButton(bool show);
    /// A player who always refuses greys the button of his offers until the next game.
    void setRefused(const char* button, bool refused);
    std::string resultText(const ResultRowModel& row) const override;
    void drawCaptured(int side, int code, int flag);

    struct Clock {
        int minutes = 0;
        int seconds = 0;
        Label* label = nullptr;
    };
    Clock clocks_[2];
    bool clock1Running_ = true;
    /// After a snapshot the stopped clock shows the full match, and takes the time it really has left when it starts.
    Clock pending_;
    bool pendingClock_ = false;
    int drawOffersLeft_ = 3;
    int takeBacksLeft_ = 3;
    // Why the last game ended: on time unless `lostType`, or by the chasing rule when `duoiDai` is 1.
    bool lostType_ = true;
    int duoiDai_ = -1;
    std::string ruleText_;
    int winnerNo_ = 0;
    int loserNo_ = 0;
    std::string endText_;
    std::map<int, int> capturedCount_[2], capturedSlot_[2];
};
