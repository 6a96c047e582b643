/*
 * Holds the cells and pieces of a chess table and passes questions about moves to `ChessRules`.
 * `board` packs the value and colour of the cells into the snapshot that the rules read, and a
 * piece adds its own `mover`. `getCellCanMove` stores its result in `movableCells`, which
 * `checkMove` passes on as it stands. `Chess::move` changes only the picture and its position; the
 * piece's index and the cells are left to the caller.
 */
#include "ui/tables/chess/ChessBoard.h"

Vec2 chessPointOf(int index, int playerNo, Vec2 corner)
{
    // From the corner, columns run towards smaller x and rows towards larger y. With nine columns,
    // display index 10 is column 1, row 1: 64.375 less in x and 64.375 more in y.
    const int display = ChessRules::displayIndex(index, playerNo);
    const int column = display % ChessRules::kColumns, row = display / ChessRules::kColumns;
    return {static_cast<float>(corner.x - column * kChessPitch), static_cast<float>(corner.y + row * kChessPitch)};
}

// The touch square is centred on the point: x = 100 gives 75 to 125. Its side of 50 is below the
// pitch of 64.375, so the squares of neighbouring points do not overlap.
Cell::Cell(bool alreadyHasChess, Vec2 position, int index, int color, int valueChess)
    : AlreadyHasChess_(alreadyHasChess),
      Position_(position),
      Rect_(position.x - kTouchSize / 2, position.y - kTouchSize / 2, kTouchSize, kTouchSize),
      Index_(index),
      Color_(color),
      ValueChess_(valueChess),
      Col_(index % ChessRules::kColumns),
      Row_(index / ChessRules::kColumns)
{}

Chess::Chess(int value, int color, int index, std::string type, int isChessFlip)
    : ChessType_(std::move(type)),
      ChessValue_(value),
      ChessColor_(color),
      IsChessFlip_(isChessFlip),
      sprite_(make<Sprite>(pictureOf(value, color, isChessFlip != 0)))
{
    // The sprite must exist by now, since the index also becomes its tag.
    setIndexChess(index);
}

std::string Chess::pictureOf(int value, int color, bool faceDown)
{
    const char* side = color == 1 ? "xanh" : "do";
    return faceDown ? fmt::format("res/cotuong/{}.png", side) : fmt::format("res/cotuong/{}_{}.png", value, side);
}

void Chess::setValueChess(int value, int isChessFlip)
{
    ChessValue_ = value;
    IsChessFlip_ = isChessFlip;
    sprite_->setPicture(pictureOf(value, ChessColor_, isChessFlip != 0));
}

void Chess::setPosition(Vec2 position)
{
    sprite_->setPosition(position);
    PreviousPosition_ = position;
}

void Chess::move(Vec2 target)
{
    sprite_->setZ(100);
    // The captured reference keeps the piece alive until the slide ends; `PreviousPosition_`
    // changes only then.
    sprite_->run(sequence(moveTo(kMoveSeconds, target), call([self = RefPtr<Chess>(this), target] {
                              self->setPosition(target);
                              self->sprite_->setZ(0);
                          })));
}

void Chess::setIndexChess(int index)
{
    Index_ = index;
    Col_ = index % ChessRules::kColumns;
    Row_ = index / ChessRules::kColumns;
    sprite_->setTag(index);
}

Cell* ChessBoard::getCell(int col, int row) const
{
    // The column needs its own test: -1 in row 1 would otherwise give the index of the last cell
    // in row 0.
    if (col < 0 || col >= ChessRules::kColumns || row < 0 || row >= ChessRules::kRows)
        return nullptr;
    const auto index = static_cast<std::size_t>(row * ChessRules::kColumns + col);
    return index < cells.size() ? cells[index].get() : nullptr;
}

ChessRules::Board ChessBoard::board() const
{
    ChessRules::Board points;
    points.reserve(cells.size());
    for (const RefPtr<Cell>& cell : cells)
        points.push_back({cell->getValueChess(), cell->getColor()});
    return points;
}

std::vector<int> ChessBoard::getCellCanMove(const Chess& piece, int playerNo)
{
    movableCells = ChessRules::getCellCanMove(board(), piece.mover(), {playerNo, isCoUp_});
    return movableCells;
}

bool ChessBoard::checkMove(const Chess& piece, const Cell& cell, int playerNo)
{
    return ChessRules::checkMove(board(), piece.mover(), cell.getIndex(), {playerNo, isCoUp_}, movableCells);
}
