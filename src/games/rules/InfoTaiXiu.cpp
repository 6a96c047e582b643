/*
 * Translates between table positions, bet ids and payouts of a three-dice game, and works out
 * which bets a throw wins. Everything rests on kBoard, whose row number is the position; getPos()
 * searches it by bet id and spotAt() reads it by position with a fallback row. getResult() builds
 * the winning ids partly by arithmetic on the base constants and partly by searching the table, so
 * the two must agree. getResultName() and getTile() start from its answer.
 */
#include "games/rules/InfoTaiXiu.h"

#include "core/Z708LanguageManager.h"
#include "games/rules/CardIds.h"

#include <array>

namespace Z708::Core::InfoTaiXiu {
namespace {

constexpr int kFaces = 6;
constexpr int kHighestSmallTotal = 10;

/// The bet id of a total, a double or a triple is its base plus the total or the face.
constexpr int kTotalBase = 18;
// Total 17 has the id 18 + 17 = 35. A face is at least 1, so the doubles follow at 36 to 41 and
// the triples at 42 to 47.
constexpr int kDoubleBase = 35;
constexpr int kTripleBase = 41;
constexpr int kLowestTotal = 4;
constexpr int kHighestTotal = 17;

struct Spot {
    const char* widget;
    int betId;
    int rate;
    std::array<int, 3> faces; ///< 0 for none.
};

// Moving a row changes its position and with it the text key that getName() builds. Pairs list the
// lower face first, as pairBetId() expects, and faces left out are 0.
constexpr Spot kBoard[kSpotCount] = {
    {"Panel_Le", 51, 1},
    {"Panel_Xiu", 48, 1},
    {"Panel_11", 36, 8, {1, 1}},
    {"Panel_22", 37, 8, {2, 2}},
    {"Panel_33", 38, 8, {3, 3}},
    {"Panel_111", 42, 150, {1, 1, 1}},
    {"Panel_222", 43, 150, {2, 2, 2}},
    {"Panel_333", 44, 150, {3, 3, 3}},
    {"Panel_xxx", 50, 24},
    {"Panel_444", 45, 150, {4, 4, 4}},
    {"Panel_555", 46, 150, {5, 5, 5}},
    {"Panel_666", 47, 150, {6, 6, 6}},
    {"Panel_44", 39, 8, {4, 4}},
    {"Panel_55", 40, 8, {5, 5}},
    {"Panel_66", 41, 8, {6, 6}},
    {"Panel_Chan", 52, 1},
    {"Panel_Tai", 49, 1},
    {"Panel_T4", 22, 50},
    {"Panel_T5", 23, 18},
    {"Panel_T6", 24, 14},
    {"Panel_T7", 25, 12},
    {"Panel_T8", 26, 8},
    {"Panel_T9", 27, 6},
    {"Panel_T10", 28, 6},
    {"Panel_T11", 29, 6},
    {"Panel_T12", 30, 6},
    {"Panel_T13", 31, 8},
    {"Panel_T14", 32, 12},
    {"Panel_T15", 33, 14},
    {"Panel_T16", 34, 18},
    {"Panel_T17", 35, 50},
    {"Panel_12", 7, 5, {1, 2}},
    {"Panel_13", 8, 5, {1, 3}},
    {"Panel_14", 9, 5, {1, 4}},
    {"Panel_15", 10, 5, {1, 5}},
    {"Panel_16", 11, 5, {1, 6}},
    {"Panel_23", 12, 5, {2, 3}},
    {"Panel_24", 13, 5, {2, 4}},
    {"Panel_25", 14, 5, {2, 5}},
    {"Panel_26", 15, 5, {2, 6}},
    {"Panel_34", 16, 5, {3, 4}},
    {"Panel_35", 17, 5, {3, 5}},
    {"Panel_36", 18, 5, {3, 6}},
    {"Panel_45", 19, 5, {4, 5}},
    {"Panel_46", 20, 5, {4, 6}},
    {"Panel_56", 21, 5, {5, 6}},
    {"Panel_D1", 1, 1, {1}},
    {"Panel_D2", 2, 1, {2}},
    {"Panel_D3", 3, 1, {3}},
    {"Panel_D4", 4, 1, {4}},
    {"Panel_D5", 5, 1, {5}},
    {"Panel_D6", 6, 1, {6}},
};

const Spot& spotAt(int position)
{
    // Lets the getters pass on -1 or an empty text without a check of their own. It is static
    // because a reference to it is returned.
    static constexpr Spot kNoSpot{"", -1, -1};
    return position >= 0 && position < kSpotCount ? kBoard[position] : kNoSpot;
}

/// The double, or the combination, that two faces make.
int pairBetId(int a, int b)
{
    if (a == b)
        return kDoubleBase + a;
    // Both faces must be 1 to 6, as the search result is used without a test for the end;
    // getResult() checks this beforehand. Faces 5 and 2 are looked up as {2, 5, 0} and give 14.
    return std::ranges::find(kBoard, std::array{std::min(a, b), std::max(a, b), 0}, &Spot::faces)->betId;
}

} // namespace

int getPos(int betId)
{
    const Spot* spot = std::ranges::find(kBoard, betId, &Spot::betId);
    return spot == std::end(kBoard) ? -1 : static_cast<int>(spot - kBoard);
}

int getID(int position)
{
    return spotAt(position).betId;
}

std::string getWidgetName(int position)
{
    return spotAt(position).widget;
}

std::vector<int> getDice(int position)
{
    const auto& faces = spotAt(position).faces;
    // Stops at the first 0, so {1, 2, 0} gives two faces; a triple has no 0 and gives all three.
    return {faces.begin(), std::ranges::find(faces, 0)};
}

DialogKind getDialogKind(int position)
{
    // This spot lists no faces either, so it has to be caught before the test for an empty list.
    if (getID(position) == kAnyTriple)
        return DialogKind::AnyTriple;
    return getDice(position).empty() ? DialogKind::Text : DialogKind::Dice;
}

int getRate(int betId)
{
    return spotAt(getPos(betId)).rate;
}

std::string getName(int betId)
{
    const int position = getPos(betId);
    // The key uses the position, not the bet id: bet 51 reads "tx_title0".
    return position < 0 ? std::string() : tr("tx_title" + std::to_string(position));
}

std::vector<int> getResult(int d1, int d2, int d3)
{
    if (std::min({d1, d2, d3}) < 1 || std::max({d1, d2, d3}) > kFaces)
        return {};
    std::vector<int> winners;
    // Equal dice name the same bet more than once, and each may be listed only once. The throw 2,
    // 2, 5 yields 48, 51, 2, 5, 37, 14, 27, although 2 and 14 are both added twice.
    const auto add = [&winners](std::initializer_list<int> betIds) {
        for (const int betId : betIds)
            if (!checkExist(winners, betId))
                winners.push_back(betId);
    };
    const int total = d1 + d2 + d3;
    const bool triple = d1 == d2 && d2 == d3;
    if (!triple)
        add({total <= kHighestSmallTotal ? kSmall : kBig, total % 2 == 0 ? kEven : kOdd});
    add({d1, d2, d3, pairBetId(d1, d2), pairBetId(d2, d3), pairBetId(d1, d3)});
    if (triple)
        add({kTripleBase + d1, kAnyTriple});
    // Totals 3 and 18 have no spot. Without the limits they would give 21 and 36, the ids of the
    // combination 5-6 and of the double 1.
    if (total >= kLowestTotal && total <= kHighestTotal)
        add({kTotalBase + total});
    return winners;
}

std::vector<std::string> getResultName(int d1, int d2, int d3)
{
    std::vector<std::string> names;
    for (const int betId : getResult(d1, d2, d3))
        names.push_back(getName(betId));
    return names;
}

int getTile(int betId, int d1, int d2, int d3)
{
    if (!checkExist(getResult(d1, d2, d3), betId))
        return -1;
    // Bet ids 1 to 6 equal the face they stand for, so the id itself can be counted among the
    // dice: bet 2 on 2, 2, 5 pays 2.
    return betId <= kFaces ? static_cast<int>(std::ranges::count(std::array{d1, d2, d3}, betId)) : getRate(betId);
}

} // namespace Z708::Core::InfoTaiXiu
