/*
 * Extends the shared game with face-down pieces, a total clock for each player, limited draw
 * offers and the taking back of a move. moveStarts charges the clock and copies the state before
 * each move; afterMove drops that copy when the move revealed something, and answerUndo restores
 * it when the opponent agrees. A nonzero undoAsker_ implies that before_ holds a copy. What goes
 * out about hidden pieces is masked in boardCodes and sendCapturesTo, depending for captures on
 * who looks.
 */
#include "sandbox/games/CoUp.h"

#include <fmt/format.h>

#include <numeric>

namespace sandbox {
namespace {

using namespace std::chrono_literals;
using namespace xiangqi;

constexpr int kShortestMatchMinutes = 10;
constexpr int kUndos = 3;
constexpr int kDrawOffers = 3;
constexpr int kStartSquares = 15;
/// The code of a piece that was taken face down, for whoever has not seen its face.
constexpr int kUnknownPiece = 8;

/// A clock shows a second until it has fully gone.
long long wholeSeconds(Millis time)
{
    return std::max(0LL, static_cast<long long>(std::chrono::ceil<std::chrono::seconds>(time).count()));
}

} // namespace

CoUp::CoUp(Table& table) : ChessGame(table) {}

// Each side gets its own shuffled order of 0 to 14, so every entry appears exactly once.
Position CoUp::openingPosition()
{
    std::vector<int> orders[2];
    for (std::vector<int>& order : orders) {
        order.resize(kStartSquares);
        std::iota(order.begin(), order.end(), 0);
        table_.house().random.shuffle(order);
    }
    return Position::faceDown(orders[0], orders[1]);
}

// There is no phase before play, so begin is called at once. The clocks have to be set by then, as
// the first giveTurn already asks turnTime for the time left.
void CoUp::opened()
{
    const int minutes = std::max(kShortestMatchMinutes, table_.settings().turnSeconds);
    clocks_[0] = clocks_[1] = std::chrono::minutes(minutes);
    undosLeft_[0] = undosLeft_[1] = kUndos;
    drawsLeft_[0] = drawsLeft_[1] = kDrawOffers;
    captures_.clear();
    before_.reset();
    undoAsker_ = 0;
    begin();
}

Millis CoUp::clockOf(int seat) const
{
    const Player* player = playerAt(seat);
    return player ? clocks_[indexOf(*player)] : Millis{};
}

// The table's turnSeconds is read as minutes for the whole match, at least 10, and a tenth of it,
// in whole minutes, is the limit for one move. A setting of 25 gives 2 minutes, or less when the
// player's clock holds less.
Millis CoUp::turnTime() const
{
    const int minutes = std::max(kShortestMatchMinutes, table_.settings().turnSeconds);
    const Millis perMove = std::chrono::minutes(minutes / 10);
    return std::min(perMove, clocks_[indexOf(*turn_)]);
}

void CoUp::afterTurnStarts()
{
    turnStartedAt_ = table_.house().scheduler.now();
}

// Takes off the time since the turn began: 600,000 ms less a turn of 7,200 ms leaves 592,800. It
// must run once per turn, before giveTurn sets a new start time.
void CoUp::charge(const Player& player)
{
    Millis& clock = clocks_[indexOf(player)];
    clock = std::max(Millis{}, clock - (table_.house().scheduler.now() - turnStartedAt_));
}

void CoUp::timeOut(Player& player)
{
    charge(player);
    conclude(&opponentOf(player), Ending::TimeOut);
}

// The copy is made before the board changes and holds only the latest move. A new move also
// cancels a take-back request left unanswered.
void CoUp::moveStarts(Player& player)
{
    charge(player);
    before_ = Before{position_, ids_, taken_, captures_};
    undoAsker_ = 0;
}

void CoUp::afterMove(Player& player, Move, Square taken, bool wasHidden)
{
    if (taken.piece != None) {
        captures_.push_back({taken, player.seat});
        sendCaptures();
    }
    if (wasHidden || taken.hidden)
        before_.reset(); // what has been seen cannot be taken back
}

bool CoUp::actOwn(Player& player, Cmd cmd, const JsonReader& request)
{
    if (cmd == Cmd::AskUndo)
        askUndo(player);
    else if (cmd == Cmd::Undo)
        answerUndo(player, true);
    else if (cmd == Cmd::AnswerUndo)
        answerUndo(player, request["aon"].asBool());
    else
        return false;
    return true;
}

Frame CoUp::undoQuestion(const Player& asker) const
{
    return event(Cmd::AskUndo, {{"nn", nickOf(asker)}, {"pn", asker.seat}});
}

// Only the player who has just moved can ask, while the opponent is on turn and has not replied.
// The request costs one of the three undos.
void CoUp::askUndo(Player& player)
{
    int& left = undosLeft_[indexOf(player)];
    if (!isPlaying() || turn_ == &player || !before_ || undoAsker_ || left < 1)
        return;
    --left; // granted or not
    undoAsker_ = player.seat;
    Player& other = opponentOf(player);
    sendTo(other, undoQuestion(player));
    table_.awaitMove(other.seat);
}

// With no request open undoAsker_ is 0, a seat nobody has, so the answer is ignored; the asker
// cannot answer either.
void CoUp::answerUndo(Player& player, bool agree)
{
    Player* asker = playerAt(undoAsker_);
    if (!isPlaying() || !asker || asker == &player)
        return;
    undoAsker_ = 0;
    if (!agree) {
        sendTo(*asker, event(Cmd::AnswerUndo, {{"aon", false}, {"adu", false}}));
        return;
    }
    position_ = before_->position;
    ids_ = before_->ids;
    taken_ = before_->taken;
    // Compared before captures_ is replaced, so the capture lists are sent again only if the
    // withdrawn move took something.
    const bool hadCaptures = captures_.size() != before_->captures.size();
    captures_ = before_->captures;
    before_.reset();
    // Drops the withdrawn ply from both lists, so it no longer counts towards the ply limit. The
    // clocks are not restored: the time spent on that move stays spent.
    history_.pop_back();
    movers_.pop_back();
    table_.broadcast(event(Cmd::Undo, JsonObject{{"np", asker->seat},
                                                 {"cou", undosLeft_[indexOf(*asker)]},
                                                 {"adu", false},
                                                 {"bue", faceDownFlags()},
                                                 {"hta", fmt::to_string(fmt::join(history_, ","))},
                                                 {"htap", fmt::to_string(fmt::join(movers_, ","))}}
                                          .append(positionFields())));
    if (hadCaptures)
        sendCaptures();
    giveTurn(*asker);
}

std::optional<JsonObject> CoUp::suggestOwn(const Player& player) const
{
    if (isPlaying() && undoAsker_ && undoAsker_ != player.seat)
        return JsonObject{{"cmd", Cmd::Undo}}; // a bot lets anyone take a move back
    return std::nullopt;
}

// Uses up one offer each time it returns true, so it must be called only when the offer is then
// made.
bool CoUp::mayOfferDraw(Player& player)
{
    int& left = drawsLeft_[indexOf(player)];
    if (left < 1)
        return false;
    --left;
    return true;
}

JsonObject CoUp::drawAnswerNotes(const Player& offerer) const
{
    return {{"cou", drawsLeft_[indexOf(offerer)]}, {"adx", false}};
}

void CoUp::sendCaptures() const
{
    for (User* user : table_.members())
        sendCapturesTo(*user);
}

// Writes "code,hidden" entries joined by ";" into two lists split by "#", the viewer's own takes
// first.
void CoUp::sendCapturesTo(User& user) const
{
    const int viewer = user.inMatch ? user.seat : 0;
    // The viewer's own takes come first; a watcher's are those of player 1.
    const Colour first = viewer == 2 ? Red : Blue;
    std::string lists[2];
    for (const Capture& capture : captures_) {
        // A piece taken face down is known only to its taker. If its code is 5, the taker reads
        // "5,1", while the opponent and watchers read "8,1".
        const bool seen = !capture.piece.hidden || capture.by == viewer;
        std::string& list = lists[capture.piece.colour == first ? 0 : 1];
        list += fmt::format("{}{},{}", list.empty() ? "" : ";", seen ? int(capture.piece.piece) : kUnknownPiece,
                            capture.piece.hidden ? 1 : 0);
    }
    user.send(event(Cmd::Captures, {{"ce", lists[0] + "#" + lists[1]}}));
}

void CoUp::snapshotSent(User& user) const
{
    if (isPlaying() && !captures_.empty())
        sendCapturesTo(user); // the pieces taken so far, as this viewer saw them
    // A take-back asked of this player still waits for the answer.
    if (const Player* asked = playerAt(user.seat);
        isPlaying() && undoAsker_ && asked && asked->user == &user && asked->seat != undoAsker_)
        user.send(undoQuestion(*playerAt(undoAsker_)));
}

// A face-down piece is reported as the piece that belongs on its point at the start, so its real
// face does not reach the clients through the board fields.
std::vector<int> CoUp::boardCodes() const
{
    std::vector<int> codes;
    for (int point = 0; point < kPoints; ++point)
        codes.push_back(position_.at(point).hidden ? startPiece(point) : position_.at(point).piece);
    return codes;
}

std::vector<int> CoUp::faceDownFlags() const
{
    std::vector<int> flags;
    for (int point = 0; point < kPoints; ++point)
        flags.push_back(position_.at(point).hidden ? 1 : 0);
    return flags;
}

JsonObject CoUp::startNotes() const
{
    return {{"bue", faceDownFlags()}};
}

// The clock sent is the mover's, already charged by moveStarts for the move being announced.
JsonObject CoUp::moveNotes(const Player& player) const
{
    return {{"bue", faceDownFlags()}, {"tRTP", wholeSeconds(clocks_[indexOf(player)])}};
}

JsonObject CoUp::snapshotNotes(const User& viewer) const
{
    // The clock that runs has run since its turn began.
    Millis left[2] = {clocks_[0], clocks_[1]};
    // clocks_ is charged only when a move or time-out ends the turn, so the running part is taken
    // off a copy here. That can go below zero, which wholeSeconds shows as 0.
    if (isPlaying() && turn_)
        left[indexOf(*turn_)] -= table_.house().scheduler.now() - turnStartedAt_;
    // The clock of the seat that the viewer sees at the bottom comes first: his own, or the first seat's to a watcher.
    const Player* own = viewer.inMatch ? playerAt(viewer.seat) : nullptr;
    const int bottom = own ? indexOf(*own) : playerAt(1) ? indexOf(*playerAt(1)) : 0;
    return {{"bue", faceDownFlags()},
            {"tRTV", fmt::format("{},{},{}", wholeSeconds(left[bottom]), wholeSeconds(left[1 - bottom]),
                                 turn_ ? turn_->seat : 0)}};
}

JsonObject CoUp::winNotes(const Player*, Ending ending) const
{
    return {{"lt", ending != Ending::TimeOut}, {"dd", 0}};
}

} // namespace sandbox
