#pragma once

#include "games/models/MatchResultModel.h"
#include "games/models/TableModels.h"

// What Co Tuong and Co Up share; each game's header gives these their own names. A cell is row * 9 + column, 0 to 89.
// Pieces are 1 soldier, 2 advisor, 3 elephant, 4 horse, 5 cannon, 6 chariot, 7 king; colours are 1 and 2.

namespace Z708::Core {

/// The piece and the colour on every cell, 0 for none. The server decides their lengths: check before indexing.
struct ChessPosition {
    std::vector<int> arrBoard;
    std::vector<int> arrColor;

protected:
    void readPosition(const JsonReader& in);
};

/// The text of every move so far, and the player number of who made it.
struct ChessHistory {
    std::vector<std::string> listHistoryMove;
    std::vector<int> listHistoryPos;

protected:
    void readHistory(const JsonReader& in);
};

/// The wins of player 1 and player 2 in this series.
class ChessScoreModel : public GameModel {
public:
    Z708_PROPERTY(int, CountWinOne)
    Z708_PROPERTY(int, CountWinTwo)
    Z708_PROPERTY(int, PlayerNoWin)

private:
    void read(const JsonReader& in) override;
};

/// An event that Co Tuong sends as it is, and to which Co Up adds.
class ChessEventModel : public GameModel {
public:
    explicit ChessEventModel(const char* logText = kEndMatchLog) : GameModel(logText) {}
};

class ChessStartGameModel : public ChessEventModel {
public:
    using ChessEventModel::ChessEventModel;

    Z708_PROPERTY(std::vector<RefPtr<UserInfoModel>>, ListUser)
    Z708_PROPERTY(int, FirstGo)
    Z708_PROPERTY(int, SttMatch)
    Z708_PROPERTY(int, TimeOut)
    std::vector<RefPtr<ChessScoreModel>> listScore;

protected:
    void read(const JsonReader& in) override;
};

/// A move, and the position after it.
class ChessMoveModel : public ChessEventModel, public ChessPosition {
public:
    using ChessEventModel::ChessEventModel;

    Z708_PROPERTY(int, ErrorCode, kNoError)
    Z708_PROPERTY(int, PlayerNo)
    Z708_PROPERTY(int, NextPlayer)
    Z708_PROPERTY(int, OldIndex)
    Z708_PROPERTY(int, NewIndex)
    Z708_PROPERTY(bool, IsKillChess)
    /// Check.
    Z708_PROPERTY(bool, IsChieuTuong)
    /// Checkmate.
    Z708_PROPERTY(bool, IsChieuBi)
    Z708_PROPERTY(int, TotalDown)
    /// The move's text.
    Z708_PROPERTY(std::string, HistoryDown)

protected:
    void read(const JsonReader& in) override;
};

class ChessPassPlayModel : public ChessEventModel {
public:
    using ChessEventModel::ChessEventModel;

    Z708_PROPERTY(int, PlayerNo)
    Z708_PROPERTY(int, NextPlayer)

protected:
    void read(const JsonReader& in) override;
};

class ChessWinModel : public ChessEventModel {
public:
    using ChessEventModel::ChessEventModel;

    /// 0 for a draw.
    Z708_PROPERTY(int, PlayerNoWin)
    Z708_PROPERTY(int, PlayerNoLose)

protected:
    void read(const JsonReader& in) override;
};

/// The table as a newcomer finds it.
class ChessUpdateInfoModel : public ChessEventModel, public ChessPosition, public ChessHistory {
public:
    using ChessEventModel::ChessEventModel;

    Z708_PROPERTY(std::vector<RefPtr<UserInfoModel>>, ListUser)
    std::vector<RefPtr<ChessScoreModel>> listScore;

protected:
    void read(const JsonReader& in) override;
};

/// The piece at `OldPos` can take a king.
class ChessKillKingModel : public ChessEventModel {
public:
    using ChessEventModel::ChessEventModel;

    Z708_PROPERTY(int, PlayerNoBeKill)
    Z708_PROPERTY(int, PlayerNoKill)
    Z708_PROPERTY(int, KingPosition)
    Z708_PROPERTY(int, OldPos)
    Z708_PROPERTY(int, IndexKill)

private:
    void read(const JsonReader& in) override;
};

class ChessResultRow : public ResultRowModel {
public:
    Z708_PROPERTY(int, WinRank)
    Z708_PROPERTY(int, Elo)
    /// The row's own player number if that player won, else 0.
    Z708_PROPERTY(int, Winner)

protected:
    void readDetails(const std::string& rmi) override;
};

} // namespace Z708::Core
