#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sandbox {

/// Chinese chess on 90 points, with its face-down variant.
///
/// Open play: the usual moves; a move may neither leave the own general attacked nor open the file between the two
/// generals. A side with no legal move loses, whether in check or not.
/// Face-down play: every piece but the generals starts face down on a start square of its colour, shuffled among them.
/// A face-down piece moves as the piece whose start square it stands on, and shows its face with its first move. A
/// revealed advisor or elephant goes anywhere on the board; a face-down one keeps to the palace or the home half.
///
/// A point is row * 9 + column. Rows 0 to 4 are blue's half, rows 5 to 9 red's; the palaces are columns 3 to 5 of
/// rows 0 to 2 and of rows 7 to 9. These numbers are the client's, and go on the wire as they are.
namespace xiangqi {

constexpr int kPoints = 90;
constexpr int kColumns = 9;
constexpr int kRows = 10;

enum Piece : std::uint8_t {
    None = 0,
    Soldier = 1,
    Advisor = 2,
    Elephant = 3,
    Horse = 4,
    Cannon = 5,
    Chariot = 6,
    General = 7
};
enum Colour : std::uint8_t { NoColour = 0, Blue = 1, Red = 2 };

constexpr Colour opponentOf(Colour colour)
{
    return colour == Blue ? Red : Blue;
}

/// The piece whose start square this is, or None.
Piece startPiece(int point);

struct Move {
    int from = 0;
    int to = 0;
    bool operator==(const Move&) const = default;
};

struct Square {
    Piece piece = None;
    Colour colour = NoColour;
    /// Face down: it moves as `startPiece` of its square, whatever `piece` it truly is.
    bool hidden = false;
    bool operator==(const Square&) const = default;
};

class Position {
public:
    /// The standard opening, red to move.
    static Position opening();
    /// The face-down opening: each colour's pieces but the general are shuffled over its start squares by `order`,
    /// which gives for each of those squares, in point order, an index into the same list.
    static Position faceDown(const std::vector<int>& blueOrder, const std::vector<int>& redOrder);
    /// Ten rows from row 0, split by "/"; upper case red, lower case blue: k general, a advisor, b elephant, n horse,
    /// c cannon, r chariot, p soldier; a digit for that many empty points; a "*" after a letter turns it face down.
    /// Then a space and "r" or "b" for the side to move, and " fd" for the face-down rules (which a "*" also implies).
    /// Nothing when the text is not such a position.
    static std::optional<Position> read(std::string_view text);
    std::string text() const;

    const Square& at(int point) const { return squares_[point]; }
    bool hasFaceDownRules() const { return faceDownRules_; }
    Colour toMove() const { return toMove_; }
    /// What the piece on the point moves as: its start piece while face down.
    Piece movesAs(int point) const;

    /// Every move that the rules allow the side to move, in the order of the points.
    std::vector<Move> legalMoves() const;
    bool isLegal(Move move) const;
    bool inCheck(Colour colour) const;
    /// Whether a piece of that colour could move to the point, were it an opponent's; face-down pieces included.
    bool isAttacked(int point, Colour by) const;
    /// The position after the move, which must be legal; the other side is then to move.
    Position after(Move move) const;

    /// Takes a piece off the board before play begins.
    void remove(int point) { squares_[point] = {}; }
    void put(int point, Square square) { squares_[point] = square; }
    void setToMove(Colour colour) { toMove_ = colour; }
    /// -1 when the colour has no general.
    int generalOf(Colour colour) const;

    bool operator==(const Position&) const = default;

private:
    void addMovesFrom(int from, std::vector<Move>& moves) const;
    /// Whether the piece's own rule lets it step there, the colour on the target aside. Not for lines.
    bool steps(int from, int to) const;

    std::array<Square, kPoints> squares_{};
    Colour toMove_ = Red;
    bool faceDownRules_ = false;
};

/// The number of move sequences of that many plies.
std::uint64_t perft(const Position& position, int depth);

} // namespace xiangqi
} // namespace sandbox
