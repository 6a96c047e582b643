#pragma once

#include "games/protocol/ChessProtocol.h"
#include "ui/tables/chess/ChessBoard.h"
#include "ui/tables/common/SeatedTableScene.h"

class ListHistoryStep;

/// What Co Tuong and Co Up share: two seats beside a board of ninety points drawn from the own side, a piece chosen
/// by touch and its targets marked, every move played back from the server's board, the pieces taken, check, the
/// general left open, the move list, the draw and resign buttons and the end of a game. The server judges every move.
class ChessTableScene : public SeatedTableScene, public virtual IChessGameListener {
public:
    void onBegin(int playerNo) override;
    void onAllowShowDrawLose() override;
    void onXinHoa(const std::string& nickName, int playerNo) override;
    void onXinThua(const std::string& nickName, int playerNo) override;
    void onConfirmXinThua(const std::string& nickName, int playerNo, bool agreed) override;
    void onScore(const std::vector<RefPtr<ChessScoreModel>>& scores) override;
    void onDialogOK(int tag, int value, void* data) override;
    void onDialogCancel(int tag, int value, void* data) override;
    void onItemClicked(int item) override;

    /// The board's cells, as the server last sent them.
    const ChessBoard& board() const { return *board_; }
    const std::vector<RefPtr<Chess>>& pieces() const { return pieces_; }

    /// The questions of the offers, as the message box tells them to the table.
    enum OfferTag { kDrawReceived = 5000, kResignReceived = 5001, kAskDraw = 6000, kAskResign = 6001 };

protected:
    ChessTableScene(int sceneId, int gameId, const char* layoutName, bool isCoUp);

    void layOutTable() override;
    void placeSeat(Z708Player& seat) override;
    void addControls() override;
    void onNewUserExitRoom(const Z708User& user) override;

    // What a game supplies

    /// The game's own request to move; `takesGeneral` for the answer to an open general.
    virtual MessagePtr moveRequest(const Chess& piece, int target, int targetColour, bool takesGeneral) = 0;
    virtual MessagePtr drawAnswer(bool agree) = 0;
    /// Whether a touch on an own piece chooses handicap pieces instead of a move.
    virtual bool handicapTouch(Chess& /*piece*/) { return false; }
    /// A move has been played out, `moved` (if it is still there) standing on its new point.
    virtual void moveFinished(const ChessMoveModel& /*move*/, Chess* /*moved*/) {}
    /// The seconds of a turn's timer: the room's "to".
    virtual float turnSeconds() const { return turnTimeout(); }

    // For the game

    /// 2 for player 1, 1 for everybody else.
    int ownColour() const { return ChessRules::ownColor(ownPlayerNo()); }
    int viewerNo() const { return ownPlayerNo(); }
    Node& boardNode() const { return *boardNode_; }
    Layout& layout() const { return *layout_; }
    Vec2 pointOf(int index) const;
    Chess* getChessByIndex(int index) const;
    /// Takes the pieces and their marks off the board and forgets the cells.
    void clearPieces();
    /// Empties the board, the move list and the captured pieces.
    void resetBoard();
    /// Shows each tray of captured pieces only while it holds one.
    void fitTrays();
    /// A snapshot starts afresh, and holds no turn: the turn comes after it, if a game is under way.
    void resetForSnapshot()
    {
        resetBoard();
        seats().stopAllTurnTimer();
        canMove_ = false;
    }
    /// Sets the pieces and the cells from the server's arrays; `faceDown` marks pieces that show their back.
    void buildBoard(const std::vector<int>& codes, const std::vector<int>& colours, const std::vector<int>& faceDown);
    void startGame(int firstPlayerNo, const std::vector<RefPtr<UserInfoModel>>& players,
                   const std::vector<int>& faceDown = {});
    /// Copies the server's arrays into the cells, as far as they reach.
    void updateCells(const std::vector<int>& codes, const std::vector<int>& colours);
    /// Forgets the pieces given as a handicap, whose sprites are gone.
    void removeExternalPieces()
    {
        std::erase_if(pieces_, [](const RefPtr<Chess>& p) { return p->getIsExternal(); });
    }
    /// Fills the captured-piece panels with the pieces of the opening that the board lacks.
    void showMissingAsTaken();
    void playMove(const ChessMoveModel& move);
    void passTurn(const ChessPassPlayModel& pass);
    void offerGeneral(const ChessKillKingModel& chance);
    void showWinner(int winnerNo);
    void finishMatch(long long nextDealerId, const std::vector<RefPtr<ResultRowModel>>& rows);
    /// What the results box says of a row.
    virtual std::string resultText(const ResultRowModel& row) const { return row.getInfo(); }
    void showHistory(std::vector<std::string> texts, std::vector<int> players);
    virtual void setVisibleButtonDrawLose(bool show);
    void setTurn(int playerNo);
    void removeNamed(std::string_view name);

    bool canMove_ = false;
    bool allowDrawLose_ = false;
    int selectedIndex_ = -1;
    std::vector<std::string> historyTexts_;
    std::vector<int> historyPlayers_;

private:
    void onBoardTouch(TouchPhase phase);
    /// The own piece whose picture lies under the point.
    Chess* ownPieceAt(Vec2 world) const;
    void select(Chess& piece);
    void requestMove(Vec2 local);
    void finishMoveChess(const RefPtr<ChessMoveModel>& move);
    void showChessBeTake(int colour, int code);
    void addEffect(const std::string& name, Vec2 at, const char* nodeName, float scale, bool loops);

    const char* layoutName_;
    bool isCoUp_;
    Layout* layout_ = nullptr;
    Sprite* boardNode_ = nullptr;
    Vec2 corner_;
    Widget* touchArea_ = nullptr;
    ListHistoryStep* moveList_ = nullptr;
    Label* stepCounter_ = nullptr;
    RefPtr<ChessBoard> board_;

protected:
    ChessBoard& cells() { return *board_; }

private:
    std::vector<RefPtr<Chess>> pieces_;
    /// By side, piece code to count and to slot.
    std::map<int, int> capturedCount_[2], capturedSlot_[2];
};
