#pragma once

#include <array>
#include <vector>

// The targets that a chess table highlights for one of the local player's own pieces, at Co Tuong and Co Up.
// They are pseudo-legal on purpose: a move that leaves the own general in check or lets the generals face each other
// is listed, the enemy general is an ordinary capture, and there is neither mate nor repetition. The server judges.
//
// A cell is row * 9 + column; rows 0 to 4 start blue (colour 1) and rows 5 to 9 red (colour 2). Player 1 plays red,
// player 2 blue; every other player number (a spectator's) is read as player 2. Pieces: 1 soldier, 2 advisor,
// 3 elephant, 4 horse, 5 cannon, 6 chariot, 7 general.

namespace Z708::Core::ChessRules {

constexpr int kCells = 90;
constexpr int kColumns = 9;
constexpr int kRows = 10;

enum Piece { Tot = 1, Si = 2, Bo = 3, Ma = 4, Phao = 5, Xe = 6, Tuong = 7 };

/// The standard opening, which both tables deal: `CHESS` at Co Tuong, `CHESS1` at Co Up.
extern const std::array<int, kCells> CHESS;
extern const std::array<int, kCells> CHESS1;

/// What stands on one cell; 0 and 0 when empty.
struct Point {
    int value = 0;
    int color = 0;
};

/// The cells in index order. A board may be short: the cells past its end do not exist.
using Board = std::vector<Point>;

/// The piece to move.
struct Mover {
    int index = 0;
    int value = 0;
    int color = 0;
    /// Face down, at Co Up: it moves as `value`, the piece of its square, within the palace or the home half.
    bool faceDown = false;
};

struct Rules {
    int playerNo = 0;
    /// A face-up advisor or elephant goes anywhere.
    bool isCoUp = false;
};

/// 2 for player 1, 1 for everybody else.
int ownColor(int playerNo);
/// Where the cell is drawn: the board is turned for player 1 and for spectators, so that each player has his own
/// pieces at the bottom.
int displayIndex(int index, int playerNo);

/// The first occupied row or column in each direction from the piece, or the board's edge.
int getMaxLimitRow(const Board& board, const Mover& piece);
int getMinLimitRow(const Board& board, const Mover& piece);
int getMaxLimitCol(const Board& board, const Mover& piece);
int getMinLimitCol(const Board& board, const Mover& piece);

/// Whether the piece may go to the cell. For a cannon's screen it is false, and the piece that the cannon may take
/// beyond the screen is appended to `captures`.
bool checkMove(const Board& board, const Mover& piece, int target, const Rules& rules, std::vector<int>& captures);

/// Every cell that `checkMove` allows, in index order, with a cannon's capture at the place of its screen.
std::vector<int> getCellCanMove(const Board& board, const Mover& piece, const Rules& rules);

} // namespace Z708::Core::ChessRules
