/*
 * Decides where one piece may go on a board of 9 columns and 10 rows. checkMove() is the core: it
 * reads cells through a View, refuses the player's own pieces as targets and applies the step rule
 * of the piece's value. The chariot and the cannon first ask the four limit functions how far
 * their line is open, and the cannon has a branch of its own because it captures behind a screen.
 * getCellCanMove() runs checkMove() over the board and gathers both its answers and the cannon's
 * captures in one list. No state is kept between calls.
 */
#include "games/rules/ChessRules.h"

#include <cstdlib>

namespace Z708::Core::ChessRules {
namespace {

constexpr std::array<int, kCells> opening()
{
    std::array<int, kCells> board{};
    constexpr int back[kColumns] = {Xe, Ma, Bo, Si, Tuong, Si, Bo, Ma, Xe};
    for (int column = 0; column < kColumns; ++column) {
        // The back row reads the same from both ends, so rows 0 and 9 (81 / 9) can share it
        // without mirroring. The soldiers stand on the even columns of rows 3 and 6.
        board[column] = board[81 + column] = back[column];
        if (column % 2 == 0)
            board[27 + column] = board[54 + column] = Tot;
    }
    board[19] = board[25] = board[64] = board[70] = Phao;
    return board;
}

/// What the rules need to know of one cell.
struct Cell {
    bool exists = false;
    int value = 0;
    int color = 0;
    bool occupied() const { return value != 0; }
};

class View {
public:
    View(const Board& board, const Rules& rules) : board_(board), rules_(rules) {}

    // The column is tested on its own because column 9 of row 0 would otherwise become index 9,
    // the first cell of row 1. A place off the board gives an unoccupied Cell whose `exists` is
    // false.
    Cell at(int column, int row) const
    {
        if (column < 0 || column >= kColumns || row < 0 || row >= kRows)
            return {};
        const auto index = static_cast<std::size_t>(row * kColumns + column);
        if (index >= board_.size())
            return {};
        return {true, board_[index].value, board_[index].color};
    }

