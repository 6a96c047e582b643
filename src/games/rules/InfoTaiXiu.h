#pragma once

#include <string>
#include <vector>

// Tai Xiu: three dice and 52 spots. A position (0 to 51) is a spot's place in the table's layout; a bet id (1 to 52)
// is its name on the wire. A triple is neither small nor big, neither odd nor even.

namespace Z708::Core::InfoTaiXiu {

constexpr int kSpotCount = 52;

constexpr int kSmall = 48;
constexpr int kBig = 49;
constexpr int kAnyTriple = 50;
constexpr int kOdd = 51;
constexpr int kEven = 52;

/// How the bet dialog presents a spot.
enum class DialogKind { Dice, Text, AnyTriple };

/// -1 for an unknown bet id.
int getPos(int betId);
/// -1 for a position off the board.
int getID(int position);
/// The spot's widget in the table's layout.
std::string getWidgetName(int position);
/// The faces that picture the spot; none for a spot about the total, and for any triple.
std::vector<int> getDice(int position);
DialogKind getDialogKind(int position);

/// What one staked pays; -1 for an unknown bet id.
int getRate(int betId);
/// Empty for an unknown bet id.
std::string getName(int betId);

/// The bet ids that win on a throw: size, parity, singles, pairs, triples, total. None if a face is not 1 to 6.
std::vector<int> getResult(int d1, int d2, int d3);
std::vector<std::string> getResultName(int d1, int d2, int d3);
/// What one staked pays on this throw, or -1 if the bet loses. A single number pays once for each die that shows it.
int getTile(int betId, int d1, int d2, int d3);

} // namespace Z708::Core::InfoTaiXiu
