#pragma once

#include "games/models/ChessModels.h"

namespace Z708::Core {

using CoTuongScoreModel = ChessScoreModel;
using CoTuongStartGameModel = ChessStartGameModel;
using CoTuongDownChessModel = ChessMoveModel;
using CoTuongPassPlayModel = ChessPassPlayModel;
using CoTuongWinModel = ChessWinModel;
using CoTuongUpdateInfoModel = ChessUpdateInfoModel;
using CoTuongKillKingModel = ChessKillKingModel;
using CoTuongItemEndMatchModel = ChessResultRow;

/// A piece was taken off as a handicap, or put back.
class CoTuongChapCoModel : public ChessEventModel, public ChessPosition {
public:
    Z708_PROPERTY(int, ErrorCode, kNoError)
    Z708_PROPERTY(int, PlayerNo)
    std::vector<int> arrChessOne;
    std::vector<int> arrChessTwo;

private:
    void read(const JsonReader& in) override;
};

/// The handicap phase began or ended.
class CoTuongStatusChapCoModel : public ChessEventModel {
public:
    Z708_PROPERTY(int, PlayerNo)
    Z708_PROPERTY(bool, IsBegin)
    Z708_PROPERTY(bool, IsEnd)

private:
    void read(const JsonReader& in) override;
};

/// The result, largest gain first.
class CoTuongEndMatchModel : public WinnerResultModel<CoTuongItemEndMatchModel> {
private:
    void read(const JsonReader& in) override;
};

} // namespace Z708::Core
