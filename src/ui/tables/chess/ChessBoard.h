#pragma once

#include "games/rules/ChessRules.h"
#include "ui/framework/Ui.h"

/// Where the tables draw a cell: the corner point "Node_1" gives index 0 for player 2, and the board is turned for
/// player 1 and for spectators.
constexpr double kChessPitch = 64.375;
Vec2 chessPointOf(int index, int playerNo, Vec2 corner);

/// One point of the board, as the server last described it.
class Cell : public RefCounted {
public:
    static constexpr float kTouchSize = 50;

    Cell(bool alreadyHasChess, Vec2 position, int index, int color, int valueChess);

    Z708_PROPERTY(bool, AlreadyHasChess)
    Z708_PROPERTY(Vec2, Position)
    /// The square that a touch must hit.
    Z708_PROPERTY(Rect, Rect)
    Z708_PROPERTY(int, Index)
    Z708_PROPERTY(int, Color)
    Z708_PROPERTY(int, ValueChess)
    Z708_PROPERTY(int, Col)
    Z708_PROPERTY(int, Row)
};

/// One piece and its sprite, whose tag is the piece's index.
class Chess : public RefCounted {
public:
    static constexpr float kMoveSeconds = 0.3F;

    /// `isChessFlip` 1 shows the back of the piece (Co Up).
    Chess(int value, int color, int index, std::string type, int isChessFlip = 0);

    /// The picture of a piece: its face, or its back when face down.
    static std::string pictureOf(int value, int color, bool faceDown);

    Sprite& getChessSprite() const { return *sprite_; }
    Z708_PROPERTY(std::string, ChessType)
    Z708_PROPERTY(int, ChessValue)
    Z708_PROPERTY(int, ChessColor)
    /// Where `setPosition` last put it; a dragged piece goes back there.
    Z708_PROPERTY(Vec2, PreviousPosition)
    Z708_PROPERTY(int, Index)
    Z708_PROPERTY(int, Col)
    Z708_PROPERTY(int, Row)
    /// Off the board as a handicap.
    Z708_PROPERTY(bool, IsExternal)
    Z708_PROPERTY(int, IsChessFlip)

    /// Reveals or hides the piece.
    void setValueChess(int value, int isChessFlip);
    void setPosition(Vec2 position);
    /// Slides the sprite above the others to the target, where it settles.
    void move(Vec2 target);
    void setIndexChess(int index);

    ChessRules::Mover mover() const { return {Index_, ChessValue_, ChessColor_, IsChessFlip_ == 1}; }

private:
    RefPtr<Sprite> sprite_;
};

/// The ninety cells in index order, and the targets of the local player's selected piece.
class ChessBoard : public RefCounted {
public:
    void setIsCoUp() { isCoUp_ = true; }
    bool isCoUp() const { return isCoUp_; }

    /// Null off the board, or past the end of `cells`.
    Cell* getCell(int col, int row) const;
    /// Recomputes `movableCells`, pseudo-legally (ChessRules.h).
    std::vector<int> getCellCanMove(const Chess& piece, int playerNo);
    bool checkMove(const Chess& piece, const Cell& cell, int playerNo);

    /// Filled by the table in index order, so that the place in the list is the cell's index.
    std::vector<RefPtr<Cell>> cells;
    std::vector<int> movableCells;
    /// At Co Up, the face-down flag of every cell.
    std::vector<int> listBoardUpside;

private:
    ChessRules::Board board() const;

    bool isCoUp_ = false;
};
