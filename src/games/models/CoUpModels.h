#pragma once

#include "games/models/ChessModels.h"

// In Co Up a list "upside" has one entry for each cell, which is not 0 where the piece lies face down.

namespace Z708::Core {

using CoUpScoreModel = ChessScoreModel;

class CoUpStartGameModel : public ChessStartGameModel {
public:
    CoUpStartGameModel() : ChessStartGameModel("parse CoUpStartGameModel json {}!") {}

    Z708_PROPERTY(std::vector<int>, ListBoardUpsideEncrypt)
    // Co Up's names for what Co Tuong calls the time-out and the match number.
    int getDeallingTimeOut() const { return getTimeOut(); }
    int getSTTMatch() const { return getSttMatch(); }

private:
    void read(const JsonReader& in) override;
};

class CoUpDownChessModel : public ChessMoveModel {
public:
    CoUpDownChessModel() : ChessMoveModel("parse CoUpDownChessModel json {}!") {}

    /// Seconds left on the mover's match clock.
    Z708_PROPERTY(int, TimeRemainToPlayer)
    std::vector<int> listBoardUpside;

private:
    void read(const JsonReader& in) override;
};

class CoUpPassPlayModel : public ChessPassPlayModel {
public:
    CoUpPassPlayModel() : ChessPassPlayModel("parse CoUpPassPlayModel json {}!") {}

    std::vector<int> listBoardUpside;

private:
    void read(const JsonReader& in) override;
};

/// A move was taken back.
class CoUpUndoModel : public ChessPassPlayModel, public ChessPosition, public ChessHistory {
public:
    CoUpUndoModel() : ChessPassPlayModel("parse CoUpUndoModel json {}!") {}

    Z708_PROPERTY(int, ErrorCode, kNoError)
    Z708_PROPERTY(bool, IsChieuTuong)
    Z708_PROPERTY(bool, AlwayDenyUser)
    Z708_PROPERTY(int, Count)

private:
    void read(const JsonReader& in) override;
};

/// The answer to a draw offer.
class CoUpConfirmHoaModel : public GameModel {
public:
    CoUpConfirmHoaModel() : GameModel("parse CoUpConfirmHoaModel json {}!") {}

    Z708_PROPERTY(int, ErrorCode, kNoError)
    Z708_PROPERTY(bool, AgreeHoa)
    Z708_PROPERTY(bool, AlwayDeny)
    Z708_PROPERTY(int, PlayerNo)
    Z708_PROPERTY(int, Count)
    Z708_PROPERTY(std::string, NickName)

private:
    void read(const JsonReader& in) override;
};

class CoUpWinModel : public ChessWinModel {
public:
    CoUpWinModel() : ChessWinModel("parse CoUpWinModel json {}!") {}

    Z708_PROPERTY(bool, LostType)
    /// 1 for a loss by chasing a piece for too long.
    Z708_PROPERTY(int, DuoiDai)
    /// That rule in words, if it decided the game.
    Z708_PROPERTY(std::string, StrRule)

private:
    void read(const JsonReader& in) override;
};

class CoUpUpdateInfoModel : public ChessUpdateInfoModel {
public:
    CoUpUpdateInfoModel() : ChessUpdateInfoModel("parse CoUpUpdateInfoModel json {}!") {}

    Z708_PROPERTY(int, ArrChess)
    /// Three numbers separated by ",".
    Z708_PROPERTY(std::string, TimeRemainToViewer)
    std::vector<int> listBoardUpside;

private:
    void read(const JsonReader& in) override;
};

class CoUpKillKingModel : public ChessKillKingModel {
public:
    CoUpKillKingModel() : ChessKillKingModel("parse CoUpKillKingModel json {}!") {}
};

/// The pieces that each side has captured, and a number for each of them.
class CoUpChessEatModel : public GameModel {
public:
    CoUpChessEatModel() : GameModel("parse CoUpChessEatModel json {}!") {}

    std::vector<int> listChessEatOne;
    std::vector<int> listChessEatTwo;
    std::vector<int> listNumberEatOne;
    std::vector<int> listNumberEatTwo;

private:
    void read(const JsonReader& in) override;
};

/// How many pieces of one kind the captured-piece rule counted.
class CoUpRuleAnQuanModel : public RefCounted {
public:
    Z708_PROPERTY(int, IDChess)
    Z708_PROPERTY(int, Number)
};

/// Its `Info` stays empty.
class CoUpItemEndMatchModel : public ChessResultRow {
private:
    void readDetails(const std::string& rmi) override;
};

/// The result, largest gain first.
class CoUpEndMatchModel : public WinnerResultModel<CoUpItemEndMatchModel> {
public:
    CoUpEndMatchModel() : WinnerResultModel("parse CoUpEndMatchModel json {}!") {}

    /// The captured-piece rule applies.
    Z708_PROPERTY(bool, IsRule)
    /// The horses, cannons and chariots that it counted, in words.
    Z708_PROPERTY(std::string, StrResult)
    Z708_PROPERTY(std::vector<RefPtr<CoUpRuleAnQuanModel>>, ItemRuleAnQuan)

private:
    void read(const JsonReader& in) override;
    void readRule(const std::string& text);
};

} // namespace Z708::Core
