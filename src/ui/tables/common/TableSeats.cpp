/*
 * Keeps a table's seat widgets in step with the room's users through every refill. `create` makes
 * the widgets, `fill` puts users on them, `markPlayers` then sorts those who play from those who
 * wait, and `showStatusLabels` reads that result. State carries over between the calls: `fill`
 * sets the viewpoint that both position conversions use, the waiting list from `markPlayers` is
 * applied again by the next `fill`, and the noted turn lets `fill` move a running timer to its
 * player's new seat.
 */
#include "ui/tables/common/TableSeats.h"

namespace {

constexpr int kWaitingOpacity = 100;

bool contains(const std::vector<int>& values, int value)
{
    return std::ranges::count(values, value) > 0;
}

template <class Predicate>
Z708Player* firstOf(const std::vector<Z708Player*>& seats, Predicate matches)
{
    const auto found = std::ranges::find_if(seats, matches);
    return found == seats.end() ? nullptr : *found;
}

bool isTaken(const Z708Player* seat)
{
    return seat->uiType() == Z708PlayerUIType::Seated;
}

} // namespace

// Meant to run once per table: a second call would append another `count_` widgets whose
// `seatIndex` starts again at 0.
void TableSeats::create(bool forPlayer, bool tournament)
{
    for (int index = 0; index < count_; ++index) {
        auto* seat = make<Z708Player>(
            Z708PlayerType::Seat, forPlayer ? Z708PlayerUIType::Invite : Z708PlayerUIType::Sit, style_.showsTableGold);
        seat->seatIndex = index;
        seat->setIsTournament(tournament);
        seat->playerIngame();
        if (contains(style_.ownerIconOnRight, index))
            seat->setPositionOwnerIconRightSide();
        seats_.push_back(seat);
    }
}

Z708Player* TableSeats::getHUDPlayerWithPlayerNo(int playerNo) const
{
    // Every empty seat has the number `kNone`, and none of them is meant.
    return firstOf(seats_, [=](const Z708Player* seat) { return playerNo != kNone && seat->playerNumber == playerNo; });
}

Z708Player* TableSeats::getPlayerWithUserId(long long userId) const
{
    return firstOf(seats_,
                   [=](const Z708Player* seat) { return seat->getUserInfo() && seat->getUserInfo()->id == userId; });
}

Z708Player* TableSeats::getHUDPlayerWithServerPosition(int position) const
{
    return firstOf(seats_, [=](const Z708Player* seat) { return position != kNone && seat->secondId == position; });
}

bool TableSeats::isAllPlayerLeave() const
{
    return std::ranges::none_of(seats_, isTaken);
}

int TableSeats::posServerToPosClient(int position) const
{
    // Before `create` the size is 0, so this test also keeps the modulo below from dividing by
    // zero.
    if (position < 1 || position > size() || viewpoint_ > size())
        return kNone;
    // With four seats and viewpoint 3, server seats 3, 4, 1 and 2 become screen seats 0, 1, 2 and
    // 3. Adding the size keeps the left operand from going negative: seat 1 gives (1 - 3 + 4) % 4
    // = 2.
    return (position - viewpoint_ + size()) % size();
}

int TableSeats::posClientToPosServer(int screenSeat) const
{
    if (screenSeat < 0 || screenSeat >= size() || viewpoint_ > size())
        return kNone;
    // The inverse of `posServerToPosClient`: with four seats and viewpoint 3, screen seat 2 gives
    // (3 - 1 + 2) % 4 + 1 = 1.
    return (viewpoint_ - 1 + screenSeat) % size() + 1;
}

int TableSeats::viewpointOf(const Z708Room& room, const Z708User* viewer) const
{
    if (viewer && viewer->seat > 0)
        return viewer->seat;
    // A spectator has no seat to look from. An empty room falls back to seat 1, which also keeps
    // `min` below from running on an empty list.
    const std::vector<Z708User*> seated = room.users.getAllSitUser();
    if (seated.empty() || !(style_.watchesFromLowestSeat || room.isSolo()))
        return 1;
    return std::ranges::min(seated, {}, &Z708User::seat)->seat;
}

