/*
 * Adds a handicap phase between the start event and the first move. opened starts a short window;
 * a player who begins choosing gets a full turn's time, and give and takeBack move pieces between
 * the board and that player's list. The phase ends through closePhase, by timer or when nobody is
 * choosing any more, and that calls begin. The board, ids_, taken_ and givenIds_ have to change
 * together, or a piece taken back would lose its identity.
 */
#include "sandbox/games/CoTuong.h"

#include <algorithm>

namespace sandbox {
namespace {

using namespace std::chrono_literals;
using namespace xiangqi;

/// How long the players have to start giving a handicap before play begins without one.
constexpr Millis kHandicapWindow = 5s;
constexpr int kMostGiven = 3;

// With nine columns, 58 is row 6, column 4 and 31 is row 3, column 4.
constexpr int middleSoldierOf(Colour colour)
{
    return colour == Red ? 58 : 31;
}

} // namespace

CoTuong::CoTuong(Table& table) : ChessGame(table) {}

void CoTuong::opened()
{
    givers_.clear();
    givenIds_.clear();
    timer_.start(kHandicapWindow, [this] { closePhase(); });
}

// Returning true consumes the request even when it is refused or ignored. After the phase, a late
// begin or end is dropped silently, while a late give or take-back is refused.
bool CoTuong::actOwn(Player& player, Cmd cmd, const JsonReader& request)
{
    if (cmd != Cmd::HandicapPhase && cmd != Cmd::Handicap && cmd != Cmd::CancelHandicap)
        return false;
    if (!isOpening()) {
        if (cmd != Cmd::HandicapPhase)
            refuse(player, cmd, "Đã hết lúc chấp quân.");
        return true;
    }
    const int point = request["indexCoChap"].asInt(-1);
    if (cmd == Cmd::HandicapPhase)
        setPhase(player, request["beginCoChap"].asBool(), request["endCoChap"].asBool());
    else if (!givers_[player.seat].choosing)
        refuse(player, cmd, "Bạn chưa bắt đầu chấp quân.");
    else
        cmd == Cmd::Handicap ? give(player, point) : takeBack(player, point);
    return true;
}

// Each player can begin only once. A request that begins and ends together is valid and leaves the
// player done without having chosen.
void CoTuong::setPhase(Player& player, bool begin, bool end)
{
    Giver& giver = givers_[player.seat];
    begin = begin && !giver.choosing && !giver.done;
    end = end && (giver.choosing || begin);
    if (!begin && !end)
        return;
    giver.choosing = !end;
    giver.done = end;
    table_.broadcast(event(Cmd::HandicapPhase, {{"pn", player.seat}, {"beginCoChap", begin}, {"endCoChap", end}}));
    if (begin && !end)
        timer_.start(turnTime(), [this] { closePhase(); });
    // When the last chooser ends, play begins at once, even if the other player never started. A
    // combined begin and end does not close the phase; the running timer does.
    if (std::ranges::none_of(givers_, [](const auto& entry) { return entry.second.choosing; }))
        begin ? void() : closePhase();
}

void CoTuong::give(Player& player, int point)
{
    Giver& giver = givers_[player.seat];
    // A missing or outside point gives a blank Square, which the colour test below turns down
    // before position_ is read out of range.
    const Square square = point >= 0 && point < kPoints ? position_.at(point) : Square{};
    if (square.colour != player.colour || square.piece == General ||
        (square.piece == Soldier && point == middleSoldierOf(player.colour)))
        return refuse(player, Cmd::Handicap, "Không được chấp quân này.");
    if (std::ssize(giver.given) >= kMostGiven)
        return refuse(player, Cmd::Handicap, "Chỉ được chấp ba quân.");
    // The square is stored before remove empties the point, and the id moves to givenIds_ so that
    // takeBack can restore both.
    giver.given.emplace_back(point, square);
    givenIds_[point] = std::exchange(ids_[point], -1);
    taken_.push_back(givenIds_[point]);
    position_.remove(point);
    sendHandicap(Cmd::Handicap, player);
}

void CoTuong::takeBack(Player& player, int point)
{
    auto& given = givers_[player.seat].given;
    const auto found = std::ranges::find(given, point, &std::pair<int, Square>::first);
    if (found == given.end())
        return refuse(player, Cmd::CancelHandicap, "Quân này chưa được chấp.");
    position_.put(point, found->second);
    ids_[point] = givenIds_[point];
    std::erase(taken_, givenIds_[point]);
    given.erase(found);
    sendHandicap(Cmd::CancelHandicap, player);
}

// Sends both players' full lists and the whole board each time, so clients need not track single
// changes.
void CoTuong::sendHandicap(Cmd cmd, const Player& player)
{
    const auto pointsOf = [&](int seat) {
        std::vector<int> points;
        for (const auto& [point, square] : givers_[seat].given)
            points.push_back(point);
        return points;
    };
    table_.broadcast(event(
        cmd, JsonObject{{"pn", player.seat}, {"acs1", pointsOf(1)}, {"acs2", pointsOf(2)}}.append(positionFields())));
}

// Both the timer and the last chooser's end lead here. The phase check makes a second call
// harmless to a game already begun or decided, and anyone still choosing is announced as finished
// before play begins.
void CoTuong::closePhase()
{
    if (!isOpening())
        return;
    for (auto& [seat, giver] : givers_)
        if (std::exchange(giver.choosing, false)) {
            giver.done = true;
            table_.broadcast(event(Cmd::HandicapPhase, {{"pn", seat}, {"beginCoChap", false}, {"endCoChap", true}}));
        }
    begin();
}

} // namespace sandbox