    bool redSide() const { return rules_.playerNo == 1; }
    int own() const { return ownColor(rules_.playerNo); }
    int forward() const { return redSide() ? -1 : 1; }
    bool inHomeHalf(int row) const { return redSide() ? row >= 5 : row <= 4; }
    bool inPalace(int column, int row) const { return column >= 3 && column <= 5 && (redSide() ? row >= 7 : row <= 2); }
    // Consulted for the advisor and the elephant; the general stays in the palace whatever this
    // says.
    bool unbound(const Mover& piece) const { return rules_.isCoUp && !piece.faceDown; }

private:
    const Board& board_;
    const Rules& rules_;
};

int column(int index)
{
    return index % kColumns;
}

int row(int index)
{
    return index / kColumns;
}

/// The first occupied place from `from` in steps of `step`, or `edge`.
template <class Occupied>
int firstOccupied(int from, int step, int edge, Occupied occupied)
{
    // A piece already at the edge gets its own place back: from row 9 with step 1 the loop does
    // not run and 9 is returned.
    for (int place = from + step; step > 0 ? place <= edge : place >= edge; place += step)
        if (occupied(place))
            return place;
    return edge;
}

bool cannonMove(const View& view, const Mover& piece, int target, std::vector<int>& captures, const Board& board)
{
    const int c = column(piece.index), r = row(piece.index), tc = column(target), tr = row(target);
    const bool sameColumn = tc == c;
    if (!sameColumn && tr != r)
        return false;
    const int lo = sameColumn ? getMinLimitRow(board, piece) : getMinLimitCol(board, piece);
    const int hi = sameColumn ? getMaxLimitRow(board, piece) : getMaxLimitCol(board, piece);
    const int place = sameColumn ? tr : tc;
    if (place < lo || place > hi)
        return false;
    const auto cellAt = [&](int p) { return sameColumn ? view.at(c, p) : view.at(p, r); };
    const Cell cell = cellAt(place);
    // An occupied limit is the screen, while an empty one is merely the last cell before the edge
    // and an ordinary move. Behind the screen the first occupied cell decides, whichever colour it
    // has. In the opening the cannon on 64 finds its screen on 19, skips the empty 10 and captures
    // the horse on 1.
    if ((place == hi || place == lo) && cell.occupied()) {
        const int step = place == hi ? 1 : -1;
        const int edge = place == hi ? (sameColumn ? kRows - 1 : kColumns - 1) : 0;
        for (int beyond = place + step; step > 0 ? beyond <= edge : beyond >= edge; beyond += step) {
            const Cell candidate = cellAt(beyond);
            if (!candidate.occupied())
                continue;
            if (candidate.color != piece.color)
                captures.push_back(sameColumn ? beyond * kColumns + c : r * kColumns + beyond);
            break;
        }
        return false;
    }
    // Between the limits the one occupied cell is the cannon's own, so this refuses standing
    // still.
    return cell.color != view.own();
}

} // namespace

const std::array<int, kCells> CHESS = opening();
const std::array<int, kCells> CHESS1 = opening();

int ownColor(int playerNo)
{
    return playerNo == 1 ? 2 : 1;
}

int displayIndex(int index, int playerNo)
{
    // A half turn of the board, which undoes itself: for player 1, index 85 becomes 4 and 4
    // becomes 85.
    return playerNo == 2 ? index : kCells - 1 - index;
}

int getMaxLimitRow(const Board& board, const Mover& piece)
{
    const View view(board, {});
    return firstOccupied(row(piece.index), 1, kRows - 1,
                         [&](int r) { return view.at(column(piece.index), r).occupied(); });
}

int getMinLimitRow(const Board& board, const Mover& piece)
{
    const View view(board, {});
    return firstOccupied(row(piece.index), -1, 0, [&](int r) { return view.at(column(piece.index), r).occupied(); });
}

int getMaxLimitCol(const Board& board, const Mover& piece)
{
    const View view(board, {});
    return firstOccupied(column(piece.index), 1, kColumns - 1,
                         [&](int c) { return view.at(c, row(piece.index)).occupied(); });
}

int getMinLimitCol(const Board& board, const Mover& piece)
{
    const View view(board, {});
    return firstOccupied(column(piece.index), -1, 0, [&](int c) { return view.at(c, row(piece.index)).occupied(); });
}

bool checkMove(const Board& board, const Mover& piece, int target, const Rules& rules, std::vector<int>& captures)
{
    const View view(board, rules);
    const Cell cell = view.at(column(target), row(target));
    if (target < 0 || target >= kCells || !cell.exists)
        return false;
    // The cannon must branch off before the colour test below, since a piece of the player's own
    // may serve as its screen.
    if (piece.value == Phao)
        return cannonMove(view, piece, target, captures, board);
    if (cell.color == view.own())
        return false;

    const int c = column(piece.index), r = row(piece.index), tc = column(target), tr = row(target);
    const int dc = tc - c, dr = tr - r;
    switch (piece.value) {
    case Tot:
        if (dc == 0 && dr == view.forward())
            return true;
        // The sideways step depends on the row the soldier leaves, not on the target: it is
        // allowed once the soldier stands in the other half.
        return dr == 0 && std::abs(dc) == 1 && !view.inHomeHalf(r);
    case Tuong: return view.inPalace(tc, tr) && std::abs(dc) + std::abs(dr) == 1;
    case Si: return std::abs(dc) == 1 && std::abs(dr) == 1 && (view.unbound(piece) || view.inPalace(tc, tr));
    case Bo: {
        if (std::abs(dc) != 2 || std::abs(dr) != 2 || !(view.unbound(piece) || view.inHomeHalf(tr)))
            return false;
        // The eye is the cell halfway along the diagonal. From 2 to 22 both differences are 2, so
        // the eye is column 3, row 1, index 12.
        const Cell eye = view.at(c + dc / 2, r + dr / 2);
        return eye.exists && !eye.occupied();
    }
    case Ma: {
        if (!((std::abs(dc) == 2 && std::abs(dr) == 1) || (std::abs(dc) == 1 && std::abs(dr) == 2)))
            return false;
        // The leg lies next to the horse along its longer axis, so the way there and the way back
        // can be blocked by different cells. From 1 to 20 the leg is 10.
        const Cell leg = std::abs(dc) == 2 ? view.at(c + dc / 2, r) : view.at(c, r + dr / 2);
        return leg.exists && !leg.occupied();
    }
    case Xe:
        // The limits are included because a limit may hold an enemy to capture; one holding an own
        // piece was refused above.
        if (dc == 0)
            return tr >= getMinLimitRow(board, piece) && tr <= getMaxLimitRow(board, piece);
        return dr == 0 && tc >= getMinLimitCol(board, piece) && tc <= getMaxLimitCol(board, piece);
    default: return false;
    }
}

std::vector<int> getCellCanMove(const Board& board, const Mover& piece, const Rules& rules)
{
    std::vector<int> cells;
    for (int index = 0; index < static_cast<int>(board.size()) && index < kCells; ++index)
        if (checkMove(board, piece, index, rules, cells))
            cells.push_back(index);
    return cells;
}

} // namespace Z708::Core::ChessRules