void TableSeats::fill(const Z708Room& room, const Z708User* viewer)
{
    // Looked up before anybody is moved, to compare with the seat that holds the same number
    // afterwards. `stopAllTurnTimer` leaves the noted number in place, so only a timer that is
    // really running counts as a turn.
    const Z708Player* turnSeat = getHUDPlayerWithPlayerNo(turnPlayerNo_);
    const bool turnRuns = turnSeat && turnSeat->isTurnTimerRunning();

    viewpoint_ = viewpointOf(room, viewer);
    std::vector<Z708User*> users(seats_.size());
    for (Z708User* user : room.users.getAllSitUser()) {
        // At a table for two, whoever is not at the viewpoint goes to `soloSeat`, whatever their
        // server seat. That value indexes `users` directly, so it must be below the number of
        // widgets.
        const bool isOpponent = room.isSolo() && user->seat != viewpoint_;
        if (const int index = isOpponent ? style_.soloSeat : posServerToPosClient(user->seat); index != kNone)
            users[index] = user;
    }
    for (Z708Player* widget : seats_)
        seat(*widget, users[widget->seatIndex], viewer && viewer->seat > 0);
    // Has to follow the loop, because `seat` makes each widget visible again.
    if (room.isSolo())
        processForSoloGame();

    // The turn's number has moved to another widget or has no seat any more. The explicit stop is
    // for the second case, in which the start returns without stopping anything. A 20 second turn
    // begun at time 100 ends at 120, so a refill at 112 restarts it with 8 seconds.
    if (turnRuns && getHUDPlayerWithPlayerNo(turnPlayerNo_) != turnSeat) {
        stopAllTurnTimer();
        startTurnTimerWithPlayerNo(turnPlayerNo_, static_cast<float>(std::max(turnEnds_ - stage().now(), 0.0)));
    }
}

void TableSeats::seat(Z708Player& widget, Z708User* user, bool viewerSits)
{
    const Z708User* before = widget.getUserInfo();
    // The waiting label survives a refill only while the same user stays on the widget.
    if (!user || !before || before->id != user->id)
        widget.showStatus(false);
    widget.setVisible(true);
    widget.setIsPlaying(user && user->playerNumber != kNone && !contains(waiting_, user->id));
    if (user) {
        logs::debug("update userinfo {} pn {}", user->name, user->playerNumber);
        widget.setUser(user);
    } else {
        widget.playerNumber = kNone;
        widget.secondId = kNone;
        widget.stopTurnTimer();
        widget.updateWithUIType(viewerSits ? Z708PlayerUIType::Invite : Z708PlayerUIType::Sit);
    }
    widget.setAvatarOpacity(user && contains(waiting_, user->id) ? kWaitingOpacity : 255);
}

void TableSeats::processForSoloGame()
{
    for (Z708Player* seat : seats_)
        if (contains(style_.hiddenWhenSolo, seat->seatIndex))
            seat->setVisible(false);
}

void TableSeats::markPlayers(const std::vector<MatchSeat>& players)
{
    waiting_.clear();
    for (Z708Player* seat : seats_) {
        const auto entry = std::ranges::find(players, seat->playerNumber, &MatchSeat::playerNo);
        const bool numbered = isTaken(seat) && seat->playerNumber != kNone;
        // A numbered player missing from `players` counts as playing. One listed with `inMatch`
        // false waits, unless the style lets the number alone decide. A seated user without a
        // number waits in either case.
        seat->setIsPlaying(numbered && (entry == players.end() || entry->inMatch || style_.numberMeansPlaying));
        const bool waits = isTaken(seat) && !seat->getIsPlaying();
        if (waits)
            waiting_.push_back(seat->getUserInfo()->id);
        seat->setAvatarOpacity(waits ? kWaitingOpacity : 255);
    }
}

void TableSeats::showStatusLabels()
{
    // Reads the playing flags, so it belongs after `markPlayers`.
    for (Z708Player* seat : seats_)
        seat->showStatus(isTaken(seat) && !seat->getIsPlaying());
}

void TableSeats::startTurnTimerWithPlayerNo(int playerNo, float seconds)
{
    Z708Player* seat = getHUDPlayerWithPlayerNo(playerNo);
    // Returns before the stop below, so an unknown number leaves the running turn as it was.
    if (!seat)
        return;
    stopAllTurnTimer();
    turnPlayerNo_ = playerNo;
    turnEnds_ = stage().now() + seconds;
    if (isTaken(seat))
        seat->startTurnTimer(seconds);
}

void TableSeats::stopAllTurnTimer()
{
    for (Z708Player* seat : seats_)
        seat->stopTurnTimer();
}
