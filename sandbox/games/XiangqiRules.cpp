/*
 * Holds a Chinese chess position and finds the legal moves in two stages: `addMovesFrom` lists
 * what a piece's own way of moving allows, then `legalMoves` tries each on a copy of the board and
 * drops those that leave the mover's general attacked. `steps` is the common test for the pieces
 * that do not slide, asked by the move list and, from the attacker's side, by `isAttacked`;
 * chariots and cannons are written out in both. Face-down pieces go through `movesAs`, which takes
 * their kind from the square. `read` and `text` convert a position from and to one line of text.
 */
#include "sandbox/games/XiangqiRules.h"

#include <algorithm>
#include <cstdlib>

namespace sandbox::xiangqi {
namespace {

// The table keeps kinds without colours; the half of the board tells the colour. Both back rows
// are alike (0 to 8 and 81 to 89), soldiers stand on the even columns of rows 3 and 6, and cannons
// on columns 1 and 7 of rows 2 and 7, for instance 2 * 9 + 7 = 25.
constexpr std::array<Piece, kPoints> kOpening = [] {
    std::array<Piece, kPoints> board{};
    constexpr Piece back[kColumns] = {Chariot, Horse, Elephant, Advisor, General, Advisor, Elephant, Horse, Chariot};
    for (int column = 0; column < kColumns; ++column) {
        board[column] = board[81 + column] = back[column];
        if (column % 2 == 0)
            board[27 + column] = board[54 + column] = Soldier;
    }
    board[19] = board[25] = board[64] = board[70] = Cannon;
    return board;
}();

constexpr int rowOf(int point)
{
    return point / kColumns;
}

constexpr int columnOf(int point)
{
    return point % kColumns;
}

/// -1 off the board.
constexpr int pointAt(int column, int row)
{
    // The column needs its own test: column 9 of row 0 would otherwise come out as point 9, which
    // is column 0 of row 1.
    return column < 0 || column >= kColumns || row < 0 || row >= kRows ? -1 : row * kColumns + column;
}

constexpr bool inHomeHalf(int point, Colour colour)
{
    return colour == Red ? rowOf(point) >= 5 : rowOf(point) <= 4;
}

constexpr bool inPalace(int point, Colour colour)
{
    const int row = rowOf(point), column = columnOf(point);
    return column >= 3 && column <= 5 && (colour == Red ? row >= 7 : row <= 2);
}

constexpr int forwardOf(Colour colour)
{
    // Red starts on the high rows and so advances towards row 0.
    return colour == Red ? -1 : 1;
}

constexpr int kOrthogonal[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr int kDiagonal[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr int kLeaps[8][2] = {{1, 2}, {-1, 2}, {1, -2}, {-1, -2}, {2, 1}, {-2, 1}, {2, -1}, {-2, -1}};

// The index of a letter is its `Piece` value, so the order must follow the enum. The space stands
// in for `None`.
constexpr char kLetters[] = " pabncrk";

/// The points of the colour's start squares, general aside, in point order.
std::vector<int> startSquaresOf(Colour colour)
{
    // Gives 15 points for either colour. Their order is what the indices passed to `faceDown`
    // refer to.
    std::vector<int> points;
    for (int point = 0; point < kPoints; ++point)
        if (kOpening[point] != None && kOpening[point] != General && inHomeHalf(point, colour))
            points.push_back(point);
    return points;
}

} // namespace

Piece startPiece(int point)
{
    return point >= 0 && point < kPoints ? kOpening[point] : None;
}

Position Position::opening()
{
    Position position;
    // The side to move is left at the member's default, red.
    for (int point = 0; point < kPoints; ++point)
        if (kOpening[point] != None)
            position.squares_[point] = {kOpening[point], inHomeHalf(point, Red) ? Red : Blue, false};
    return position;
}

Position Position::faceDown(const std::vector<int>& blueOrder, const std::vector<int>& redOrder)
{
    Position position = opening();
    position.faceDownRules_ = true;
    for (const auto& [colour, order] : {std::pair{Blue, &blueOrder}, std::pair{Red, &redOrder}}) {
        const std::vector<int> points = startSquaresOf(colour);
        for (std::size_t k = 0; k < points.size(); ++k) {
            // An index that is missing or out of range leaves the square its own piece. The list
            // should be a permutation, as a repeated index puts the same kind down twice. Example:
            // if blue's first entry is 8, point 0 gets the piece of point 19, a cannon, which
            // moves as a chariot until it is turned up.
            const int from = k < order->size() ? (*order)[k] : -1;
            const int source = from >= 0 && from < std::ssize(points) ? points[from] : points[k];
            position.squares_[points[k]] = {kOpening[source], colour, true};
        }
    }
    return position;
}

std::optional<Position> Position::read(std::string_view text)
{
    Position position;
    int row = 0, column = 0;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != ' '; ++i) {
        const char c = text[i];
        if (c == '/') {
            // A row must be exactly full before its slash, and a slash after the tenth row is
            // refused.
            if (column != kColumns || ++row >= kRows)
                return std::nullopt;
            column = 0;
        } else if (c >= '1' && c <= '9') {
            column += c - '0';
        } else if (c == '*') {
            // The star belongs to the letter just read, one column back. At the start of a row
            // there is no such point, and after a digit the point is empty; both are refused.
            const int point = pointAt(column - 1, row);
            if (point < 0 || position.squares_[point].piece == None)
                return std::nullopt;
            position.squares_[point].hidden = position.faceDownRules_ = true;
        } else {
            // Setting this bit turns a capital into its small letter and leaves a small one as it
            // is, so comparing with the original tells the colour.
            const char lower = static_cast<char>(c | 0x20);
            // The search skips the leading space and stops before the terminating zero, so the
            // distance found is a real piece, 1 to 7.
            const char* found = std::find(kLetters + 1, kLetters + 8, lower);
            if (found == kLetters + 8 || column >= kColumns)
                return std::nullopt;
            position.squares_[pointAt(column++, row)] = {static_cast<Piece>(found - kLetters), c == lower ? Blue : Red,
                                                         false};
        }
        if (column > kColumns)
            return std::nullopt;
    }
    // The last row has no slash after it, so its length is checked here.
    if (row != kRows - 1 || column != kColumns)
        return std::nullopt;
    // The tail is compared as a whole, so extra spaces or trailing characters make the text
    // invalid.
    const std::string_view rest = text.substr(std::min(i, text.size()));
    if (rest == " r" || rest == " r fd")
        position.toMove_ = Red;
    else if (rest == " b" || rest == " b fd")
        position.toMove_ = Blue;
    else
        return std::nullopt;
    position.faceDownRules_ = position.faceDownRules_ || rest.ends_with(" fd");
    return position;
}

std::string Position::text() const
{
    std::string out;
    for (int row = 0; row < kRows; ++row) {
        int empty = 0;
        for (int column = 0; column < kColumns; ++column) {
            const Square& square = squares_[pointAt(column, row)];
            if (square.piece == None) {
                ++empty;
                continue;
            }
            // `exchange` writes the run of empty points and resets it in one go. The opening's row
            // 2 becomes "1c5c1".
            if (empty)
                out += static_cast<char>('0' + std::exchange(empty, 0));
            const char letter = kLetters[square.piece];
            out += square.colour == Red ? static_cast<char>(letter - 0x20) : letter;
            if (square.hidden)
                out += '*';
        }
        if (empty)
            out += static_cast<char>('0' + empty);
        if (row + 1 < kRows)
            out += '/';
    }
    out += toMove_ == Red ? " r" : " b";
    if (faceDownRules_)
        out += " fd";
    return out;
}

Piece Position::movesAs(int point) const
{
    const Square& square = squares_[point];
    return square.hidden ? kOpening[point] : square.piece;
}

int Position::generalOf(Colour colour) const
{
    for (int point = 0; point < kPoints; ++point)
        if (squares_[point].piece == General && squares_[point].colour == colour)
            return point;
    return -1;
}

bool Position::steps(int from, int to) const
{
    const Square& piece = squares_[from];
    const int dc = columnOf(to) - columnOf(from), dr = rowOf(to) - rowOf(from);
    // Without the face-down rules nobody is unbound. With them, a piece still face down stays
    // bound to the palace or the home half, since it moves as the piece of its start square.
    const bool unbound = faceDownRules_ && !piece.hidden; // a revealed advisor or elephant
    switch (movesAs(from)) {
    case Soldier:
        if (dc == 0 && dr == forwardOf(piece.colour))
            return true;
        // Sideways steps depend on where the soldier stands now, so the move that crosses the
        // river must itself go forward.
        return dr == 0 && std::abs(dc) == 1 && !inHomeHalf(from, piece.colour);
    case Advisor: return std::abs(dc) == 1 && std::abs(dr) == 1 && (unbound || inPalace(to, piece.colour));
    case Elephant:
        // The point halfway along the diagonal must be empty, or the elephant is blocked.
        return std::abs(dc) == 2 && std::abs(dr) == 2 && (unbound || inHomeHalf(to, piece.colour)) &&
               squares_[pointAt(columnOf(from) + dc / 2, rowOf(from) + dr / 2)].piece == None;
    case Horse: {
        if (!((std::abs(dc) == 2 && std::abs(dr) == 1) || (std::abs(dc) == 1 && std::abs(dr) == 2)))
            return false;
        // The leg is the point next to the horse along the longer side of its leap. From point 1
        // to point 20 (one column, two rows) it is point 10, and a piece of either colour there
        // blocks the move.
        const int leg = std::abs(dc) == 2 ? pointAt(columnOf(from) + dc / 2, rowOf(from))
                                          : pointAt(columnOf(from), rowOf(from) + dr / 2);
        return squares_[leg].piece == None;
    }
    case General: return std::abs(dc) + std::abs(dr) == 1 && inPalace(to, piece.colour);
    default: return false;
    }
}

void Position::addMovesFrom(int from, std::vector<Move>& moves) const
{
    // The moves listed here may still leave the own general attacked; `legalMoves` sorts those
    // out. The caller passes a point that holds a piece of the side to move.
    const Colour own = squares_[from].colour;
    const int column = columnOf(from), row = rowOf(from);
    const auto mayLand = [&](int to) { return to >= 0 && squares_[to].colour != own; };
    const auto tryStep = [&](int dc, int dr) {
        const int to = pointAt(column + dc, row + dr);
        if (mayLand(to) && steps(from, to))
            moves.push_back({from, to});
    };

    switch (const Piece kind = movesAs(from)) {
    case Chariot:
    case Cannon:
        for (const auto& [dc, dr] : kOrthogonal) {
            // A chariot stops at the first piece it meets. For a cannon that piece becomes the
            // screen: beyond it empty points are no longer moves, and the next piece ends the
            // line, taken if it is an opponent's. In the opening the cannon on 19 can go to 28,
            // 37, 46 and 55, has 64 as its screen, and can take the horse on 82.
            bool screened = false;
            for (int to = pointAt(column + dc, row + dr); to >= 0; to = pointAt(columnOf(to) + dc, rowOf(to) + dr)) {
                const Square& square = squares_[to];
                if (square.piece == None) {
                    if (!screened)
                        moves.push_back({from, to});
                    continue;
                }
                if (kind == Chariot || screened) {
                    if (square.colour != own)
                        moves.push_back({from, to});
                    break;
                }
                screened = true;
            }
        }
        break;
    case Horse:
        for (const auto& [dc, dr] : kLeaps)
            tryStep(dc, dr);
        break;
    case Elephant:
        for (const auto& [dc, dr] : kDiagonal)
            tryStep(2 * dc, 2 * dr);
        break;
    case Advisor:
        for (const auto& [dc, dr] : kDiagonal)
            tryStep(dc, dr);
        break;
    case Soldier:
    case General:
        // All four directions are tried; `steps` throws out a soldier's backward and early
        // sideways ones.
        for (const auto& [dc, dr] : kOrthogonal)
            tryStep(dc, dr);
        break;
    case None: break;
    }
}

bool Position::isAttacked(int point, Colour by) const
{
    const int column = columnOf(point), row = rowOf(point);
    // The kind is the one the piece moves as, so a face-down piece threatens by its start square
    // and not by its hidden face.
    const auto isOf = [&](int at, Piece kind) { return at >= 0 && squares_[at].colour == by && movesAs(at) == kind; };

    // Lines: a chariot or the other general first, or a cannon behind one screen.
    for (const auto& [dc, dr] : kOrthogonal) {
        // Looks outwards from the point and counts the pieces met. The first can attack as a
        // chariot or, along a file, as a facing general; the second only as a cannon, with the
        // first as its screen. Anything further is shut off.
        int seen = 0;
        for (int at = pointAt(column + dc, row + dr); at >= 0 && seen < 2;
             at = pointAt(columnOf(at) + dc, rowOf(at) + dr)) {
            if (squares_[at].piece == None)
                continue;
            if (seen++ == 0 ? isOf(at, Chariot) || (dc == 0 && isOf(at, General)) : isOf(at, Cannon))
                return true;
        }
    }
    // The leaps are symmetrical, but the blocking leg is beside the horse and not beside the
    // target, so `steps` is asked from the horse's square.
    for (const auto& [dc, dr] : kLeaps)
        if (const int at = pointAt(column + dc, row + dr); isOf(at, Horse) && steps(at, point))
            return true;
    for (const auto& [dc, dr] : kDiagonal) {
        if (const int at = pointAt(column + dc, row + dr); isOf(at, Advisor) && steps(at, point))
            return true;
        if (const int at = pointAt(column + 2 * dc, row + 2 * dr); isOf(at, Elephant) && steps(at, point))
            return true;
    }
    for (const auto& [dc, dr] : kOrthogonal)
        if (const int at = pointAt(column + dc, row + dr); isOf(at, Soldier) && steps(at, point))
            return true;
    return false;
}

bool Position::inCheck(Colour colour) const
{
    const int general = generalOf(colour);
    // A side without a general is never in check, which lets boards without one be used.
    return general >= 0 && isAttacked(general, opponentOf(colour));
}

Position Position::after(Move move) const
{
    Position next = *this;
    // The true piece is put down face up, which is how a hidden piece is revealed by its first
    // move. Legality is not checked here.
    next.squares_[move.to] = {squares_[move.from].piece, squares_[move.from].colour, false};
    next.squares_[move.from] = {};
    next.toMove_ = opponentOf(toMove_);
    return next;
}

std::vector<Move> Position::legalMoves() const
{
    std::vector<Move> moves;
    // Empty points carry `NoColour`, which is never the side to move, so this test skips them too.
    for (int from = 0; from < kPoints; ++from)
        if (squares_[from].colour == toMove_)
            addMovesFrom(from, moves);
    // Taking the general ends the game, so what it would leave the own general open to does not count.
    std::erase_if(moves, [&](Move move) { return squares_[move.to].piece != General && after(move).inCheck(toMove_); });
    return moves;
}

bool Position::isLegal(Move move) const
{
    if (move.from < 0 || move.from >= kPoints || move.to < 0 || move.to >= kPoints)
        return false;
    const std::vector<Move> moves = legalMoves();
    return std::ranges::find(moves, move) != moves.end();
}

std::uint64_t perft(const Position& position, int depth)
{
    if (depth <= 0)
        return 1;
    const std::vector<Move> moves = position.legalMoves();
    // The last ply needs no playing out: the number of moves is already the number of sequences.
    if (depth == 1)
        return moves.size();
    std::uint64_t count = 0;
    for (const Move move : moves)
        count += perft(position.after(move), depth - 1);
    return count;
}

} // namespace sandbox::xiangqi
